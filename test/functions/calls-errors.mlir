// RUN: vorel-opt %s -split-input-file -verify-diagnostics

hw.module @Top() {
  // expected-error-re @+1 {{{{^}}cannot find function declaration 'missing'{{$}}}}
  %0 = sv.func.call @missing() : () -> i1
  hw.output
}

// -----

// A symbol that is no function is reported as a missing one.
sv.macro.decl @NotAFunction
hw.module @Top() {
  sv.initial {
    // expected-error-re @+1 {{{{^}}cannot find function declaration 'NotAFunction'{{$}}}}
    sv.func.call.procedural @NotAFunction() : () -> ()
  }
  hw.output
}

// -----

// expected-note @+1 {{doesn't satisfy the constraint}}
sv.func private @unmarked(in %a : i8, out r : i8)
hw.module @Top(in %a : i8) {
  // expected-error-re @+1 {{{{^}}function called in a non-procedural region must return a single result{{$}}}}
  %0 = sv.func.call @unmarked(%a) : (i8) -> i8
  hw.output
}

// -----

// The marker must be on the function's only output.
// expected-note @+1 {{doesn't satisfy the constraint}}
sv.func private @two(in %a : i8, out x : i8, out y : i8 {sv.func.explicitly_returned})
hw.module @Top(in %a : i8) {
  // expected-error @+1 {{function called in a non-procedural region must return a single result}}
  %0 = sv.func.call @two(%a) : (i8) -> i8
  hw.output
}

// -----

// expected-note @+1 {{doesn't satisfy the constraint}}
sv.func private @none(in %a : i8)
hw.module @Top(in %a : i8) {
  // expected-error @+1 {{function called in a non-procedural region must return a single result}}
  sv.func.call @none(%a) : (i8) -> ()
  hw.output
}

// -----

sv.func private @f(out r : i1 {sv.func.explicitly_returned})
hw.module @Top() {
  sv.initial {
    // expected-error @+1 {{'sv.func.call' op must not be within a procedural region}}
    %0 = sv.func.call @f() : () -> i1
  }
  hw.output
}

// -----

sv.func private @f(out r : i1 {sv.func.explicitly_returned})
hw.module @Top() {
  // expected-error @+1 {{'sv.func.call.procedural' op must be within a procedural region}}
  %0 = sv.func.call.procedural @f() : () -> i1
  hw.output
}

// -----

hw.module @Top(in %t : !hw.token) {
  // expected-error @+1 {{'sv.func.call' op operand #0 must be variadic of any non-token type, but got '!hw.token'}}
  sv.func.call @f(%t) : (!hw.token) -> ()
  hw.output
}

// -----

hw.module @Top() {
  // expected-error @+1 {{'sv.func.call.procedural' op result #1 must be variadic of any non-token type, but got '!hw.token'}}
  %0:2 = "sv.func.call.procedural"() <{callee = @f}> : () -> (i1, !hw.token)
  hw.output
}

// -----

hw.module @Top() {
  // expected-error @+1 {{'sv.func.call' op requires attribute 'callee'}}
  "sv.func.call"() : () -> ()
  hw.output
}

// -----

hw.module @Top() {
  // expected-error @+1 {{'sv.func.call' op attribute 'callee' failed to satisfy constraint: flat symbol reference attribute}}
  sv.func.call @f() {callee = "f"} : () -> ()
  hw.output
}

// -----

hw.module @Top() {
  // expected-error @+1 {{invalid kind of attribute specified}}
  sv.func.call @f::@g() : () -> ()
  hw.output
}

// -----

hw.module @Top(in %a : i1) {
  // expected-error @+1 {{number of operands and types do not match: got 1 operands and 0 types}}
  sv.func.call @f(%a) : () -> ()
  hw.output
}

// -----

// expected-error-re @+1 {{{{^}}cannot find function declaration 'missing'{{$}}}}
sv.func.dpi.import @missing

// -----

sv.macro.decl @NotAFunction
// expected-error @+1 {{cannot find function declaration 'NotAFunction'}}
sv.func.dpi.import linkage "x" @NotAFunction

// -----

sv.func @add(in %a : i8, out r : i8) {
  sv.return %a : i8
}
// expected-error-re @+1 {{{{^}}imported function must be a declaration but 'add' is defined{{$}}}}
sv.func.dpi.import linkage "c_add" @add

// -----

sv.func private @add()
// expected-error @+1 {{'sv.func.dpi.import' op attribute 'linkage_name' failed to satisfy constraint: string attribute}}
sv.func.dpi.import @add {linkage_name = 1 : i32}

// -----

// expected-error @+1 {{'sv.func.dpi.import' op requires attribute 'callee'}}
"sv.func.dpi.import"() : () -> ()

// -----

// A dictionary entry may not replace what the syntax says.
sv.func private @f()
sv.func private @g()
sv.initial {
  // expected-error @+1 {{'sv.func.call.procedural' op attribute 'callee' is set by the syntax and may not be repeated in the attribute dictionary}}
  sv.func.call.procedural @f() {callee = @g} : () -> ()
}

// -----

sv.func private @f()
sv.func private @g()
// expected-error @+1 {{'sv.func.dpi.import' op attribute 'callee' is set by the syntax and may not be repeated in the attribute dictionary}}
sv.func.dpi.import @f {callee = @g}

// -----

sv.func private @f()
// expected-error @+1 {{'sv.func.dpi.import' op attribute 'linkage_name' is set by the syntax and may not be repeated in the attribute dictionary}}
sv.func.dpi.import linkage "a" @f {linkage_name = "b"}
