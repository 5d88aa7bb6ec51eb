// Functions, calls, DPI imports and a module supplied as verbatim text, as a
// hardware generator would emit them around a small checksum unit.
// `make demo` verifies and canonicalizes it; none of these operations
// simplifies, so it prints back as written.

// A C reference model imported through the DPI under its C name. An
// imported function is a declaration, so it is private; its last port is
// the value that the function returns.
sv.func private @ref_checksum(in %data : i8, in %seed : i8, out sum : i8 {sv.func.explicitly_returned}) attributes {verilogName = "ref_checksum"}
sv.func.dpi.import linkage "ref_checksum_c" @ref_checksum

// A logging hook without outputs, also provided by C.
sv.func private @log_mismatch(in %expected : i8, in %actual : i8)
sv.func.dpi.import @log_mismatch

// A function written in SystemVerilog: its body is procedural code, ended
// by `sv.return` with one value per output. Being explicitly returned, its
// single output lets it be called outside procedural code as well.
sv.func @mix(in %data : i8, in %key : i8, out mixed : i8 {sv.func.explicitly_returned}) {
  %m = comb.xor %data, %key : i8
  sv.return %m : i8
}

// Several outputs: callable from procedural code only.
sv.func @swap(in %a : i8, in %b : i8, out first : i8, out second : i8) {
  sv.return %b, %a : i8, i8
}

// An adder whose definition is hand-written SystemVerilog, in its own file.
emit.file "adder_defs.svh" sym @adder_defs {
  sv.verbatim "`define ADDER_LATENCY 0"
}
sv.verbatim.source @AdderText<WIDTH: i32 = 8> attributes {additional_files = [@adder_defs], content = "module adder #(parameter WIDTH = 8) (input [WIDTH-1:0] a, b, output [WIDTH-1:0] s);\0A  assign s = a + b;\0Aendmodule\0A", output_file = #hw.output_file<"adder.sv">, verilogName = "adder"}
sv.verbatim.module @Adder<WIDTH: i32 = 8>(in %a : i8, in %b : i8, out s : i8) attributes {source = @AdderText, verilogName = "adder"}

hw.module @Checksum(in %clk : i1, in %data : i8, in %key : i8, out sum : i8) {
  // Outside procedural code: the explicitly returned value is the result.
  %mixed = sv.func.call @mix(%data, %key) : (i8, i8) -> i8
  %sum = hw.instance "adder" @Adder(%mixed, %key) : (i8, i8) -> i8

  // Inside procedural code any function may be called.
  sv.always posedge %clk {
    %expected = sv.func.call.procedural @ref_checksum(%data, %key) : (i8, i8) -> i8
    %lo, %hi = sv.func.call.procedural @swap(%expected, %sum) : (i8, i8) -> (i8, i8)
    sv.func.call.procedural @log_mismatch(%lo, %hi) : (i8, i8) -> ()
  }
  hw.output %sum : i8
}
