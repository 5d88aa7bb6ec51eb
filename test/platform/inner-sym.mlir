// RUN: vorel-opt %s --split-input-file --verify-diagnostics | FileCheck %s

// Field IDs count the value itself (0) and then its fields depth first: an
// array of two structs of two fields has fields 0 to 6.
// CHECK-LABEL: hw.module @Fields
// CHECK: sv.wire sym [<@all,0,public>, <@last,6,private>]
hw.module @Fields() {
  %w = sv.wire sym [<@all,0,public>, <@last,6,private>] : !hw.inout<!hw.array<2x!hw.struct<a: i1, b: i2>>>
}

// -----

hw.module @TooFar() {
  // expected-error @+1 {{'sv.wire' op field id:'3' is greater than the maximum field id:'2'}}
  %w = sv.wire sym [<@a,0,public>, <@b,3,public>] : !hw.inout<!hw.array<2xi8>>
}
