// RUN: vorel-opt %s --allow-unregistered-dialect | FileCheck %s

// The six assignment statements: only the source type is written.

// CHECK-LABEL: hw.module @assignments
hw.module @assignments(in %v : i8, inout %port : i8) {
  %w = sv.wire : !hw.inout<i8>
  %r = sv.reg : !hw.inout<i8>
  %l = sv.logic : !hw.inout<i8>
  %arr = sv.wire : !hw.inout<!hw.array<2xi8>>
  %c0 = hw.constant 0 : i1
  // CHECK: sv.assign %w, %v : i8
  sv.assign %w, %v : i8
  // CHECK: sv.assign %w, %v {sv.attributes = [#sv.attribute<"keep">]} : i8
  sv.assign %w, %v {sv.attributes = [#sv.attribute<"keep">]} : i8
  // CHECK: sv.initial {
  sv.initial {
    // CHECK-NEXT: sv.bpassign %r, %v : i8
    sv.bpassign %r, %v : i8
    // CHECK-NEXT: sv.passign %l, %v {a} : i8
    sv.passign %l, %v {a} : i8
    // A port of inout type is not a net declaration.
    // CHECK-NEXT: sv.passign %port, %v : i8
    sv.passign %port, %v : i8
    // Force and deposit may write nets.
    // CHECK-NEXT: sv.force %w, %v : i8
    sv.force %w, %v : i8
    // CHECK-NEXT: sv.nonstandard.deposit %w, %v : i8
    sv.nonstandard.deposit %w, %v : i8
    // CHECK-NEXT: sv.release %w : !hw.inout<i8>
    sv.release %w : !hw.inout<i8>
    // Only the direct destination is looked at: an element of a net passes.
    %e = sv.array_index_inout %arr[%c0] : !hw.inout<!hw.array<2xi8>>, i1
    // CHECK-NEXT: sv.array_index_inout
    // CHECK-NEXT: sv.bpassign %{{.*}}, %v : i8
    sv.bpassign %e, %v : i8
  }
  hw.output
}
