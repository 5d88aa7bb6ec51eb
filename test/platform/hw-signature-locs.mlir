// RUN: vorel-opt %s --mlir-print-debuginfo | vorel-opt --mlir-print-debuginfo | FileCheck %s

// Port attributes and locations survive printing and parsing, for inputs
// (block arguments) and outputs (`result_locs`) alike; unknown locations are
// not written.
// CHECK: #[[A:.+]] = loc("a.sv":1:2)
// CHECK: #[[Y:.+]] = loc("y.sv":3:4)
// CHECK: hw.module @Locs(in %a : i1 {k = 1 : i32} loc(#[[A]]), out y : i1 {sv.attributes = []} loc(#[[Y]]), inout %b : i2, out z : i1)
hw.module @Locs(in %a : i1 {k = 1 : i32} loc("a.sv":1:2),
                out y : i1 {sv.attributes = []} loc("y.sv":3:4),
                inout %b : i2 loc(unknown), out z : i1) {
  hw.output %a, %a : i1, i1
}
