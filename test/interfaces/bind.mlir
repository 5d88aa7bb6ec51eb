// RUN: vorel-opt %s -split-input-file -verify-diagnostics | FileCheck %s

// The instance that a bind statement names is searched in its module's body
// and, at any depth, in the bodies of sv.ifdef operations, but inside no
// other operation.

sv.macro.decl @A
sv.macro.decl @B
sv.interface @Bus {}
hw.module @Child() {
  hw.output
}
// CHECK-LABEL: hw.module @Top
hw.module @Top() {
  sv.ifdef @A {
  } else {
    sv.ifdef @B {
      hw.instance "u0" sym @u0 @Child() : () -> () {doNotPrint}
      %bus = sv.interface.instance sym @bus {doNotPrint} : !sv.interface<@Bus>
    }
  }
  hw.output
}
// CHECK: sv.bind <@Top::@u0>
sv.bind <@Top::@u0>
// CHECK: sv.bind.interface <@Top::@bus>
sv.bind.interface <@Top::@bus>

// -----

sv.macro.decl @A
sv.interface @Bus {}
hw.module @Child() {
  hw.output
}
hw.module @Top() {
  sv.ifdef @A {
    sv.ifdef @A {
      hw.instance "u0" sym @u0 @Child() : () -> ()
    }
  }
  hw.output
}
// expected-error-re @+1 {{{{^}}Referenced instance isn't marked as doNotPrint{{$}}}}
sv.bind <@Top::@u0>

// -----

sv.macro.decl @A
sv.interface @Bus {}
hw.module @Top() {
  sv.ifdef @A {
  } else {
    %bus = sv.interface.instance sym @bus : !sv.interface<@Bus>
  }
  hw.output
}
// expected-error-re @+1 {{{{^}}Referenced interface isn't marked as doNotPrint{{$}}}}
sv.bind.interface <@Top::@bus>

// -----

hw.module @Child() {
  hw.output
}
hw.module @Top() {
  sv.initial {
    hw.instance "u0" sym @u0 @Child() : () -> () {doNotPrint}
  }
  hw.output
}
// expected-error-re @+1 {{{{^}}Referenced instance doesn't exist "Top"::"u0"{{$}}}}
sv.bind <@Top::@u0>

// -----

sv.macro.decl @A
sv.interface @Bus {}
hw.module @Top() {
  sv.initial {
    sv.ifdef.procedural @A {
      %bus = sv.interface.instance sym @bus {doNotPrint} : !sv.interface<@Bus>
    }
  }
  hw.output
}
// expected-error-re @+1 {{{{^}}Referenced interface doesn't exist "Top"::"bus"{{$}}}}
sv.bind.interface <@Top::@bus>

// -----

hw.module @Child() {
  hw.output
}
hw.module @Top() {
  hw.instance "u0" @Child() : () -> () {doNotPrint}
  hw.output
}
// An instance without an inner symbol is never found.
// expected-error-re @+1 {{{{^}}Referenced instance doesn't exist "Top"::"u0"{{$}}}}
sv.bind <@Top::@u0>

// -----

// expected-error-re @+1 {{{{^}}Referenced module doesn't exist "Nope"::"u0"{{$}}}}
sv.bind <@Nope::@u0>

// -----

// A symbol that is not a hardware module.
sv.interface @Top {}
// expected-error-re @+1 {{{{^}}Referenced module doesn't exist "Top"::"u0"{{$}}}}
sv.bind <@Top::@u0>

// -----

// expected-error-re @+1 {{{{^}}Referenced module doesn't exist "Nope"::"bus"{{$}}}}
sv.bind.interface <@Nope::@bus>

// -----

// A symbol without a body holds no instance.
sv.macro.decl @M
// expected-error-re @+1 {{{{^}}Referenced interface doesn't exist "M"::"bus"{{$}}}}
sv.bind.interface <@M::@bus>

// -----

func.func private @decl()
// expected-error-re @+1 {{{{^}}Referenced interface doesn't exist "decl"::"bus"{{$}}}}
sv.bind.interface <@decl::@bus>

// -----

// sv.bind.interface accepts a symbol of any kind with a body.
sv.interface @Bus {}
func.func @holder() {
  %bus = sv.interface.instance sym @bus {doNotPrint} : !sv.interface<@Bus>
  return
}
// CHECK: sv.bind.interface <@holder::@bus>
sv.bind.interface <@holder::@bus>

// -----

// expected-error @+1 {{'sv.bind' op requires attribute 'instance'}}
"sv.bind"() : () -> ()

// -----

// Every bind of a block is checked, however many name one module; the first
// failure is reported at its own statement and ends the check.
sv.interface @Bus {}
hw.module @Child() {
  hw.output
}
hw.module @Top() {
  hw.instance "u0" sym @u0 @Child() : () -> () {doNotPrint}
  hw.instance "u1" sym @u1 @Child() : () -> ()
  %bus = sv.interface.instance sym @bus {doNotPrint} : !sv.interface<@Bus>
  hw.output
}
sv.bind <@Top::@u0>
sv.bind.interface <@Top::@bus>
sv.bind <@Top::@u0>
// expected-error-re @+1 {{{{^}}Referenced instance isn't marked as doNotPrint{{$}}}}
sv.bind <@Top::@u1>
sv.bind <@Top::@u2>

// -----

sv.interface @Bus {}
hw.module @Top() {
  %bus = sv.interface.instance sym @bus {doNotPrint} : !sv.interface<@Bus>
  %bus2 = sv.interface.instance sym @bus2 : !sv.interface<@Bus>
  hw.output
}
sv.bind.interface <@Top::@bus>
// expected-error-re @+1 {{{{^}}Referenced interface isn't marked as doNotPrint{{$}}}}
sv.bind.interface <@Top::@bus2>

// -----

// sv.bind looks its module up in the builtin module, past a nearer symbol
// table; sv.bind.interface only in the nearest one.
hw.module @Child() {
  hw.output
}
hw.module @Top() {
  hw.instance "u0" sym @u0 @Child() : () -> () {doNotPrint}
  hw.output
}
// CHECK-LABEL: sv.interface @Holder
// CHECK-NEXT:    sv.bind <@Top::@u0>
sv.interface @Holder {
  sv.bind <@Top::@u0>
}

// -----

sv.interface @Bus {}
hw.module @Top() {
  %bus = sv.interface.instance sym @bus {doNotPrint} : !sv.interface<@Bus>
  hw.output
}
sv.interface @Other {
  // expected-error-re @+1 {{{{^}}Referenced module doesn't exist "Top"::"bus"{{$}}}}
  sv.bind.interface <@Top::@bus>
}
