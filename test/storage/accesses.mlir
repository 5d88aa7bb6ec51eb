// RUN: vorel-opt %s --allow-unregistered-dialect | FileCheck %s

// Inout accesses and aliases: syntax and the types the accesses infer.

// CHECK-LABEL: hw.module @accesses
hw.module @accesses(in %i : i2, in %b : i4) {
  %w1 = sv.wire : !hw.inout<i1>
  %w16 = sv.wire : !hw.inout<i16>
  %ws = sv.wire : !hw.inout<si16>
  %arr = sv.wire : !hw.inout<!hw.array<4xi8>>
  %uarr = sv.wire : !hw.inout<!hw.uarray<4xi8>>
  %aarr = sv.wire : !hw.inout<!hw.alias<"a", !hw.array<4xi8>>>
  %st = sv.wire : !hw.inout<!hw.struct<valid: i1, data: !hw.alias<"d", i8>>>
  %ast = sv.wire : !hw.inout<!hw.alias<"s", !hw.struct<valid: i1>>>

  // CHECK: %{{.*}} = sv.read_inout %w1 : !hw.inout<i1>
  %r1 = sv.read_inout %w1 : !hw.inout<i1>
  "test.use"(%r1) : (i1) -> ()
  // CHECK: %{{.*}} = sv.read_inout %arr {a} : !hw.inout<!hw.array<4xi8>>
  %ra = sv.read_inout %arr {a} : !hw.inout<!hw.array<4xi8>>
  "test.use"(%ra) : (!hw.array<4xi8>) -> ()

  // Packed, unpacked and aliased arrays give the inout of their element.
  // CHECK: %{{.*}} = sv.array_index_inout %arr[%i] : !hw.inout<!hw.array<4xi8>>, i2
  %e0 = sv.array_index_inout %arr[%i] : !hw.inout<!hw.array<4xi8>>, i2
  "test.use"(%e0) : (!hw.inout<i8>) -> ()
  // CHECK: %{{.*}} = sv.array_index_inout %uarr[%i] : !hw.inout<!hw.uarray<4xi8>>, i2
  %e1 = sv.array_index_inout %uarr[%i] : !hw.inout<!hw.uarray<4xi8>>, i2
  "test.use"(%e1) : (!hw.inout<i8>) -> ()
  // CHECK: %{{.*}} = sv.array_index_inout %aarr[%i] : !hw.inout<!hw.alias<"a", !hw.array<4xi8>>>, i2
  %e2 = sv.array_index_inout %aarr[%i] : !hw.inout<!hw.alias<"a", !hw.array<4xi8>>>, i2
  "test.use"(%e2) : (!hw.inout<i8>) -> ()

  // Bits of integers (signless results, whatever the input's signedness)
  // and elements of packed arrays.
  // CHECK: %{{.*}} = sv.indexed_part_select_inout %w16[%b : 8] : !hw.inout<i16>, i4
  %p0 = sv.indexed_part_select_inout %w16[%b : 8] : !hw.inout<i16>, i4
  "test.use"(%p0) : (!hw.inout<i8>) -> ()
  // CHECK: %{{.*}} = sv.indexed_part_select_inout %ws[%b decrement : 8] : !hw.inout<si16>, i4
  %p1 = sv.indexed_part_select_inout %ws[%b decrement : 8] : !hw.inout<si16>, i4
  "test.use"(%p1) : (!hw.inout<i8>) -> ()
  // CHECK: %{{.*}} = sv.indexed_part_select_inout %arr[%i : 2] : !hw.inout<!hw.array<4xi8>>, i2
  %p2 = sv.indexed_part_select_inout %arr[%i : 2] : !hw.inout<!hw.array<4xi8>>, i2
  "test.use"(%p2) : (!hw.inout<!hw.array<2xi8>>) -> ()
  // Widths are unsigned 32-bit numbers, printed so from 2^31 on as well.
  %huge = sv.wire : !hw.inout<!hw.array<4294967295xi1>>
  // CHECK: %{{.*}} = sv.indexed_part_select_inout %huge[%b : 4294967295] : !hw.inout<!hw.array<4294967295xi1>>, i4
  %p3 = sv.indexed_part_select_inout %huge[%b : 4294967295] : !hw.inout<!hw.array<4294967295xi1>>, i4
  "test.use"(%p3) : (!hw.inout<!hw.array<4294967295xi1>>) -> ()

  // Fields keep their type exactly, aliases included; the struct itself may
  // be an alias.
  // CHECK: %{{.*}} = sv.struct_field_inout %st["data"] : !hw.inout<!hw.struct<valid: i1, data: !hw.alias<"d", i8>>>
  %f0 = sv.struct_field_inout %st["data"] : !hw.inout<!hw.struct<valid: i1, data: !hw.alias<"d", i8>>>
  "test.use"(%f0) : (!hw.inout<!hw.alias<"d", i8>>) -> ()
  // CHECK: %{{.*}} = sv.struct_field_inout %ast["valid"] : !hw.inout<!hw.alias<"s", !hw.struct<valid: i1>>>
  %f1 = sv.struct_field_inout %ast["valid"] : !hw.inout<!hw.alias<"s", !hw.struct<valid: i1>>>
  "test.use"(%f1) : (!hw.inout<i1>) -> ()

  // CHECK: sv.alias %w16, %w16, %w16 : !hw.inout<i16>, !hw.inout<i16>, !hw.inout<i16>
  sv.alias %w16, %w16, %w16 : !hw.inout<i16>, !hw.inout<i16>, !hw.inout<i16>
  // Aliased inouts are inouts for the alias check.
  %wal = sv.wire : !hw.alias<"t", !hw.inout<i16>>
  // CHECK: sv.alias %w16, %wal : !hw.inout<i16>, !hw.alias<"t", !hw.inout<i16>>
  sv.alias %w16, %wal : !hw.inout<i16>, !hw.alias<"t", !hw.inout<i16>>
  hw.output
}
