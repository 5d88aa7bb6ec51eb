// RUN: vorel-opt %s --canonicalize | FileCheck %s

// Assertions and assumptions of a true condition and covers of a false one
// are vacuous and go; the rest stay.
// CHECK-LABEL: hw.module @immediate
hw.module @immediate(in %c : i1) {
  // CHECK-DAG: %[[TRUE:.+]] = hw.constant true
  // CHECK-DAG: %[[FALSE:.+]] = hw.constant false
  %true = hw.constant true
  %false = hw.constant false
  sv.initial {
    // CHECK-NOT:  sv.assert %[[TRUE]]
    // CHECK-NOT:  sv.assume %[[TRUE]]
    // CHECK-NOT:  sv.cover %[[FALSE]]
    // CHECK:      sv.assert %[[FALSE]], immediate
    // CHECK-NEXT: sv.assume %[[FALSE]], final
    // CHECK-NEXT: sv.cover %[[TRUE]], observed
    // CHECK-NEXT: sv.assert %c, immediate
    // CHECK-NEXT: sv.assume %c, immediate
    // CHECK-NEXT: sv.cover %c, immediate
    // CHECK-NEXT: }
    sv.assert %true, immediate label "gone" message "m"
    sv.assume %true, observed
    sv.cover %false, final
    sv.assert %false, immediate
    sv.assume %false, final
    sv.cover %true, observed
    sv.assert %c, immediate
    sv.assume %c, immediate
    sv.cover %c, immediate
  }
  hw.output
}

// The property decides; a constant clock plays no part.
// CHECK-LABEL: hw.module @concurrent
hw.module @concurrent(in %clk : i1, in %p : i1) {
  // CHECK-DAG: %[[TRUE:.+]] = hw.constant true
  // CHECK-DAG: %[[FALSE:.+]] = hw.constant false
  %true = hw.constant true
  %false = hw.constant false
  // CHECK-NOT:  sv.assert.concurrent posedge %clk, %[[TRUE]]
  // CHECK-NOT:  sv.assume.concurrent posedge %clk, %[[TRUE]]
  // CHECK-NOT:  sv.cover.concurrent posedge %clk, %[[FALSE]]
  // CHECK:      sv.assert.concurrent posedge %clk, %[[FALSE]]
  // CHECK-NEXT: sv.assume.concurrent negedge %clk, %[[FALSE]]
  // CHECK-NEXT: sv.cover.concurrent edge %clk, %[[TRUE]]
  // CHECK-NEXT: sv.assert.concurrent posedge %[[TRUE]], %p
  // CHECK-NEXT: sv.assume.concurrent posedge %[[FALSE]], %p
  // CHECK-NEXT: sv.cover.concurrent posedge %[[FALSE]], %p
  sv.assert.concurrent posedge %clk, %true
  sv.assume.concurrent posedge %clk, %true message "m"
  sv.cover.concurrent posedge %clk, %false
  sv.assert.concurrent posedge %clk, %false
  sv.assume.concurrent negedge %clk, %false
  sv.cover.concurrent edge %clk, %true
  sv.assert.concurrent posedge %true, %p
  sv.assume.concurrent posedge %false, %p
  sv.cover.concurrent posedge %false, %p
  hw.output
}

// Property statements are never changed, whatever their property.
// CHECK-LABEL: hw.module @property
hw.module @property(in %clk : i1) {
  // CHECK-DAG: %[[TRUE:.+]] = hw.constant true
  // CHECK-DAG: %[[FALSE:.+]] = hw.constant false
  %true = hw.constant true
  %false = hw.constant false
  // CHECK:      sv.assert_property %[[TRUE]] : i1
  // CHECK-NEXT: sv.assume_property %[[TRUE]] on posedge %clk : i1
  // CHECK-NEXT: sv.cover_property %[[FALSE]] : i1
  sv.assert_property %true : i1
  sv.assume_property %true on posedge %clk : i1
  sv.cover_property %false : i1
  hw.output
}
