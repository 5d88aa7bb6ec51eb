// RUN: vorel-opt %s --split-input-file --verify-diagnostics --allow-unregistered-dialect

// expected-error @+1 {{references an undefined symbol: @A}}
sv.ifdef @A {
}

// -----

func.func private @NOT_A_MACRO()
// expected-error @+1 {{must reference a macro declaration}}
sv.ifdef @NOT_A_MACRO {
}

// -----

sv.macro.decl @A
sv.initial {
  // expected-error @+1 {{references an undefined symbol: @B}}
  sv.ifdef.procedural @B {
  }
}

// -----

sv.macro.decl @A
sv.initial {
  // expected-error @+1 {{'sv.ifdef' op must not be within a procedural region}}
  sv.ifdef @A {
  }
}

// -----

sv.macro.decl @A
// expected-error @+1 {{'sv.ifdef.procedural' op must be within a procedural region}}
sv.ifdef.procedural @A {
}

// -----

// The invariant check runs before the placement check.
sv.initial {
  // expected-error @+1 {{'sv.ifdef' op requires attribute 'cond'}}
  "sv.ifdef"() ({}, {}) : () -> ()
}

// -----

// expected-error @+1 {{'sv.ifdef' op expects region #0 to have 0 or 1 blocks}}
"sv.ifdef"() <{cond = #sv<macro.ident @A>}> ({
^bb0:
  "test.op"() : () -> ()
^bb1:
  "test.op"() : () -> ()
}, {}) : () -> ()

// -----

// expected-error @+1 {{'sv.ifdef' op region #0 ('thenRegion') failed to verify constraint: region with 1 blocks}}
"sv.ifdef"() <{cond = #sv<macro.ident @A>}> ({}, {}) : () -> ()

// -----

sv.macro.decl @A
sv.initial {
  sv.ifdef.procedural @A {
    // expected-error @+1 {{operand #0 does not dominate this use}}
    "test.use"(%late) : (i1) -> ()
    // expected-note @+1 {{operand defined here}}
    %late = "test.late"() : () -> i1
  }
}

// -----

%c = "test.source"() : () -> i2
// The operand check runs before the placement check.
// expected-error @+1 {{'sv.if' op operand #0 must be 1-bit signless integer, but got 'i2'}}
"sv.if"(%c) ({}, {}) : (i2) -> ()

// -----

%c = "test.source"() : () -> i1
// expected-error @+1 {{'sv.if' op must be within a procedural region}}
sv.if %c {
}

// -----

%a = "test.source"() : () -> i1
// expected-error @+1 {{different number of operands and events}}
"sv.always"(%a) <{events = [0 : i32, 1 : i32]}> ({
^bb0:
}) : (i1) -> ()

// -----

%a = "test.source"() : () -> i8
// expected-error @+1 {{'sv.always' op operand #0 must be variadic of 1-bit signless integer, but got 'i8'}}
"sv.always"(%a) <{events = [0 : i32]}> ({}) : (i8) -> ()

// -----

%a = "test.source"() : () -> i1
sv.initial {
  // expected-error @+1 {{'sv.always' op must not be within a procedural region}}
  sv.always posedge %a {
  }
}

// -----

%a = "test.source"() : () -> i1
sv.initial {
  // expected-error @+1 {{'sv.alwaysff' op must not be within a procedural region}}
  sv.alwaysff(posedge %a) {
  }
}

// -----

%a = "test.source"() : () -> i1
// expected-error @+1 {{'sv.alwaysff' op operand group starting at #1 requires 0 or 1 element, but found 2}}
"sv.alwaysff"(%a, %a, %a) <{clockEdge = 0 : i32, resetStyle = 0 : i32}> ({}, {}) : (i1, i1, i1) -> ()

// -----

%a = "test.source"() : () -> i1
// A reset value, reset region or reset style without a reset edge would be
// dropped by the printer.
// expected-error @+1 {{'sv.alwaysff' op has a reset value but no reset edge}}
"sv.alwaysff"(%a, %a) <{clockEdge = 0 : i32, resetStyle = 1 : i32}> ({
^bb0:
}, {}) : (i1, i1) -> ()

// -----

%a = "test.source"() : () -> i1
// expected-error @+1 {{'sv.alwaysff' op has a reset region but no reset edge}}
"sv.alwaysff"(%a) <{clockEdge = 0 : i32, resetStyle = 0 : i32}> ({
^bb0:
}, {
  "test.op"() : () -> ()
}) : (i1) -> ()

// -----

%a = "test.source"() : () -> i1
// expected-error @+1 {{'sv.alwaysff' op has a reset style but no reset edge}}
"sv.alwaysff"(%a) <{clockEdge = 0 : i32, resetStyle = 1 : i32}> ({
^bb0:
}, {}) : (i1) -> ()

// -----

%a = "test.source"() : () -> i1
// expected-error @+1 {{'sv.alwaysff' op requires attribute 'clockEdge'}}
"sv.alwaysff"(%a) <{resetStyle = 0 : i32}> ({}, {}) : (i1) -> ()

// -----

sv.always {
  // expected-error @+1 {{'sv.initial' op must not be within a procedural region}}
  sv.initial {
  }
}

// -----

// expected-error @+1 {{'sv.ordered' op region #0 ('body') failed to verify constraint: region with 1 blocks}}
"sv.ordered"() ({}) : () -> ()

// -----

%c = "test.source"() : () -> f32
sv.initial {
  // expected-error @+1 {{condition must have either integer or enum type}}
  "sv.case"(%c) <{casePatterns = []}> : (f32) -> ()
}

// -----

%c = "test.source"() : () -> i1
sv.initial {
  // expected-error @+1 {{'sv.case' op case pattern / region count mismatch}}
  "sv.case"(%c) <{casePatterns = [unit]}> ({
  ^bb0:
  }, {
  ^bb0:
  }) : (i1) -> ()
}

// -----

%c = "test.source"() : () -> i1
sv.initial {
  // Each expression label takes one case value.
  // expected-error @+1 {{'sv.case' op has 0 case values but 1 expression labels}}
  "sv.case"(%c) <{casePatterns = [#sv.expr]}> ({
  ^bb0:
  }) : (i1) -> ()
}

// -----

%c = "test.source"() : () -> i1
sv.initial {
  // expected-error @+1 {{'sv.case' op has 1 case values but 0 expression labels}}
  "sv.case"(%c, %c) <{casePatterns = [unit]}> ({
  ^bb0:
  }) : (i1, i1) -> ()
}

// -----

%c = "test.source"() : () -> i1
sv.initial {
  // expected-error @+1 {{'sv.case' op case pattern #1 is not a bit pattern, enumeration field, expression or default label}}
  "sv.case"(%c) <{casePatterns = [unit, "b1"]}> ({
  ^bb0:
  }, {
  ^bb0:
  }) : (i1) -> ()
}

// -----

%c = "test.source"() : () -> i1
sv.initial {
  // A bit pattern takes two attribute bits per pattern bit.
  // expected-error @+1 {{'sv.case' op case pattern #0 is not a bit pattern}}
  "sv.case"(%c) <{casePatterns = [1 : i3]}> ({
  ^bb0:
  }) : (i1) -> ()
}

// -----

%c = "test.source"() : () -> !hw.enum<A, B>
sv.initial {
  // Printed as "case b01", the label would read back as a field name.
  // expected-error @+1 {{'sv.case' op case pattern #0 does not fit the condition type '!hw.enum<A, B>'}}
  "sv.case"(%c) <{casePatterns = [2 : i4]}> ({
  ^bb0:
  }) : (!hw.enum<A, B>) -> ()
}

// -----

%c = "test.source"() : () -> i2
sv.initial {
  // expected-error @+1 {{'sv.case' op case pattern #0 does not fit the condition type 'i2'}}
  "sv.case"(%c) <{casePatterns = [#hw.enum.field<A, !hw.enum<A, B>>]}> ({
  ^bb0:
  }) : (i2) -> ()
}

// -----

%c = "test.source"() : () -> i2
sv.initial {
  // Printed as "case b1", the label would read back widened to "b01".
  // expected-error @+1 {{'sv.case' op case pattern #1 has 1 bits, fewer than the condition type 'i2'}}
  "sv.case"(%c) <{casePatterns = [5 : i4, 1 : i2]}> ({
  ^bb0:
  }, {
  ^bb0:
  }) : (i2) -> ()
}

// -----

%c = "test.source"() : () -> !hw.int<3>
sv.initial {
  // expected-error @+1 {{'sv.case' op case pattern #0 has 0 bits, fewer than the condition type '!hw.int<3>'}}
  "sv.case"(%c) <{casePatterns = [0 : i0]}> ({
  ^bb0:
  }) : (!hw.int<3>) -> ()
}

// -----

%c = "test.source"() : () -> i8388608
sv.initial {
  // No label can cover this condition: its pattern would need an integer
  // type wider than MLIR reads back.
  // expected-error @+1 {{'sv.case' op case pattern #1 needs 8388608 bits, more than the largest pattern width 8388607}}
  "sv.case"(%c) <{casePatterns = [unit, 1 : i2]}> ({
  ^bb0:
  }, {
  ^bb0:
  }) : (i8388608) -> ()
}

// -----

%c = "test.source"() : () -> i1
// expected-error @+1 {{'sv.case' op must be within a procedural region}}
sv.case %c : i1

// -----

%a, %b = "test.source"() : () -> (i8, i4)
sv.initial {
  // expected-error @+1 {{'sv.for' op failed to verify that all of {lowerBound, upperBound, step} have same type}}
  "sv.for"(%a, %a, %b) ({
  ^bb0(%i: i8):
  }) : (i8, i8, i4) -> ()
}

// -----

%a = "test.source"() : () -> i8
sv.initial {
  // The body needs the induction variable that the printer and the
  // canonicalization read.
  // expected-error @+1 {{'sv.for' op must have exactly one block argument}}
  "sv.for"(%a, %a, %a) ({
  ^bb0:
  }) : (i8, i8, i8) -> ()
}

// -----

%a = "test.source"() : () -> i8
sv.initial {
  // expected-error @+1 {{'sv.for' op block argument type must match loop bounds type}}
  "sv.for"(%a, %a, %a) ({
  ^bb0(%i: i4):
  }) : (i8, i8, i8) -> ()
}

// -----

%a = "test.source"() : () -> f32
sv.initial {
  // expected-error @+1 {{'sv.for' op operand #0 must be a signless integer bitvector, but got 'f32'}}
  "sv.for"(%a, %a, %a) ({
  ^bb0(%i: f32):
  }) : (f32, f32, f32) -> ()
}

// -----

%a = "test.source"() : () -> i8
// expected-error @+1 {{'sv.for' op must be within a procedural region}}
sv.for %i = %a to %a step %a : i8 {
}

// -----

sv.generate "g" : {
  // expected-error @+1 {{'sv.generate.case' op caseNames must be unique}}
  sv.generate.case 0 : i1 [
    case (0 : i1, "a") {}
    case (1 : i1, "A") {}
    case (unit, "a") {}
  ]
}

// -----

sv.generate "g" : {
  // expected-error @+1 {{'sv.generate.case' op Size of caseRegions, patterns, and caseNames must match}}
  "sv.generate.case"() <{cond = 0 : i1, casePatterns = [unit, unit], caseNames = ["a", "b"]}> ({
  ^bb0:
  }, {
  ^bb0:
  }, {
  ^bb0:
  }) : () -> ()
}

// -----

sv.generate "g" : {
  // expected-error @+1 {{'sv.generate.case' op attribute 'casePatterns' failed to satisfy constraint: case pattern array}}
  "sv.generate.case"() <{cond = 0 : i1, casePatterns = [[]], caseNames = ["a"]}> ({}) : () -> ()
}

// -----

sv.generate "g" : {
  sv.generate.case 0 : i1 [
    case (unit, "a") {
      // expected-error @+1 {{'sv.generate.case' op expects parent op 'sv.generate'}}
      sv.generate.case 0 : i1 [ ]
    }
  ]
}

// -----

// expected-error @+1 {{'sv.generate' op region #0 ('body') failed to verify constraint: region with 1 blocks}}
"sv.generate"() <{sym_name = "g"}> ({}) : () -> ()

// -----

sv.generate "g" : {
  // expected-error @+1 {{'sv.generate.for' op loop bounds must be integer types}}
  sv.generate.for %i : index = 0 to 4 step 1 name "g" {
  }
}

// -----

sv.generate "g" : {
  // expected-error @+1 {{'sv.generate.for' op block argument type must match loop bounds type}}
  "sv.generate.for"() <{genBlockName = "g", lowerBound = 0 : i32, upperBound = 4 : i32, step = 1 : i32}> ({
  ^bb0(%i: i8):
  }) : () -> ()
}

// -----

sv.generate "g" : {
  // expected-error @+1 {{'sv.generate.for' op must have exactly one block argument}}
  "sv.generate.for"() <{genBlockName = "g", lowerBound = 0 : i32, upperBound = 4 : i32, step = 1 : i32}> ({
  ^bb0:
  }) : () -> ()
}

// -----

sv.generate "g" : {
  sv.initial {
    // expected-error @+1 {{'sv.generate.for' op expects parent op 'sv.generate'}}
    sv.generate.for %i : i32 = 0 to 4 step 1 name "g" {
    }
  }
}

// -----

sv.generate "g" : {
  // expected-error @+1 {{'sv.generate.for' op failed to verify that all of {lowerBound, upperBound, step} have same type}}
  "sv.generate.for"() <{genBlockName = "g", lowerBound = 0 : i32, upperBound = 4 : i8, step = 1 : i32}> ({
  ^bb0(%i: i32):
  }) : () -> ()
}
