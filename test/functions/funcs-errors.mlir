// RUN: vorel-opt %s -split-input-file -verify-diagnostics --allow-unregistered-dialect

// A declaration may not be public, whether it says so or not.
// expected-error @+1 {{'sv.func' op symbol declaration cannot have public visibility}}
sv.func @decl(in %a : i1)

// -----

// expected-error @+1 {{'sv.func' op symbol declaration cannot have public visibility}}
sv.func public @decl(in %a : i1)

// -----

hw.module @Top() {
  // expected-error @+1 {{'sv.func' op expects parent op 'builtin.module'}}
  sv.func private @inner()
  hw.output
}

// -----

sv.func @no_outputs(in %a : i1) {
  // expected-error @+1 {{'sv.return' op must have same number of operands as region results.}}
  sv.return %a : i1
}

// -----

sv.func @missing(in %a : i8, out x : i8, out y : i8) {
  // expected-error @+1 {{'sv.return' op must have same number of operands as region results.}}
  sv.return %a : i8
}

// -----

// Only the first differing operand is reported.
sv.func @types(in %a : i8, in %b : i16, out x : i8, out y : i8) {
  // expected-error-re @+1 {{{{^}}'sv.return' op output types must match function. In operand 1, expected 'i8', but got 'i16'.{{$}}}}
  sv.return %a, %b : i8, i16
}

// -----

sv.func @types(in %b : i16, out x : i8, out y : i8) {
  // expected-error-re @+1 {{{{^}}'sv.return' op output types must match function. In operand 0, expected 'i8', but got 'i16'.{{$}}}}
  sv.return %b, %b : i16, i16
}

// -----

// An alias is not the type that it names.
sv.func @alias(in %a : !hw.alias<"byte", i8>, out x : i8) {
  // expected-error @+1 {{'sv.return' op output types must match function. In operand 0}}
  sv.return %a : !hw.alias<"byte", i8>
}

// -----

sv.func @token(in %t : !hw.token, out x : !hw.token) {
  // expected-error @+1 {{'sv.return' op operand #0 must be variadic of any non-token type, but got '!hw.token'}}
  sv.return %t : !hw.token
}

// -----

sv.func @nested(in %c : i1) {
  "test.wrap"() ({
    // expected-error @+1 {{'sv.return' op expects parent op 'sv.func'}}
    sv.return
  }) : () -> ()
  sv.return
}

// -----

sv.func @not_last() {
  // expected-error @+1 {{'sv.return' op must be the last operation in the parent block}}
  sv.return
  "test.after"() : () -> ()
}

// -----

// expected-error @+1 {{'sv.func' op entry block must have 1 arguments to match function signature}}
"sv.func"() <{module_type = !hw.modty<in a : i1>, sym_name = "f"}> ({
  "sv.return"() : () -> ()
}) : () -> ()

// -----

// expected-error @+1 {{'sv.func' op type of entry block argument #0('i2') must match the type of the corresponding argument in function signature('i1')}}
"sv.func"() <{module_type = !hw.modty<in a : i1>, sym_name = "f"}> ({
^bb0(%a: i2):
  "sv.return"() : () -> ()
}) : () -> ()

// -----

// expected-error @+1 {{'sv.func' op attribute 'module_type' failed to satisfy constraint: type attribute of a module}}
"sv.func"() <{module_type = () -> (), sym_name = "f"}> ({
}) {sym_visibility = "private"} : () -> ()

// -----

// expected-error @+1 {{'sv.func' op requires attribute 'module_type'}}
"sv.func"() <{sym_name = "f"}> ({
}) {sym_visibility = "private"} : () -> ()

// -----

// The per-port arrays must describe every port they are indexed by.
// expected-error @+1 {{'sv.func' op 'per_argument_attrs' must have one entry per port: expected 2, got 1}}
"sv.func"() <{module_type = !hw.modty<in a : i1, out b : i1>, per_argument_attrs = [{}], sym_name = "f"}> ({
}) {sym_visibility = "private"} : () -> ()

// -----

// expected-error @+1 {{'sv.func' op 'input_locs' must have one entry per non-output port: expected 2, got 1}}
"sv.func"() <{module_type = !hw.modty<in a : i1, out b : i1, inout c : i1>, input_locs = [loc(unknown)], sym_name = "f"}> ({
}) {sym_visibility = "private"} : () -> ()

// -----

// expected-error @+1 {{'sv.func' op 'result_locs' must have one entry per output port: expected 1, got 0}}
"sv.func"() <{module_type = !hw.modty<in a : i1, out b : i1>, result_locs = [], sym_name = "f"}> ({
}) {sym_visibility = "private"} : () -> ()

// -----

// expected-error @+1 {{expected non-empty function body}}
sv.func @empty() {}

// -----

// expected-error @+1 {{'sv.func' op attribute 'sym_name' is set by the syntax and may not be repeated in the attribute dictionary}}
sv.func private @f() attributes {sym_name = "g"}

// -----

// expected-error @+1 {{'sv.func' op attribute 'per_argument_attrs' is set by the syntax and may not be repeated in the attribute dictionary}}
sv.func private @f(in %a : i1) attributes {per_argument_attrs = [{}]}

// -----

// expected-error @+1 {{'sv.func' op attribute 'sym_visibility' is set by the syntax and may not be repeated in the attribute dictionary}}
sv.func private @f() attributes {sym_visibility = "nested"}

// -----

// expected-error @+1 {{'sv.func' op attribute 'input_locs' is set by the syntax and may not be repeated in the attribute dictionary}}
sv.func private @f(in %a : i1 loc("a.sv":1:1)) attributes {input_locs = [loc(unknown)]}

// -----

// expected-error @+1 {{'sv.func' op attribute 'verilogName' failed to satisfy constraint: string attribute}}
sv.func private @f() attributes {verilogName = 1 : i32}

// -----

// The name of an input may not shadow a value defined outside.
%outer = "test.source"() : () -> i1
// expected-note @-1 {{previously referenced here}}
// expected-error @+1 {{region entry argument '%outer' is already in use}}
sv.func @shadow(in %outer : i1) {
  sv.return
}
