// RUN: vorel-opt %s --allow-unregistered-dialect | FileCheck %s

// Instances, inner symbols and the paths through them, all resolving.

// A user of inner references before any module: the module that follows
// checks it.
// CHECK: sv.verbatim "early" {symbols = [#hw.innerRef<@Child::@w>]}
sv.verbatim "early" {symbols = [#hw.innerRef<@Child::@w>]}

// CHECK-LABEL: hw.module @Child
hw.module @Child(in %a : i1, in %b : i8, out y : i8) {
  "test.wire"() {inner_sym = #hw<innerSym @w>} : () -> ()
  "test.bus"() {inner_sym = #hw<innerSym [<@bus,0,public>, <@bit,1,private>]>} : () -> ()
  hw.output %b : i8
}

hw.module @Empty() {
  hw.output
}

// CHECK-LABEL: hw.module @Top
hw.module @Top(in %a : i1, in %b : i8, out y : i8) {
  // CHECK: %{{.*}} = hw.instance "u0" sym @u0 @Child(%a, %b) : (i1, i8) -> i8 {doNotPrint}
  %y = hw.instance "u0" sym @u0 @Child(%a, %b) : (i1, i8) -> i8 {doNotPrint}
  // CHECK: hw.instance "e" @Empty() : () -> (){{$}}
  hw.instance "e" @Empty() : () -> ()
  // Inner symbols count wherever they sit in the module's body.
  "test.region"() ({
    "test.wire"() {inner_sym = #hw<innerSym @deep>} : () -> ()
  }) : () -> ()
  hw.output %y : i8
}

// CHECK: hw.hierpath @toWire [@Top::@u0, @Child::@w]
hw.hierpath @toWire [@Top::@u0, @Child::@w]
// CHECK: hw.hierpath @toField [@Top::@u0, @Child::@bit]
hw.hierpath @toField [@Top::@u0, @Child::@bit]
// CHECK: hw.hierpath @toDeep [@Top::@deep]
hw.hierpath @toDeep [@Top::@deep]

// CHECK: emit.file "name.sv" sym @f {
// CHECK-NEXT: "test.text"() : () -> ()
// CHECK-NEXT: }
emit.file "name.sv" sym @f {
  "test.text"() : () -> ()
}
// CHECK: emit.file "empty.sv" sym @empty {
// CHECK-NEXT: }
emit.file "empty.sv" sym @empty {}
