// RUN: vorel-opt %s --allow-unregistered-dialect | FileCheck %s
// RUN: vorel-opt %s --allow-unregistered-dialect | vorel-opt --allow-unregistered-dialect | FileCheck %s

sv.macro.decl @SIM
sv.macro.decl @FPGA

%clk, %rst, %en = "test.source"() : () -> (i1, i1, i1)
%sel, %a = "test.source"() : () -> (i3, i3)
%r = sv.reg : !hw.inout<i3>

// CHECK-LABEL: sv.ifdef @SIM {
// CHECK-NEXT:    "test.op"() : () -> ()
// CHECK-NEXT:  } else {
// CHECK-NEXT:    sv.ifdef @FPGA {
// CHECK-NEXT:    }
// CHECK-NEXT:  }
sv.ifdef @SIM {
  "test.op"() : () -> ()
} else {
  sv.ifdef @FPGA {}
}

// An empty else-block is kept and printed; the graph region allows a use
// before its definition.
// CHECK:       sv.ifdef @FPGA {
// CHECK-NEXT:    "test.use"(%[[LATE:.*]]) : (i1) -> ()
// CHECK-NEXT:    %[[LATE]] = "test.late"() : () -> i1
// CHECK-NEXT:  } else {
// CHECK-NEXT:  } {note = "kept"}
sv.ifdef @FPGA {
  "test.use"(%late) : (i1) -> ()
  %late = "test.late"() : () -> i1
} else {} {note = "kept"}

// The full attribute form reads as the stripped one.
// CHECK:       sv.ifdef @SIM {
// CHECK-NEXT:    "test.full"
sv.ifdef #sv<macro.ident @SIM> {
  "test.full"() : () -> ()
}

// CHECK:       sv.always posedge %{{.*}}, negedge %{{.*}}, edge %{{.*}} {
// CHECK-NEXT:    sv.if %{{.*}} {
// CHECK-NEXT:      sv.passign %{{.*}}, %{{.*}} : i3
// CHECK-NEXT:    } else {
// CHECK-NEXT:      sv.ifdef.procedural @SIM {
// CHECK-NEXT:      } else {
// CHECK-NEXT:        "test.op"() : () -> ()
// CHECK-NEXT:      }
// CHECK-NEXT:    } {sv.attributes = [#sv.attribute<"full_case">]}
// CHECK-NEXT:  }
sv.always posedge %clk, negedge %rst, edge %en {
  sv.if %en {
    sv.passign %r, %a : i3
  } else {
    sv.ifdef.procedural @SIM {
    } else {
      "test.op"() : () -> ()
    }
  } {sv.attributes = [#sv.attribute<"full_case">]}
}

// An event list may be empty: two blanks before the body.
// CHECK:       sv.always  {
// CHECK-NEXT:  } {note = 1 : i32}
sv.always {} {note = 1 : i32}

// CHECK:       sv.alwaysff(posedge %{{.*}}) {
// CHECK-NEXT:    "test.op"() : () -> ()
// CHECK-NEXT:  }
// CHECK-NOT:   (noreset
sv.alwaysff(posedge %clk) {
  "test.op"() : () -> ()
}

// Enumeration values may be written as strings.
// CHECK:       sv.alwaysff(negedge %{{.*}}) {
// CHECK-NEXT:  }(syncreset : negedge %{{.*}}) {
// CHECK-NEXT:    "test.reset"() : () -> ()
// CHECK-NEXT:  }
sv.alwaysff("negedge" %clk) {
}(syncreset : "negedge" %rst) {
  "test.reset"() : () -> ()
}

// A reset clause without a reset value keeps the blank before ")".
// CHECK:       sv.alwaysff(edge %{{.*}}) {
// CHECK-NEXT:  }(asyncreset : posedge ) {
// CHECK-NEXT:  }
sv.alwaysff(edge %clk) {} (asyncreset : posedge ) {}

// CHECK:       sv.alwayscomb {
// CHECK-NEXT:    "test.op"() : () -> ()
// CHECK-NEXT:  }
// CHECK-NEXT:  sv.initial {
// CHECK-NEXT:  } {note}
// CHECK-NEXT:  sv.ordered {
// CHECK-NEXT:    sv.ifdef @SIM {
sv.alwayscomb {
  "test.op"() : () -> ()
}
sv.initial {} {note}
sv.ordered {
  sv.ifdef @SIM {
    "test.op"() : () -> ()
  }
}
