// RUN: vorel-opt %s --allow-unregistered-dialect | FileCheck %s
// RUN: vorel-opt %s --allow-unregistered-dialect --canonicalize | FileCheck %s --check-prefix=CANON

// CHECK-LABEL: hw.module @Ports<N: i32 = 4, W: i8>(in %a : i1, out y : i8, inout %b : i4, in %not_an_id "not an id" : !hw.array<4xi8> {sv.attributes = []}, out "z z" : !hw.struct<a: i1, b: i8>)
// CHECK-SAME: attributes {comment = "kept"}
hw.module @Ports<N: i32 = 4, W: i8>(in %a : i1, out y : i8, inout %b : i4,
                                    in %arr "not an id" : !hw.array<4xi8> {sv.attributes = []},
                                    out "z z" : !hw.struct<a: i1, b: i8>)
    attributes {comment = "kept"} {
  // CHECK: %[[C:.+]] = hw.constant 5 : i8
  // CHECK: hw.constant true
  // CHECK: hw.constant -1 : i2
  // CHECK: hw.array_get %not_an_id[%{{.+}}] : !hw.array<4xi8>, i2
  // CHECK: hw.array_slice %not_an_id[%{{.+}}] : (!hw.array<4xi8>) -> !hw.array<2xi8>
  // CHECK: hw.output %{{.+}}, %{{.+}} : i8, !hw.struct<a: i1, b: i8>
  %c = hw.constant 5 : i8
  %t = hw.constant true
  %i = hw.constant 3 : i2
  %e = hw.array_get %arr[%i] : !hw.array<4xi8>, i2
  %s = hw.array_slice %arr[%i] : (!hw.array<4xi8>) -> !hw.array<2xi8>
  %u = "test.struct"() : () -> !hw.struct<a: i1, b: i8>
  hw.output %e, %u : i8, !hw.struct<a: i1, b: i8>
}

// A body uses its ports by the names of the port list; the region is a graph
// region, so a value may be used before it is defined.
// CHECK-LABEL: hw.module private @Graph(in %x : i1, out o : i1)
// CHECK-NEXT: %[[W:.+]] = comb.xor %[[V:.+]], %x : i1
// CHECK-NEXT: %[[V]] = comb.xor %x, %x : i1
// CHECK-NEXT: hw.output %[[W]] : i1
hw.module private @Graph(in %x : i1, out o : i1) {
  %w = comb.xor %v, %x : i1
  %v = comb.xor %x, %x : i1
  hw.output %w : i1
}

// CHECK-LABEL: hw.module @Empty()
// CHECK-NEXT: hw.output
hw.module @Empty() {}

// Constants fold into xor, and x ^ x is zero.
// CANON-LABEL: hw.module @Fold
// CANON-DAG: %[[ZERO:.+]] = hw.constant false
// CANON-DAG: %[[SIX:.+]] = hw.constant 6 : i4
// CANON: hw.output %[[SIX]], %[[ZERO]] : i4, i1
hw.module @Fold(in %x : i1, out a : i4, out b : i1) {
  %c5 = hw.constant 5 : i4
  %c3 = hw.constant 3 : i4
  %a = comb.xor %c5, %c3 : i4
  %b = comb.xor bin %x, %x : i1
  hw.output %a, %b : i4, i1
}
