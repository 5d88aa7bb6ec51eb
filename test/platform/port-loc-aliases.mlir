// RUN: vorel-opt %s --mlir-print-debuginfo | FileCheck %s

// Locations of ports that are block arguments may name aliases defined
// further on, as MLIR's own block arguments may; so may those kept in an
// attribute when the alias comes first.
#r = loc("r.sv":2:2)
#d = loc("d.sv":5:5)

// CHECK-DAG: #[[A:.+]] = loc("a.sv":1:1)
// CHECK-DAG: #[[R:.+]] = loc("r.sv":2:2)
// CHECK-DAG: #[[X:.+]] = loc("x.sv":3:3)
// CHECK-DAG: #[[D:.+]] = loc("d.sv":5:5)
// CHECK: hw.module @M(in %a : i1 loc(#[[A]]), out r : i1 loc(#[[R]]))
hw.module @M(in %a : i1 loc(#a), out r : i1 loc(#r)) {
  hw.output %a : i1
}
// CHECK: sv.func @def(in %x : i1 loc(#[[X]]))
sv.func @def(in %x : i1 loc(#x)) {
  sv.return
}
// CHECK: sv.func private @decl(in %x : i1 loc(#[[D]]))
sv.func private @decl(in %x : i1 loc(#d))
#a = loc("a.sv":1:1)
#x = loc("x.sv":3:3)
