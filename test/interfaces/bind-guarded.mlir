// RUN: vorel-opt %s -split-input-file -verify-diagnostics | FileCheck %s

// Bind files guard each bind with an sv.ifdef of its own, in then-blocks and
// else-blocks, nested, and inside an emit.file; every such bind resolves,
// however many of them name one module.

sv.macro.decl @A
sv.interface @Bus {}
hw.module @Child() {
  hw.output
}
// CHECK-LABEL: hw.module @Top
hw.module @Top() {
  hw.instance "u0" sym @u0 @Child() : () -> () {doNotPrint}
  sv.ifdef @A {
    hw.instance "u1" sym @u1 @Child() : () -> () {doNotPrint}
  } else {
    %bus = sv.interface.instance sym @bus {doNotPrint} : !sv.interface<@Bus>
  }
  hw.instance "u2" sym @u2 @Child() : () -> () {doNotPrint}
  hw.output
}
// CHECK:      hw.output
// CHECK-NEXT: }
// CHECK-NEXT: sv.ifdef @A {
// CHECK-NEXT:   sv.bind <@Top::@u0>
// CHECK-NEXT: }
sv.ifdef @A {
  sv.bind <@Top::@u0>
}
// CHECK:      sv.ifdef @A {
// CHECK-NEXT: } else {
// CHECK-NEXT:   sv.bind.interface <@Top::@bus>
// CHECK-NEXT: }
sv.ifdef @A {
} else {
  sv.bind.interface <@Top::@bus>
}
// CHECK:      sv.ifdef @A {
// CHECK-NEXT:   sv.ifdef @A {
// CHECK-NEXT:     sv.bind <@Top::@u1>
// CHECK-NEXT:   }
// CHECK-NEXT: }
sv.ifdef @A {
  sv.ifdef @A {
    sv.bind <@Top::@u1>
  }
}
// CHECK:      emit.file "binds.sv" sym @binds {
// CHECK-NEXT:   sv.ifdef @A {
// CHECK-NEXT:     sv.bind <@Top::@u2>
// CHECK-NEXT:   }
// CHECK-NEXT:   sv.ifdef @A {
// CHECK-NEXT:     sv.bind.interface <@Top::@bus>
// CHECK-NEXT:   }
// CHECK-NEXT: }
emit.file "binds.sv" sym @binds {
  sv.ifdef @A {
    sv.bind <@Top::@u2>
  }
  sv.ifdef @A {
    sv.bind.interface <@Top::@bus>
  }
}

// -----

// A guarded bind is checked like any other: good binds around it do not
// hide its failure, whichever block they stand in.
sv.macro.decl @A
hw.module @Child() {
  hw.output
}
hw.module @Top() {
  hw.instance "u0" sym @u0 @Child() : () -> () {doNotPrint}
  sv.ifdef @A {
    hw.instance "u1" sym @u1 @Child() : () -> ()
  }
  hw.output
}
sv.ifdef @A {
  sv.bind <@Top::@u0>
}
sv.ifdef @A {
} else {
  // expected-error-re @+1 {{{{^}}Referenced instance isn't marked as doNotPrint{{$}}}}
  sv.bind <@Top::@u1>
}
sv.ifdef @A {
  sv.bind <@Top::@u0>
}

// -----

sv.macro.decl @A
sv.interface @Bus {}
hw.module @Top() {
  %bus = sv.interface.instance sym @bus {doNotPrint} : !sv.interface<@Bus>
  hw.output
}
sv.ifdef @A {
  sv.bind.interface <@Top::@bus>
}
sv.ifdef @A {
  sv.ifdef @A {
    // expected-error-re @+1 {{{{^}}Referenced interface doesn't exist "Top"::"gone"{{$}}}}
    sv.bind.interface <@Top::@gone>
  }
}

// -----

// Of several failing binds, the one reported is the first that MLIR's walk
// over the symbol table reaches: the binds directly in the body before those
// in nested blocks, and the blocks of later operations before earlier ones.
sv.macro.decl @A
hw.module @Top() {
  hw.output
}
sv.ifdef @A {
  sv.bind <@Top::@x0>
}
// expected-error-re @+1 {{{{^}}Referenced instance doesn't exist "Top"::"x1"{{$}}}}
sv.bind <@Top::@x1>

// -----

sv.macro.decl @A
hw.module @Top() {
  hw.output
}
sv.ifdef @A {
  sv.bind <@Top::@x0>
}
sv.ifdef @A {
} else {
  // expected-error-re @+1 {{{{^}}Referenced module doesn't exist "Nope"::"x1"{{$}}}}
  sv.bind <@Nope::@x1>
}

// -----

// Both kinds of bind count alike in that order.
sv.interface @Bus {}
hw.module @Child() {
  hw.output
}
hw.module @Top() {
  hw.instance "u0" sym @u0 @Child() : () -> () {doNotPrint}
  hw.output
}
sv.bind <@Top::@u0>
// expected-error-re @+1 {{{{^}}Referenced interface doesn't exist "Top"::"x0"{{$}}}}
sv.bind.interface <@Top::@x0>
sv.bind <@Top::@x1>

// -----

// A nested symbol table checks its own binds: a guarded bind of the builtin
// module is checked by the builtin module, whether a bind in the nested
// table comes before it or after it.
sv.macro.decl @A
hw.module @Child() {
  hw.output
}
hw.module @Top() {
  hw.instance "u0" sym @u0 @Child() : () -> () {doNotPrint}
  hw.output
}
sv.interface @Before {
  sv.bind <@Top::@u0>
}
sv.ifdef @A {
  // expected-error-re @+1 {{{{^}}Referenced instance doesn't exist "Top"::"x0"{{$}}}}
  sv.bind <@Top::@x0>
}

// -----

sv.macro.decl @A
hw.module @Child() {
  hw.output
}
hw.module @Top() {
  hw.instance "u0" sym @u0 @Child() : () -> () {doNotPrint}
  hw.output
}
sv.ifdef @A {
  sv.bind <@Top::@u0>
}
sv.interface @After {
  // expected-error-re @+1 {{{{^}}Referenced instance doesn't exist "Top"::"x0"{{$}}}}
  sv.bind <@Top::@x0>
}
