// RUN: vorel-opt %s --canonicalize="test-convergence" --allow-unregistered-dialect | FileCheck %s

// A part select that spans its whole input is its input, whatever its base
// and direction; any other part select stays.

// CHECK-LABEL: hw.module @fold_part_select
hw.module @fold_part_select(in %b : i4, in %i : i2) {
  %w = sv.wire sym @w : !hw.inout<i16>
  %a = sv.wire sym @a : !hw.inout<!hw.array<4xi8>>
  // CHECK-NEXT: %w = sv.wire
  // CHECK-NEXT: %a = sv.wire
  // CHECK-NEXT: "test.use"(%w, %w, %a)
  %p0 = sv.indexed_part_select_inout %w[%b : 16] : !hw.inout<i16>, i4
  %p1 = sv.indexed_part_select_inout %w[%b decrement : 16] : !hw.inout<i16>, i4
  %p2 = sv.indexed_part_select_inout %a[%i : 4] : !hw.inout<!hw.array<4xi8>>, i2
  "test.use"(%p0, %p1, %p2) : (!hw.inout<i16>, !hw.inout<i16>, !hw.inout<!hw.array<4xi8>>) -> ()
  // CHECK-NEXT: %[[P:.*]] = sv.indexed_part_select_inout %w[%b : 15]
  // CHECK-NEXT: %[[Q:.*]] = sv.indexed_part_select_inout %a[%i : 3]
  // CHECK-NEXT: "test.use"(%[[P]], %[[Q]])
  %p3 = sv.indexed_part_select_inout %w[%b : 15] : !hw.inout<i16>, i4
  %p4 = sv.indexed_part_select_inout %a[%i : 3] : !hw.inout<!hw.array<4xi8>>, i2
  "test.use"(%p3, %p4) : (!hw.inout<i15>, !hw.inout<!hw.array<3xi8>>) -> ()
  hw.output
}
