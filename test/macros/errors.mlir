// RUN: vorel-opt %s -split-input-file -verify-diagnostics

// Only the first bad reference is reported.
sv.macro.decl @A
// expected-error @+1 {{'sv.verbatim' op references nonexistent symbol 'B'}}
sv.verbatim "x" {symbols = [@A, @B, @C]}

// -----

// expected-error @+1 {{'sv.verbatim.expr.se' op references nonexistent symbol 'B'}}
%0 = sv.verbatim.expr.se "x" : () -> i1 {symbols = [@B]}

// -----

hw.module @Top() {
  // expected-error-re @+1 {{{{^}}inner symbol reference #hw.innerRef<@Top::@x> could not be found{{$}}}}
  sv.verbatim "x" {symbols = [@Top, #hw.innerRef<@Top::@x>, #hw.innerRef<@Top::@y>]}
  hw.output
}

// -----

hw.module @Top() {
  // expected-error-re @+1 {{{{^}}inner symbol reference #hw.innerRef<@Top::@x> could not be found{{$}}}}
  %0 = sv.verbatim.expr "x" : () -> i1 {symbols = [#hw.innerRef<@Top::@x>]}
  hw.output
}

// -----

// expected-error @+1 {{'sv.verbatim' op attribute 'symbols' failed to satisfy constraint: name reference array attribute}}
sv.verbatim "x" {symbols = [@A::@B]}

// -----

// expected-error @+1 {{'sv.verbatim.expr' op attribute 'symbols' failed to satisfy constraint: name reference array attribute}}
%0 = sv.verbatim.expr "x" : () -> i1 {symbols = ["A"]}

// -----

// expected-error @+1 {{'sv.macro.def' op attribute 'symbols' failed to satisfy constraint: name reference array attribute}}
"sv.macro.def"() <{format_string = "", macroName = @A, symbols = [@A::@B]}> : () -> ()

// -----

// expected-error @+1 {{'sv.verbatim.expr' op result #0 must be a known primitive element or InOutType, but got '!hw.string'}}
%0 = sv.verbatim.expr "x" : () -> !hw.string

// -----

// expected-error @+1 {{'sv.macro.ref.expr.se' op result #0 must be a known primitive element or InOutType, but got 'f32'}}
%0 = sv.macro.ref.expr.se @A() : () -> f32

// -----

func.func @token(%i: i1, %t: !hw.token) {
  // expected-error @+1 {{'sv.macro.ref' op operand #1 must be variadic of any non-token type, but got '!hw.token'}}
  sv.macro.ref @A(%i, %t) : i1, !hw.token
  return
}

// -----

// expected-error @+1 {{'sv.verbatim.expr' op requires one result}}
%0:2 = sv.verbatim.expr "x" : () -> (i1, i1)

// -----

// expected-error @+1 {{invalid kind of type specified: expected builtin.function, but found 'i1'}}
%0 = sv.verbatim.expr "x" : i1

// -----

// expected-error @+1 {{invalid kind of attribute specified}}
sv.verbatim @x

// -----

// expected-error-re @+1 {{{{^}}references an undefined symbol: @FOO{{$}}}}
sv.macro.def @FOO "text"

// -----

hw.module @FOO() {
  hw.output
}
// expected-error-re @+1 {{{{^}}must reference a macro declaration{{$}}}}
sv.macro.def @FOO "text"

// -----

// expected-error-re @+1 {{{{^}}references an undefined symbol: @FOO{{$}}}}
sv.macro.ref @FOO

// -----

func.func private @FOO()
// expected-error-re @+1 {{{{^}}must reference a macro declaration{{$}}}}
%0 = sv.macro.ref.expr @FOO() : () -> i1

// -----

// expected-error-re @+1 {{{{^}}references an undefined symbol: @FOO{{$}}}}
%0 = sv.macro.ref.expr.se @FOO() : () -> i1

// -----

hw.module @Top() {
  // expected-error @+1 {{'sv.macro.decl' op symbol's parent must have the SymbolTable trait}}
  sv.macro.decl @FOO
  hw.output
}

// -----

// expected-error @+1 {{'sv.macro.decl' op attribute 'args' failed to satisfy constraint: string array attribute}}
sv.macro.decl @FOO {args = [1]}

// -----

// expected-error @+1 {{invalid kind of attribute specified}}
sv.macro.decl @FOO[@x]

// -----

// expected-error @+1 {{invalid kind of attribute specified}}
sv.macro.def @A::@B "text"

// -----

// expected-error @+1 {{number of operands and types do not match: got 0 operands and 1 types}}
sv.macro.ref @FOO() : i1

// -----

// expected-error @+1 {{expected '('}}
%0 = sv.macro.ref.expr @FOO : () -> i1

// -----

// expected-error @+1 {{invalid kind of attribute specified}}
sv.macro.ref @A::@B

// -----

// expected-error @+1 {{'sv.macro.ref' op attribute 'macroName' failed to satisfy constraint: flat symbol reference attribute}}
sv.macro.ref @A {macroName = @A::@B}

// -----

// expected-error-re @+1 {{{{^}}Referenced path doesn't exist @p{{$}}}}
%0 = sv.xmr.ref @p : !hw.inout<i1>

// -----

sv.macro.decl @p
// expected-error-re @+1 {{{{^}}Referenced path doesn't exist @p{{$}}}}
%0 = sv.xmr.ref @p ".x" : !hw.inout<i1>

// -----

// expected-error @+1 {{'sv.xmr.ref' op result #0 must be InOutType, but got 'i1'}}
%0 = sv.xmr.ref @p : i1

// -----

// expected-error @+1 {{'sv.xmr' op result #0 must be InOutType, but got 'i1'}}
%0 = sv.xmr "a" : i1

// -----

// expected-error @+1 {{invalid kind of attribute specified}}
%0 = sv.xmr a, 1 : !hw.inout<i1>

// -----

// expected-error @+1 {{'sv.xmr' op attribute 'path' failed to satisfy constraint: string array attribute}}
%0 = sv.xmr a {path = [1]} : !hw.inout<i1>

// -----

// expected-error @+1 {{'sv.include' op attribute 'style' failed to satisfy constraint: Double-quoted local include, or angle bracketed system include}}
sv.include local "x.svh" {style = 1 : i32}

// -----

// expected-error @+1 {{'sv.reserve_names' op attribute 'reservedNames' failed to satisfy constraint: string array attribute}}
sv.reserve_names [1]

// -----

hw.module @Top() {
  // expected-error @+1 {{'sv.reserve_names' op expects parent op 'builtin.module'}}
  sv.reserve_names [1]
  hw.output
}
