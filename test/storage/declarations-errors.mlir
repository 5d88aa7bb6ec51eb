// RUN: vorel-opt %s --split-input-file --verify-diagnostics --allow-unregistered-dialect

// A net may not be declared in a procedural region.
hw.module @wire_in_procedural() {
  sv.initial {
    // expected-error @+1 {{'sv.wire' op must not be within a procedural region}}
    %w = sv.wire : !hw.inout<i1>
  }
}

// -----

// expected-error @+1 {{'sv.wire' op result #0 must be InOutType, but got 'i8'}}
%w = sv.wire : i8

// -----

// expected-error @+1 {{'sv.logic' op result #0 must be InOutType, but got 'i8'}}
%l = sv.logic : i8

// -----

// expected-error @+1 {{'sv.reg' op requires attribute 'name'}}
%r = "sv.reg"() : () -> !hw.inout<i8>

// -----

%a = "test.value"() : () -> i8
// expected-error @+1 {{'sv.reg' op operand group starting at #0 requires 0 or 1 element, but found 2}}
%r = "sv.reg"(%a, %a) <{name = "r"}> : (i8, i8) -> !hw.inout<i8>

// -----

%a = "test.value"() : () -> !hw.token
// expected-error @+1 {{'sv.reg' op operand #0 must be any non-token type, but got '!hw.token'}}
%r = "sv.reg"(%a) <{name = "r"}> : (!hw.token) -> !hw.inout<i8>

// -----

%a = "test.value"() : () -> i8
// An initial value needs the exact inout type to resolve its own type.
// The error points just after the type.
// expected-error @+2 {{expected inout type for reg}}
%r = sv.reg init %a : !hw.alias<"t", !hw.inout<i8>>
"test.after"() : () -> ()

// -----

%a = "test.value"() : () -> i4
// The initial value is resolved with the element type.
// expected-note @-2 {{prior use here}}
// expected-error @+1 {{use of value '%a' expects different type than prior uses: 'i8' vs 'i4'}}
%r = sv.reg init %a : !hw.inout<i8>

// -----

// The text resolves an initial value with the element type of an exact inout
// result; a register that the generic form puts in any other state is
// rejected, since its custom form could not be read back.
%a = "test.value"() : () -> i4
// expected-error @+1 {{'sv.reg' op init type 'i4' must be the element type 'i8' of the result}}
%r = "sv.reg"(%a) <{name = "r"}> : (i4) -> !hw.inout<i8>

// -----

%a = "test.value"() : () -> !hw.alias<"t", i8>
// expected-error @+1 {{'sv.reg' op init type '!hw.alias<"t", i8>' must be the element type 'i8' of the result}}
%r = "sv.reg"(%a) <{name = "r"}> : (!hw.alias<"t", i8>) -> !hw.inout<i8>

// -----

%a = "test.value"() : () -> i8
// expected-error @+1 {{'sv.reg' op result of a register with init must be an inout type, not a type alias of one, but got '!hw.alias<"t", !hw.inout<i8>>'}}
%r = "sv.reg"(%a) <{name = "r"}> : (i8) -> !hw.alias<"t", !hw.inout<i8>>

// -----

// Inherent attributes written in the dictionary are checked while parsing.
// expected-error @+1 {{'sv.wire' op attribute 'inner_sym' failed to satisfy constraint: Inner symbol definition}}
%w = sv.wire {inner_sym = "x"} : !hw.inout<i8>

// -----

// expected-error @+1 {{'sv.logic' op attribute 'name' failed to satisfy constraint: string attribute}}
%l = sv.logic {name = 1} : !hw.inout<i8>

// -----

// expected-error @+1 {{Invalid attribute `name` in property conversion: 1 : i64}}
%w = "sv.wire"() <{name = 1}> : () -> !hw.inout<i8>

// -----

// expected-error @+1 {{Invalid attribute `inner_sym` in property conversion: "x"}}
%w = "sv.wire"() <{inner_sym = "x", name = "w"}> : () -> !hw.inout<i8>

// -----

// The inner symbol check runs after the generated checks.
hw.module @bad_field() {
  // expected-error @+1 {{'sv.reg' op field id:'5' is greater than the maximum field id:'0'}}
  %r = sv.reg sym [<@a,5,public>] : !hw.inout<i8>
}

// -----

// The placement check of a net comes before its inner symbol check.
sv.initial {
  // expected-error @+1 {{'sv.wire' op must not be within a procedural region}}
  %w = sv.wire sym [<@a,5,public>] : !hw.inout<i8>
}
