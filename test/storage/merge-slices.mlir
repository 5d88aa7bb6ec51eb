// RUN: vorel-opt %s --split-input-file --canonicalize="test-convergence" --allow-unregistered-dialect --mlir-print-debuginfo | FileCheck %s

// Runs of procedural assignments that copy consecutive pieces of one array
// to consecutive pieces of another fuse into one assignment.

// CHECK-LABEL: hw.module @two_elements
// CHECK:      %[[C0:.*]] = hw.constant 0 : i2
// CHECK:      sv.initial {
// CHECK-NEXT:   %[[D:.*]] = sv.indexed_part_select_inout %dst[%[[C0]] : 2] : !hw.inout<!hw.array<4xi8>>, i2 loc(#[[FIRST:loc[0-9]*]])
// CHECK-NEXT:   %[[S:.*]] = hw.array_slice %src[%[[C0]]] : (!hw.array<4xi8>) -> !hw.array<2xi8> loc(#[[FIRST]])
// CHECK-NEXT:   sv.passign %[[D]], %[[S]] : !hw.array<2xi8> loc(#[[FUSED:loc[0-9]*]])
// CHECK-NEXT: }
// CHECK:      #[[FIRST]] = loc("first")
// CHECK:      #[[FUSED]] = loc(fused[#[[FIRST]], #{{loc[0-9]*}}])
hw.module @two_elements(in %src : !hw.array<4xi8>) {
  %dst = sv.reg : !hw.inout<!hw.array<4xi8>>
  %c0 = hw.constant 0 : i2
  %c1 = hw.constant 1 : i2
  %d0 = sv.array_index_inout %dst[%c0] : !hw.inout<!hw.array<4xi8>>, i2
  %s0 = hw.array_get %src[%c0] : !hw.array<4xi8>, i2
  %d1 = sv.array_index_inout %dst[%c1] : !hw.inout<!hw.array<4xi8>>, i2
  %s1 = hw.array_get %src[%c1] : !hw.array<4xi8>, i2
  sv.initial {
    sv.passign %d0, %s0 : i8 loc("first")
    sv.passign %d1, %s1 : i8 loc("second")
  }
  hw.output
}

// -----

// Three in one run; a fourth that does not continue it stays.
// CHECK-LABEL: hw.module @three_then_gap
// CHECK:      %[[C0:.*]] = hw.constant 0 : i3
// CHECK:      sv.initial {
// CHECK-NEXT:   %[[D5:.*]] = sv.array_index_inout %dst
// CHECK-NEXT:   %[[S5:.*]] = hw.array_get %src
// CHECK-NEXT:   %[[D:.*]] = sv.indexed_part_select_inout %dst[%[[C0]] : 3]
// CHECK-NEXT:   %[[S:.*]] = hw.array_slice %src[%[[C0]]] : (!hw.array<8xi8>) -> !hw.array<3xi8>
// CHECK-NEXT:   sv.bpassign %[[D]], %[[S]] : !hw.array<3xi8>
// CHECK-NEXT:   sv.bpassign %[[D5]], %[[S5]] : i8
// CHECK-NEXT: }
hw.module @three_then_gap(in %src : !hw.array<8xi8>) {
  %dst = sv.reg : !hw.inout<!hw.array<8xi8>>
  %c0 = hw.constant 0 : i3
  %c1 = hw.constant 1 : i3
  %c2 = hw.constant 2 : i3
  %c5 = hw.constant 5 : i3
  sv.initial {
    %d0 = sv.array_index_inout %dst[%c0] : !hw.inout<!hw.array<8xi8>>, i3
    %s0 = hw.array_get %src[%c0] : !hw.array<8xi8>, i3
    %d1 = sv.array_index_inout %dst[%c1] : !hw.inout<!hw.array<8xi8>>, i3
    %s1 = hw.array_get %src[%c1] : !hw.array<8xi8>, i3
    %d2 = sv.array_index_inout %dst[%c2] : !hw.inout<!hw.array<8xi8>>, i3
    %s2 = hw.array_get %src[%c2] : !hw.array<8xi8>, i3
    %d5 = sv.array_index_inout %dst[%c5] : !hw.inout<!hw.array<8xi8>>, i3
    %s5 = hw.array_get %src[%c5] : !hw.array<8xi8>, i3
    sv.bpassign %d0, %s0 : i8
    sv.bpassign %d1, %s1 : i8
    sv.bpassign %d2, %s2 : i8
    sv.bpassign %d5, %s5 : i8
  }
  hw.output
}

// -----

// A part select followed by an element extends from the part select's base.
// CHECK-LABEL: hw.module @part_select_then_element
// CHECK:      %[[C4:.*]] = hw.constant -4 : i3
// CHECK:      sv.initial {
// CHECK-NEXT:   %[[D:.*]] = sv.indexed_part_select_inout %dst[%[[C4]] : 3]
// CHECK-NEXT:   %[[S:.*]] = hw.array_slice %src[%[[C4]]] : (!hw.array<8xi8>) -> !hw.array<3xi8>
// CHECK-NEXT:   sv.passign %[[D]], %[[S]] : !hw.array<3xi8>
// CHECK-NEXT: }
hw.module @part_select_then_element(in %src : !hw.array<8xi8>) {
  %dst = sv.reg : !hw.inout<!hw.array<8xi8>>
  %c4 = hw.constant 4 : i3
  %c6 = hw.constant 6 : i3
  sv.initial {
    %d4 = sv.indexed_part_select_inout %dst[%c4 : 2] : !hw.inout<!hw.array<8xi8>>, i3
    %s4 = hw.array_slice %src[%c4] : (!hw.array<8xi8>) -> !hw.array<2xi8>
    %d6 = sv.array_index_inout %dst[%c6] : !hw.inout<!hw.array<8xi8>>, i3
    %s6 = hw.array_get %src[%c6] : !hw.array<8xi8>, i3
    sv.passign %d4, %s4 : !hw.array<2xi8>
    sv.passign %d6, %s6 : i8
  }
  hw.output
}

// -----

// A part select that runs downwards is no slice.
// CHECK-LABEL: hw.module @decrement
hw.module @decrement(in %src : !hw.array<4xi8>) {
  %dst = sv.reg : !hw.inout<!hw.array<4xi8>>
  %c0 = hw.constant 0 : i2
  %c2 = hw.constant 2 : i2
  %d0 = sv.indexed_part_select_inout %dst[%c0 decrement : 2] : !hw.inout<!hw.array<4xi8>>, i2
  %s0 = hw.array_slice %src[%c0] : (!hw.array<4xi8>) -> !hw.array<2xi8>
  %d2 = sv.array_index_inout %dst[%c2] : !hw.inout<!hw.array<4xi8>>, i2
  %s2 = hw.array_get %src[%c2] : !hw.array<4xi8>, i2
  // CHECK:      sv.initial {
  // CHECK-NEXT:   sv.passign %{{.*}}, %{{.*}} : !hw.array<2xi8>
  // CHECK-NEXT:   sv.passign %{{.*}}, %{{.*}} : i8
  // CHECK-NEXT: }
  sv.initial {
    sv.passign %d0, %s0 : !hw.array<2xi8>
    sv.passign %d2, %s2 : i8
  }
  hw.output
}

// -----

// Runs whose merged assignment could not be built, or would not verify,
// are declined and leave valid IR: bits of an integer written from array
// elements, an unpacked or an aliased destination array, a source index too
// wide for a slice, a range leaving the arrays.
// CHECK-LABEL: hw.module @unbuildable
hw.module @unbuildable(in %src : !hw.array<4xi8>, in %src3 : !hw.array<3xi8>) {
  %int = sv.reg : !hw.inout<i16>
  %u = sv.reg : !hw.inout<!hw.uarray<4xi8>>
  %al = sv.reg : !hw.inout<!hw.alias<"a", !hw.array<4xi8>>>
  %dst = sv.reg : !hw.inout<!hw.array<4xi8>>
  %dst3 = sv.reg : !hw.inout<!hw.array<3xi8>>
  %b0 = hw.constant 0 : i4
  %b8 = hw.constant 8 : i4
  %c0 = hw.constant 0 : i2
  %c1 = hw.constant 1 : i2
  %c2 = hw.constant 2 : i2
  %c3 = hw.constant 3 : i2
  %w0 = hw.constant 0 : i8
  %w1 = hw.constant 1 : i8
  %s0 = hw.array_get %src[%c0] : !hw.array<4xi8>, i2
  %s1 = hw.array_get %src[%c1] : !hw.array<4xi8>, i2
  // CHECK-NOT: hw.array_slice
  // CHECK-COUNT-10: sv.passign %{{.*}}, %{{.*}} : i8
  // CHECK-NOT: hw.array_slice
  sv.initial {
    %i0 = sv.indexed_part_select_inout %int[%b0 : 8] : !hw.inout<i16>, i4
    %i8 = sv.indexed_part_select_inout %int[%b8 : 8] : !hw.inout<i16>, i4
    sv.passign %i0, %s0 : i8
    sv.passign %i8, %s1 : i8
  }
  sv.initial {
    %u0 = sv.array_index_inout %u[%c0] : !hw.inout<!hw.uarray<4xi8>>, i2
    %u1 = sv.array_index_inout %u[%c1] : !hw.inout<!hw.uarray<4xi8>>, i2
    sv.passign %u0, %s0 : i8
    sv.passign %u1, %s1 : i8
  }
  sv.initial {
    %a0 = sv.array_index_inout %al[%c0] : !hw.inout<!hw.alias<"a", !hw.array<4xi8>>>, i2
    %a1 = sv.array_index_inout %al[%c1] : !hw.inout<!hw.alias<"a", !hw.array<4xi8>>>, i2
    sv.passign %a0, %s0 : i8
    sv.passign %a1, %s1 : i8
  }
  sv.initial {
    %d0 = sv.array_index_inout %dst[%c0] : !hw.inout<!hw.array<4xi8>>, i2
    %d1 = sv.array_index_inout %dst[%c1] : !hw.inout<!hw.array<4xi8>>, i2
    %v0 = hw.array_get %src[%w0] : !hw.array<4xi8>, i8
    %v1 = hw.array_get %src[%w1] : !hw.array<4xi8>, i8
    sv.passign %d0, %v0 : i8
    sv.passign %d1, %v1 : i8
  }
  sv.initial {
    %d2 = sv.array_index_inout %dst3[%c2] : !hw.inout<!hw.array<3xi8>>, i2
    %d3 = sv.array_index_inout %dst3[%c3] : !hw.inout<!hw.array<3xi8>>, i2
    %r2 = hw.array_get %src3[%c2] : !hw.array<3xi8>, i2
    %r3 = hw.array_get %src3[%c3] : !hw.array<3xi8>, i2
    sv.passign %d2, %r2 : i8
    sv.passign %d3, %r3 : i8
  }
  hw.output
}

// -----

// Destination elements that are arrays, written from slices of the source:
// the pieces count different units, so the run is declined.
// CHECK-LABEL: hw.module @different_units
hw.module @different_units(in %src : !hw.array<4xi2>) {
  %nest = sv.reg : !hw.inout<!hw.array<2x!hw.array<2xi2>>>
  %c0 = hw.constant 0 : i2
  %c2 = hw.constant 2 : i2
  %n0 = hw.constant 0 : i1
  %n1 = hw.constant 1 : i1
  // CHECK:      sv.initial {
  // CHECK-NEXT:   sv.passign %{{.*}}, %{{.*}} : !hw.array<2xi2>
  // CHECK-NEXT:   sv.passign %{{.*}}, %{{.*}} : !hw.array<2xi2>
  // CHECK-NEXT: }
  %m0 = sv.array_index_inout %nest[%n0] : !hw.inout<!hw.array<2x!hw.array<2xi2>>>, i1
  %m1 = sv.array_index_inout %nest[%n1] : !hw.inout<!hw.array<2x!hw.array<2xi2>>>, i1
  %t0 = hw.array_slice %src[%c0] : (!hw.array<4xi2>) -> !hw.array<2xi2>
  %t2 = hw.array_slice %src[%c2] : (!hw.array<4xi2>) -> !hw.array<2xi2>
  sv.initial {
    sv.passign %m0, %t0 : !hw.array<2xi2>
    sv.passign %m1, %t2 : !hw.array<2xi2>
  }
  hw.output
}
