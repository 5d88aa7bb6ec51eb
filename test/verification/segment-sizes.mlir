// The operand group sizes of the property forms survive the dictionary
// form and both bytecode encodings: dense up to version 5, sparse from 6.
// RUN: vorel-opt %s --mlir-print-op-generic | FileCheck %s
// RUN: vorel-opt %s --emit-bytecode --emit-bytecode-version=5 | vorel-opt --mlir-print-op-generic | FileCheck %s
// RUN: vorel-opt %s --emit-bytecode --emit-bytecode-version=6 | vorel-opt --mlir-print-op-generic | FileCheck %s

// CHECK-LABEL: "segment_sizes"
hw.module @segment_sizes(in %p : i1, in %clk : i1, in %rst : i1) {
  // CHECK: "sv.assert_property"(%{{.+}}, %{{.+}}, %{{.+}}) <{event = 1 : i32, label = "l", operandSegmentSizes = array<i32: 1, 1, 1>}> : (i1, i1, i1) -> ()
  sv.assert_property %p on negedge %clk disable_iff %rst label "l" : i1

  // CHECK: "sv.cover_property"(%{{.+}}, %{{.+}}) <{operandSegmentSizes = array<i32: 1, 0, 1>}> : (i1, i1) -> ()
  sv.cover_property %p disable_iff %rst : i1

  // The older spelling is read and written back in the current one.
  // CHECK: "sv.assume_property"(%{{.+}}, %{{.+}}) <{operandSegmentSizes = array<i32: 1, 0, 1>}> : (i1, i1) -> ()
  "sv.assume_property"(%p, %rst) <{operand_segment_sizes = array<i32: 1, 0, 1>}> : (i1, i1) -> ()

  // With both spellings, the current one holds.
  // CHECK: "sv.assume_property"(%{{.+}}, %{{.+}}) <{event = 0 : i32, operandSegmentSizes = array<i32: 1, 1, 0>}> : (i1, i1) -> ()
  "sv.assume_property"(%p, %clk) <{event = 0 : i32, operandSegmentSizes = array<i32: 1, 1, 0>, operand_segment_sizes = array<i32: 1, 0, 1>}> : (i1, i1) -> ()
  hw.output
}
