// RUN: vorel-opt %s --allow-unregistered-dialect | vorel-opt --allow-unregistered-dialect | FileCheck %s

// An error macro without message or attributes, followed by an operation in
// generic form, writes an empty attribute dictionary: the parser would
// otherwise read the quoted name of the next operation as its message.
// CHECK:      sv.macro.error {}
// CHECK-NEXT: "test.op"() : () -> ()
// CHECK-NEXT: sv.macro.error "m"
// CHECK-NEXT: "test.op"() : () -> ()
// CHECK-NEXT: sv.macro.error{{$}}
sv.macro.error {}
"test.op"() : () -> ()
sv.macro.error "m"
"test.op"() : () -> ()
sv.macro.error
