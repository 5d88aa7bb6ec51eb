// RUN: vorel-opt %s | FileCheck %s

// A declaration's name is its result's name; it is written explicitly only
// when the printed result name cannot say it. Printing, parsing and printing
// again keeps every name.

// CHECK-LABEL: hw.module @Names
hw.module @Names() {
  // CHECK-NEXT: %w = sv.wire : !hw.inout<i8>
  %w = sv.wire : !hw.inout<i8>
  // A numbered result carries no name.
  // CHECK-NEXT: %0 = sv.wire name "" : !hw.inout<i8>
  %0 = sv.wire : !hw.inout<i8>
  // CHECK-NEXT: %1 = sv.wire name "" : !hw.inout<i8>
  %e = sv.wire name "" : !hw.inout<i8>
  // CHECK-NEXT: %a_b = sv.wire name "a b" : !hw.inout<i8>
  %ab = sv.wire name "a b" : !hw.inout<i8>
  // A duplicate is renamed by the printer, so its name is written.
  // CHECK-NEXT: %w_0 = sv.wire name "w" : !hw.inout<i8>
  %dup = sv.wire name "w" : !hw.inout<i8>
  // CHECK-NEXT: %w_1 = sv.wire : !hw.inout<i8>
  %w_1 = sv.wire : !hw.inout<i8>
  // CHECK-NEXT: %_22name22 = sv.wire name "\22name\22" : !hw.inout<i8>
  %q = sv.wire name "\"name\"" : !hw.inout<i8>
}
