// RUN: vorel-opt %s --split-input-file --verify-diagnostics --allow-unregistered-dialect

hw.module @assign_in_procedural(in %v : i8) {
  %w = sv.wire : !hw.inout<i8>
  sv.initial {
    // expected-error @+1 {{'sv.assign' op must not be within a procedural region}}
    sv.assign %w, %v : i8
  }
}

// -----

hw.module @procedural_outside(in %v : i8) {
  %r = sv.reg : !hw.inout<i8>
  // expected-error @+1 {{'sv.bpassign' op must be within a procedural region}}
  sv.bpassign %r, %v : i8
}

// -----

hw.module @procedural_outside(in %v : i8) {
  %r = sv.reg : !hw.inout<i8>
  // expected-error @+1 {{'sv.passign' op must be within a procedural region}}
  sv.passign %r, %v : i8
}

// -----

hw.module @procedural_outside(in %v : i8) {
  %r = sv.reg : !hw.inout<i8>
  // expected-error @+1 {{'sv.force' op must be within a procedural region}}
  sv.force %r, %v : i8
}

// -----

hw.module @procedural_outside(in %v : i8) {
  %r = sv.reg : !hw.inout<i8>
  // expected-error @+1 {{'sv.nonstandard.deposit' op must be within a procedural region}}
  sv.nonstandard.deposit %r, %v : i8
}

// -----

hw.module @procedural_outside() {
  %r = sv.reg : !hw.inout<i8>
  // expected-error @+1 {{'sv.release' op must be within a procedural region}}
  sv.release %r : !hw.inout<i8>
}

// -----

hw.module @net_destination(in %v : i8) {
  %w = sv.wire : !hw.inout<i8>
  sv.initial {
    // expected-error @+1 {{'sv.passign' op Verilog disallows procedural assignment to a net type (did you intend to use a variable type, e.g., sv.reg?)}}
    sv.passign %w, %v : i8
  }
}

// -----

hw.module @net_destination(in %v : i8) {
  %w = sv.wire : !hw.inout<i8>
  sv.initial {
    // expected-error @+1 {{'sv.bpassign' op Verilog disallows procedural assignment to a net type (did you intend to use a variable type, e.g., sv.reg?)}}
    sv.bpassign %w, %v : i8
  }
}

// -----

%d = "test.value"() : () -> !hw.inout<!hw.string>
%s = "test.value"() : () -> !hw.string
// expected-error @+1 {{'src' must be a valid inout element, but got '!hw.string'}}
sv.assign %d, %s : !hw.string

// -----

%d = "test.value"() : () -> !hw.inout<!hw.string>
%s = "test.value"() : () -> !hw.string
// expected-error @+1 {{'sv.assign' op operand #1 must be a valid inout element, but got '!hw.string'}}
"sv.assign"(%d, %s) : (!hw.inout<!hw.string>, !hw.string) -> ()

// -----

%d = "test.value"() : () -> i8
%s = "test.value"() : () -> i8
// expected-error @+1 {{'sv.assign' op operand #0 must be InOutType, but got 'i8'}}
"sv.assign"(%d, %s) : (i8, i8) -> ()

// -----

// An aliased destination passes the inout check but is not the inout of
// the source's type.
%d = "test.value"() : () -> !hw.alias<"t", !hw.inout<i8>>
%s = "test.value"() : () -> i8
// expected-error @+1 {{'sv.assign' op failed to verify that type should be element of inout type}}
"sv.assign"(%d, %s) : (!hw.alias<"t", !hw.inout<i8>>, i8) -> ()

// -----

%d = "test.value"() : () -> !hw.inout<i4>
%s = "test.value"() : () -> i8
// expected-note @-2 {{prior use here}}
// expected-error @+1 {{use of value '%d' expects different type than prior uses: '!hw.inout<i8>' vs '!hw.inout<i4>'}}
sv.assign %d, %s : i8

// -----

%d = "test.value"() : () -> !hw.inout<i8>
%s = "test.value"() : () -> i8
// expected-error @+1 {{'sv.assign' op requires zero results}}
%x = "sv.assign"(%d, %s) : (!hw.inout<i8>, i8) -> i1

// -----

%d = "test.value"() : () -> i8
// expected-error @+1 {{'sv.release' op operand #0 must be InOutType, but got 'i8'}}
"sv.release"(%d) : (i8) -> ()
