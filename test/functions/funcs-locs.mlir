// RUN: vorel-opt %s --mlir-print-debuginfo | vorel-opt --mlir-print-debuginfo | FileCheck %s
// RUN: vorel-opt %s --mlir-print-debuginfo --mlir-print-op-generic | FileCheck %s --check-prefix=GENERIC

// Port locations survive printing and parsing: a declaration keeps its
// input locations in `input_locs`, a definition in its block arguments, and
// output locations go to `result_locs`; each array is written only when one
// of its locations is known. A verbatim module keeps one location per port.
// A definition's syntax never sets `input_locs`, so its attribute dictionary
// holds it, whether or not the ports carry locations.

// CHECK-DAG: #[[A:.+]] = loc("a.sv":1:2)
// CHECK-DAG: #[[R:.+]] = loc("r.sv":3:4)
// CHECK-DAG: #[[D:.+]] = loc("d.sv":5:6)
// CHECK-DAG: #[[X:.+]] = loc("x.sv":2:1)
// CHECK-DAG: #[[Y:.+]] = loc("y.sv":2:1)
// CHECK: sv.func private @decl(in %a : i1 loc(#[[A]]), out r : i1 {k} loc(#[[R]]), in %b : i1)
// CHECK: sv.func @def_with_input_locs(in %a : i1 loc(#[[X]])) attributes {input_locs = [#[[Y]]]} {
// CHECK: sv.func @def_without_port_locs(in %a : i1) attributes {input_locs = [#[[Y]]]} {
// CHECK: sv.func @def(in %a : i1 loc(#[[D]]), out r : i1) {
// CHECK: sv.func private @unknown(in %a : i1, out r : i1) loc(
// CHECK: sv.verbatim.module @V(in %a : i1 loc(#[[A]]), out r : i1 loc(#[[R]]), in %b : i1) attributes {source = @S}

// GENERIC-DAG: #[[Y:.+]] = loc("y.sv":2:1)
// GENERIC: "sv.func"() <{input_locs = [#{{.+}}, #{{.+}}], module_type = {{.+}}, result_locs = [#{{.+}}], sym_name = "decl"}>
// GENERIC: "sv.func"() <{input_locs = [#[[Y]]], module_type = {{.+}}, per_argument_attrs = [{}], sym_name = "def_with_input_locs"}>
// GENERIC-NEXT: ^bb0(%arg{{[0-9]+}}: i1 loc("x.sv":2:1)):
// GENERIC: "sv.func"() <{input_locs = [#[[Y]]], module_type = {{.+}}, per_argument_attrs = [{}], sym_name = "def_without_port_locs"}>
// GENERIC: "sv.func"() <{module_type = {{.+}}, per_argument_attrs = [{}, {}], sym_name = "def"}>
// GENERIC-NEXT: ^bb0(%arg0: i1 loc("d.sv":5:6)):
// GENERIC: "sv.func"() <{module_type = {{.+}}, per_argument_attrs = [{}, {}], sym_name = "unknown"}>
// GENERIC: "sv.verbatim.module"() <{module_type = {{.+}}, parameters = [], per_port_attrs = [{}, {}, {}], port_locs = [#{{.+}}, #{{.+}}, #{{.+}}], source = @S, sym_name = "V"}>

sv.func private @decl(in %a : i1 loc("a.sv":1:2), out r : i1 {k} loc("r.sv":3:4), in %b : i1)
sv.func @def_with_input_locs(in %a : i1 loc("x.sv":2:1)) attributes {input_locs = [loc("y.sv":2:1)]} {
  sv.return
}
sv.func @def_without_port_locs(in %a : i1) attributes {input_locs = [loc("y.sv":2:1)]} {
  sv.return
}
sv.func @def(in %a : i1 loc("d.sv":5:6), out r : i1) {
  sv.return %a : i1
}
sv.func private @unknown(in %a : i1 loc(unknown), out r : i1)
sv.verbatim.source @S attributes {content = "x", output_file = #hw.output_file<"s.sv">, verilogName = "s"}
sv.verbatim.module @V(in %a : i1 loc("a.sv":1:2), out r : i1 loc("r.sv":3:4), in %b : i1) attributes {source = @S}
