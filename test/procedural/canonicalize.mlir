// RUN: vorel-opt %s --allow-unregistered-dialect --canonicalize="test-convergence" --split-input-file | FileCheck %s

// Only conditionals with both branches empty go; the initial block left
// empty is then free of effects and goes too.
// CHECK-LABEL: "test.ifdef"
// CHECK-NEXT:  sv.macro.decl @A
// CHECK-NEXT:  sv.ifdef @A {
// CHECK-NEXT:  } else {
// CHECK-NEXT:    "test.else"() : () -> ()
// CHECK-NEXT:  }
// CHECK-NEXT:  sv.ifdef @A {
// CHECK-NEXT:    "test.then"() : () -> ()
// CHECK-NEXT:  } else {
// CHECK-NEXT:  }
// CHECK-NEXT:  "test.end"
"test.ifdef"() : () -> ()
sv.macro.decl @A
sv.ifdef @A {}
sv.ifdef @A {} else {}
sv.ifdef @A {} else {
  "test.else"() : () -> ()
}
sv.ifdef @A {
  "test.then"() : () -> ()
} else {}
sv.initial {
  sv.ifdef.procedural @A {}
  sv.ifdef.procedural @A {} else {}
}
"test.end"() : () -> ()

// -----

// CHECK-LABEL: "test.if_constant"
// CHECK-NEXT:  sv.initial {
// CHECK-NEXT:    "test.a"() : () -> ()
// CHECK-NEXT:    "test.b"() : () -> ()
// CHECK-NEXT:    "test.else"() : () -> ()
// CHECK-NEXT:    "test.after"() : () -> ()
// CHECK-NEXT:  }
"test.if_constant"() : () -> ()
%true = hw.constant true
%false = hw.constant false
sv.initial {
  sv.if %true {
    "test.a"() : () -> ()
    "test.b"() : () -> ()
  } else {
    "test.dropped"() : () -> ()
  }
  sv.if %false {
    "test.dropped"() : () -> ()
  } else {
    "test.else"() : () -> ()
  }
  sv.if %false {
    "test.dropped"() : () -> ()
  }
  "test.after"() : () -> ()
}

// -----

// A non-empty or malformed "sv.attributes" list keeps the conditional; an
// empty one does not.
// CHECK-LABEL: "test.if_attributes"
// CHECK:         sv.if %{{.*}} {
// CHECK-NEXT:      "test.kept"() : () -> ()
// CHECK-NEXT:    } {sv.attributes = [#sv.attribute<"parallel_case">]}
// CHECK-NEXT:    sv.if %{{.*}} {
// CHECK-NEXT:      "test.kept"() : () -> ()
// CHECK-NEXT:    } {sv.attributes = 1 : i32}
// CHECK-NEXT:    "test.inlined"() : () -> ()
// CHECK-NEXT:  }
"test.if_attributes"() : () -> ()
%true = hw.constant true
sv.initial {
  sv.if %true {
    "test.kept"() : () -> ()
  } {sv.attributes = [#sv.attribute<"parallel_case">]}
  sv.if %true {
    "test.kept"() : () -> ()
  } {sv.attributes = 1 : i32}
  sv.if %true {
    "test.inlined"() : () -> ()
  } {sv.attributes = []}
}

// -----

// CHECK-LABEL: "test.if_empty"
// CHECK-NEXT:  %[[C:.*]] = "test.cond"
// CHECK-NEXT:  sv.initial {
// CHECK-NEXT:    sv.if %[[C]] {
// CHECK-NEXT:      "test.then"() : () -> ()
// CHECK-NEXT:    }
// CHECK-NEXT:    sv.if %[[C]] {
// CHECK-NEXT:      "test.then"() : () -> ()
// CHECK-NEXT:    } else {
// CHECK-NEXT:      "test.else"() : () -> ()
// CHECK-NEXT:    }
// CHECK-NEXT:    sv.if %[[C]] {
// CHECK-NEXT:    } else {
// CHECK-NEXT:      "test.else"() : () -> ()
// CHECK-NEXT:    }
// CHECK-NEXT:  }
"test.if_empty"() : () -> ()
%c = "test.cond"() : () -> i1
sv.initial {
  sv.if %c {}
  sv.if %c {} else {}
  sv.if %c {
    "test.then"() : () -> ()
  } else {}
  sv.if %c {
    "test.then"() : () -> ()
  } else {
    "test.else"() : () -> ()
  }
  // Not two-state: x or z would take the else branch, so it stays.
  sv.if %c {} else {
    "test.else"() : () -> ()
  }
}

// -----

// An empty then-branch on a two-state condition becomes the negated
// conditional.
// CHECK:         %[[TRUE:.*]] = hw.constant true
// CHECK-LABEL: "test.if_two_state"
// CHECK:         %[[C:.*]] = "test.cond"() {twoState} : () -> i1
// CHECK:         %[[NC:.*]] = "test.cond"() {twoState = 1 : i32} : () -> i1
// CHECK:         sv.always posedge %[[CLK:.*]] {
// CHECK-NEXT:      %[[NOT:.*]] = comb.xor %[[C]], %[[TRUE]] : i1
// CHECK-NEXT:      sv.if %[[NOT]] {
// CHECK-NEXT:        "test.first"() : () -> ()
// CHECK-NEXT:        "test.second"() : () -> ()
// CHECK-NEXT:      }
// CHECK-NEXT:      sv.if %[[NC]] {
// CHECK-NEXT:      } else {
// CHECK-NEXT:        "test.kept"() : () -> ()
// CHECK-NEXT:      }
// CHECK-NEXT:    }
"test.if_two_state"() : () -> ()
%c = "test.cond"() {twoState} : () -> i1
%nc = "test.cond"() {twoState = 1 : i32} : () -> i1
%clk = "test.clock"() : () -> i1
sv.always posedge %clk {
  sv.if %c {} else {
    "test.first"() : () -> ()
    "test.second"() : () -> ()
  }
  sv.if %nc {} else {
    "test.kept"() : () -> ()
  }
}

// -----

// A block argument is not two-state.
// CHECK-LABEL: func.func @if_block_argument
// CHECK:         sv.if %arg0 {
// CHECK-NEXT:    } else {
func.func @if_block_argument(%c: i1) {
  sv.initial {
    sv.if %c {} else {
      "test.kept"() : () -> ()
    }
  }
  return
}

// -----

// CHECK-LABEL: "test.case"
// CHECK:         sv.case casez %{{.*}} : i3
// CHECK-NEXT:    case b00z:
// CHECK:         sv.case %{{.*}} : i3
// CHECK-NEXT:    case b001:
// CHECK:         sv.case casex %{{.*}} : i3
// CHECK-NEXT:    case b01x:
// CHECK:         sv.case %{{.*}} : i3
// CHECK-NEXT:    case b01x:
// CHECK:         sv.case casez %{{.*}} : i3
// CHECK-NEXT:    case b0z1:
// CHECK:         sv.case casez %{{.*}} : !hw.enum<A, B>
"test.case"() : () -> ()
%s = "test.sel"() : () -> i3
%e = "test.sel"() : () -> !hw.enum<A, B>
sv.initial {
  sv.case casex %s : i3
  case b0z: {}
  case b1z: {}
  sv.case casex %s : i3
  case b01: {}
  default: {}
  sv.case casex %s : i3
  case b1x: {}
  sv.case casez %s : i3
  case b1x: {}
  case b00: {}
  sv.case casez %s : i3
  case bz1: {}
  sv.case casez %e : !hw.enum<A, B>
  case A: {}
}

// -----

// A loop that provably runs once is replaced by its body.
// CHECK-DAG:     %[[C0:.*]] = hw.constant 0 : i8
// CHECK-DAG:     %[[C1:.*]] = hw.constant 1 : i8
// CHECK-DAG:     %[[C2:.*]] = hw.constant 2 : i8
// CHECK-DAG:     %[[C3:.*]] = hw.constant 3 : i8
// CHECK-DAG:     %[[C127:.*]] = hw.constant 127 : i8
// CHECK-DAG:     %[[CM128:.*]] = hw.constant -128 : i8
// CHECK-DAG:     %[[C255:.*]] = hw.constant -1 : i8
// CHECK-LABEL: "test.for"
// CHECK-NEXT:    sv.initial {
// CHECK-NEXT:      "test.use"(%[[C0]]) : (i8) -> ()
// CHECK-NEXT:      "test.use"(%[[C3]]) : (i8) -> ()
// CHECK-NEXT:      sv.for %i = %[[C0]] to %[[C2]] step %[[C1]] : i8 {
// CHECK-NEXT:        "test.twice"
// CHECK-NEXT:      }
// CHECK-NEXT:      sv.for %i = %[[C255]] to %[[C0]] step %[[C1]] : i8 {
// CHECK-NEXT:        "test.wraps"
// CHECK-NEXT:      }
// CHECK-NEXT:      sv.for %i = %[[C127]] to %[[CM128]] step %[[C1]] : i8 {
// CHECK-NEXT:        "test.signed_wrap"
// CHECK-NEXT:      }
// CHECK-NEXT:      sv.for %i = %[[C0]] to %[[C0]] step %[[C0]] : i8 {
// CHECK-NEXT:        "test.zero_trip"
// CHECK-NEXT:      }
// CHECK-NEXT:    }
// CHECK:         sv.for %i = %arg0 to
// CHECK-NEXT:      "test.unknown"
"test.for"() : () -> ()
%c0 = hw.constant 0 : i8
%c1 = hw.constant 1 : i8
%c2 = hw.constant 2 : i8
%c3 = hw.constant 3 : i8
%c5 = hw.constant 5 : i8
%c127 = hw.constant 127 : i8
%cm128 = hw.constant -128 : i8
%c255 = hw.constant 255 : i8
sv.initial {
  sv.for %i = %c0 to %c1 step %c1 : i8 {
    "test.use"(%i) : (i8) -> ()
  }
  sv.for %i = %c3 to %c5 step %c2 : i8 {
    "test.use"(%i) : (i8) -> ()
  }
  sv.for %i = %c0 to %c2 step %c1 : i8 {
    "test.twice"(%i) : (i8) -> ()
  }
  // 255 + 1 wraps to 0: the loop never runs.
  sv.for %i = %c255 to %c0 step %c1 : i8 {
    "test.wraps"(%i) : (i8) -> ()
  }
  // 127 + 1 is -128, below 127 as a signed number.
  sv.for %i = %c127 to %cm128 step %c1 : i8 {
    "test.signed_wrap"(%i) : (i8) -> ()
  }
  sv.for %i = %c0 to %c0 step %c0 : i8 {
    "test.zero_trip"(%i) : (i8) -> ()
  }
}
func.func @for_unknown(%lb: i8) {
  %k1 = hw.constant 1 : i8
  sv.initial {
    sv.for %i = %lb to %k1 step %k1 : i8 {
      "test.unknown"(%i) : (i8) -> ()
    }
  }
  return
}
