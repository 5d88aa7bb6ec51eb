// RUN: vorel-opt %s --allow-unregistered-dialect | vorel-opt --allow-unregistered-dialect | FileCheck %s

// Declarations keep their visibility, port attributes and other attributes;
// the attribute dictionary leaves out everything the signature says.
// CHECK-LABEL: sv.func private @ext_fn(in %a : i32, out r : i32 {sv.func.explicitly_returned}) attributes {verilogName = "ext_fn_v"}{{$}}
sv.func private @ext_fn(in %a : i32, out r : i32 {sv.func.explicitly_returned}) attributes {verilogName = "ext_fn_v"}

// CHECK-LABEL: sv.func private @no_ports(){{$}}
sv.func private @no_ports()

// CHECK-LABEL: sv.func nested @tagged(in %a : i1 {k = 1 : i32, sv.attributes = []}, out x : i1) attributes {note = "kept"}{{$}}
sv.func nested @tagged(in %a : i1 {k = 1 : i32, sv.attributes = []}, out x : i1) attributes {note = "kept"}

// A definition; its entry block arguments are the non-output ports, named
// after them, and an inout port's argument is an inout value.
// CHECK-LABEL: sv.func @mixed(in %a : i8, out x : i8, inout %io : i4, in %b : i8, out y : i8) {
// CHECK-NEXT:    %[[V:.+]] = sv.read_inout %io : !hw.inout<i4>
// CHECK-NEXT:    sv.return %b, %a : i8, i8
// CHECK-NEXT:  }
sv.func @mixed(in %a : i8, out x : i8, inout %io : i4, in %b : i8, out y : i8) {
  %v = sv.read_inout %io : !hw.inout<i4>
  sv.return %b, %a : i8, i8
}

// Port names that are no identifiers, and SSA names that differ from them:
// a declaration has no arguments, so it prints the port names.
// CHECK-LABEL: sv.func private @names(in %arg0 "my port" : i1, in %a : i1, out "out put" : i1){{$}}
sv.func private @names(in %x "my port" : i1, in %b "a" : i1, out "out put" : i1)

// CHECK-LABEL: sv.func @renamed(in %a : i1, out r : i1) {
// CHECK-NEXT:    sv.return %a : i1
sv.func @renamed(in %different "a" : i1, out r : i1) {
  sv.return %different : i1
}

// A public definition without outputs, and a body with several blocks that
// each end in a return.
// CHECK-LABEL: sv.func @blocks(in %c : i1) {
// CHECK-NEXT:    "test.br"(%c)[^bb1, ^bb2] : (i1) -> ()
// CHECK-NEXT:  ^bb1:
// CHECK-NEXT:    sv.return
// CHECK-NEXT:  ^bb2:
// CHECK-NEXT:    sv.return {note}
sv.func @blocks(in %c : i1) {
  "test.br"(%c)[^bb1, ^bb2] : (i1) -> ()
^bb1:
  sv.return
^bb2:
  sv.return {note}
}

// The body is a procedural region: procedural statements and calls may
// stand in it.
// CHECK-LABEL: sv.func @procedural(in %a : i32, out r : i32 {sv.func.explicitly_returned}) {
// CHECK-NEXT:    %[[R:.+]] = sv.func.call.procedural @ext_fn(%a) : (i32) -> i32
// CHECK-NEXT:    sv.return %[[R]] : i32
sv.func @procedural(in %a : i32, out r : i32 {sv.func.explicitly_returned}) {
  %r = sv.func.call.procedural @ext_fn(%a) : (i32) -> i32
  sv.return %r : i32
}
