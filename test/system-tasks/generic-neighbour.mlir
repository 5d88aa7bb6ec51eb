// RUN: vorel-opt %s --allow-unregistered-dialect | vorel-opt --allow-unregistered-dialect | FileCheck %s

// A message task without message or attributes, followed by an operation in
// generic form, writes an empty attribute dictionary: the parser would
// otherwise read the quoted name of the next operation as its message.
// CHECK-LABEL: hw.module @tasks
// CHECK-NEXT:    sv.warning {}
// CHECK-NEXT:    "test.op"() : () -> ()
// CHECK-NEXT:    sv.error{{$}}
// CHECK-NEXT:    sv.info "m"
// CHECK-NEXT:    "test.op"() : () -> ()
// CHECK-NEXT:    sv.fatal 1
// CHECK-NEXT:    "test.op"() : () -> ()
// CHECK-NEXT:    sv.initial {
// CHECK-NEXT:      sv.info.procedural {}
// CHECK-NEXT:      "test.op"() : () -> ()
// CHECK-NEXT:      sv.error.procedural {tag}
// CHECK-NEXT:      "test.op"() : () -> ()
// CHECK-NEXT:      sv.warning.procedural{{$}}
// CHECK-NEXT:    }
hw.module @tasks() {
  sv.warning {}
  "test.op"() : () -> ()
  sv.error
  sv.info "m"
  "test.op"() : () -> ()
  sv.fatal 1
  "test.op"() : () -> ()
  sv.initial {
    sv.info.procedural {}
    "test.op"() : () -> ()
    sv.error.procedural {tag}
    "test.op"() : () -> ()
    sv.warning.procedural
  }
  hw.output
}
