// RUN: vorel-opt %s --allow-unregistered-dialect --split-input-file --verify-diagnostics | FileCheck %s

// A procedural statement passes directly in a procedural region; a
// non-procedural one passes in a module body and in a non-procedural region.
// CHECK-LABEL: hw.module @Placed
// CHECK: sv.initial
// CHECK-NEXT: sv.write "x"
// CHECK: sv.ifdef @FOO
// CHECK-NEXT: sv.wire
sv.macro.decl @FOO
hw.module @Placed() {
  sv.initial {
    sv.write "x"
  }
  sv.ifdef @FOO {
    %w = sv.wire : !hw.inout<i1>
  }
}

// -----

hw.module @InModule() {
  // expected-error @+1 {{'sv.write' op must be within a procedural region}}
  sv.write "x"
}

// -----

// expected-error @+1 {{'sv.write' op must be within a procedural region}}
sv.write "x"

// -----

// Only the direct parent counts: an operation without a marker in between
// makes the region not procedural.
hw.module @Wrapped() {
  sv.initial {
    "test.wrap"() ({
      // expected-error @+1 {{'sv.write' op must be within a procedural region}}
      sv.write "x"
    }) : () -> ()
  }
}

// -----

hw.module @WireInInitial() {
  sv.initial {
    // expected-error @+1 {{'sv.wire' op must not be within a procedural region}}
    %w = sv.wire : !hw.inout<i1>
  }
}
