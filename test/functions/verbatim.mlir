// RUN: vorel-opt %s | vorel-opt | FileCheck %s

emit.file "adder_pkg.sv" sym @pkg {
}

// CHECK-LABEL: sv.verbatim.source private @AdderText attributes {content = "module adder; endmodule", output_file = #hw.output_file<"adder.sv">, verilogName = "adder"}{{$}}
sv.verbatim.source private @AdderText attributes {content = "module adder; endmodule", output_file = #hw.output_file<"adder.sv">, verilogName = "adder"}

// Parameters, further files and discardable attributes.
// CHECK-LABEL: sv.verbatim.source public @ParamText<W: i32 = 8, N: i8> attributes {additional_files = [@pkg], content = "module p; endmodule", note, output_file = #hw.output_file<"p.sv">, verilogName = "p"}{{$}}
sv.verbatim.source public @ParamText<W: i32 = 8, N: i8> attributes {content = "module p; endmodule", output_file = #hw.output_file<"p.sv">, verilogName = "p", additional_files = [@pkg], note}

// CHECK-LABEL: sv.verbatim.module @Adder(in %a : i8, in %b : i8 {k = 1 : i32}, out s : i8, inout %io : i1) attributes {source = @AdderText, verilogName = "adder"}{{$}}
sv.verbatim.module @Adder(in %a : i8, in %b : i8 {k = 1 : i32}, out s : i8, inout %io : i1) attributes {source = @AdderText, verilogName = "adder"}

// CHECK-LABEL: sv.verbatim.module private @Param<W: i32 = 8, N: i8>(in %arg0 "x y" : i1) attributes {note = "kept", source = @ParamText}{{$}}
sv.verbatim.module private @Param<W: i32 = 8, N: i8>(in %x "x y" : i1) attributes {source = @ParamText, note = "kept"}

// A module without ports.
// CHECK-LABEL: sv.verbatim.module @Empty() attributes {source = @AdderText}{{$}}
sv.verbatim.module @Empty() attributes {source = @AdderText}

// An empty list of further files needs no lookup.
// CHECK-LABEL: sv.verbatim.source @NoFiles attributes {additional_files = [], content = "x", output_file = #hw.output_file<"x.sv">, verilogName = "x"}{{$}}
sv.verbatim.source @NoFiles attributes {additional_files = [], content = "x", output_file = #hw.output_file<"x.sv">, verilogName = "x"}
