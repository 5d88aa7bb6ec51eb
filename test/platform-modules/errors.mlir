// RUN: vorel-opt %s --allow-unregistered-dialect --split-input-file --verify-diagnostics

// Inner references that do not resolve. The first hierarchical path or module
// of the builtin module checks the references of all of them.

hw.module @Top() {
  "test.wire"() {inner_sym = #hw<innerSym @w>} : () -> ()
}
hw.hierpath @ok [@Top::@w]
// expected-error @+1 {{'hw.hierpath' op inner symbol reference #hw.innerRef<@Top::@nope> could not be found}}
hw.hierpath @p [@Top::@nope]

// -----

// A path checked before any module that it names.
// expected-error @+1 {{'hw.hierpath' op inner symbol reference #hw.innerRef<@Missing::@w> could not be found}}
hw.hierpath @p [@Missing::@w]
hw.module @Top() {}

// -----

// Only symbols with inner symbol tables hold inner symbols.
func.func private @notAModule() attributes {inner_sym = #hw<innerSym @x>}
// expected-error @+1 {{'hw.hierpath' op inner symbol reference #hw.innerRef<@notAModule::@x> could not be found}}
hw.hierpath @p [@notAModule::@x]

// -----

// Each builtin module is a namespace of its own.
hw.module @Outer() {
  "test.wire"() {inner_sym = #hw<innerSym @w>} : () -> ()
}
module {
  // expected-error @+1 {{'hw.hierpath' op inner symbol reference #hw.innerRef<@Outer::@w> could not be found}}
  hw.hierpath @p [@Outer::@w]
}

// -----

hw.module @Top() {
  "test.wire"() {inner_sym = #hw<innerSym @w>} : () -> ()
}
// expected-error @+1 {{'hw.hierpath' op element #hw.innerRef<@Top::@w> must name an instance, as it is not the last}}
hw.hierpath @p [@Top::@w, @Top::@w]

// -----

hw.module @A() {
  "test.wire"() {inner_sym = #hw<innerSym @w>} : () -> ()
}
hw.module @B() {
  "test.wire"() {inner_sym = #hw<innerSym @w>} : () -> ()
}
hw.module @Top() {
  hw.instance "a" sym @a @A() : () -> ()
}
// expected-error @+1 {{'hw.hierpath' op instance #hw.innerRef<@Top::@a> instantiates @A, but the next element is in @B}}
hw.hierpath @p [@Top::@a, @B::@w]

// -----

// expected-error @+1 {{'hw.hierpath' op attribute 'namepath' failed to satisfy constraint: array of inner references with at least 1 elements}}
hw.hierpath @p []

// -----

// expected-error @+1 {{expected a reference of the form @module::@name}}
hw.hierpath @p [@Top]

// -----

hw.module @Top() {
  // expected-note @+1 {{see existing inner symbol definition here}}
  "test.a"() {inner_sym = #hw<innerSym @x>} : () -> ()
  "test.region"() ({
    // expected-error @+1 {{redefinition of inner symbol named 'x'}}
    "test.b"() {inner_sym = #hw<innerSym @x>} : () -> ()
  }) : () -> ()
}

// -----

hw.module @Top() {
  // expected-error @+1 {{'hw.instance' op references unknown module @Missing}}
  hw.instance "u" @Missing() : () -> ()
}

// -----

func.func private @f()
hw.module @Top() {
  // expected-error @+1 {{'hw.instance' op references @f, which is not a module}}
  hw.instance "u" @f() : () -> ()
}

// -----

// Without modules or paths nothing resolves; the last user of inner
// references directly in the builtin module checks all of them.
// expected-error @+1 {{inner symbol reference #hw.innerRef<@Top::@w> could not be found}}
sv.verbatim "bad" {symbols = [#hw.innerRef<@Top::@w>]}
sv.verbatim "fine"
func.func private @Top()
