// RUN: vorel-opt %s -split-input-file -verify-diagnostics | FileCheck %s

// A module of many parameters: each reference finds its own, the first of
// a repeated name counts, and a miss or a wrong type is reported as for a
// short list.

// CHECK-LABEL: hw.module @M
hw.module @M<P0: i32, P1: i32, P2: i32, P3: i32, P4: i32, P5: i32, P6: i32, P7: i32, P8: i32, P9: i32, P10: i32, P11: i32, P12: i32, P13: i32, P14: i32, P15: i32, P16: i32, P17: i32, P18: i32, P19: i32, D: i8, D: i32>() {
  // CHECK: sv.localparam {value = #hw.param.ref<"P0"> : i32} : i32
  %p0 = sv.localparam {value = #hw.param.ref<"P0"> : i32} : i32
  // CHECK: sv.localparam {value = #hw.param.ref<"P19"> : i32} : i32
  %p19 = sv.localparam {value = #hw.param.ref<"P19"> : i32} : i32
  // CHECK: sv.localparam {value = #hw.param.ref<"D"> : i8} : i8
  %d = sv.localparam {value = #hw.param.ref<"D"> : i8} : i8
  hw.output
}

// -----

hw.module @M<P0: i32, P1: i32, P2: i32, P3: i32, P4: i32, P5: i32, P6: i32, P7: i32, P8: i32, P9: i32, P10: i32, P11: i32, P12: i32, P13: i32, P14: i32, P15: i32, P16: i32, P17: i32, P18: i32, P19: i32, D: i8, D: i32>() {
  // expected-error @+1 {{'sv.localparam' op parameter "D" used with type 'i32'; should have type 'i8'}}
  %d = sv.localparam {value = #hw.param.ref<"D"> : i32} : i32
  hw.output
}

// -----

sv.macro.decl @A
hw.module @M<P0: i32, P1: i32, P2: i32, P3: i32, P4: i32, P5: i32, P6: i32, P7: i32, P8: i32, P9: i32, P10: i32, P11: i32, P12: i32, P13: i32, P14: i32, P15: i32, P16: i32, P17: i32, P18: i32, P19: i32>() {
  sv.ifdef @A {
    // expected-error @+1 {{'sv.localparam' op use of unknown parameter "P20"}}
    %p20 = sv.localparam {value = #hw.param.ref<"P20"> : i32} : i32
  }
  hw.output
}
