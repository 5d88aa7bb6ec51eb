// RUN: vorel-opt %s -split-input-file -verify-diagnostics

// expected-error @+1 {{'sv.verbatim.source' op missing or empty content attribute}}
sv.verbatim.source @S attributes {content = "", output_file = #hw.output_file<"s.sv">, verilogName = "s"}

// -----

// expected-error @+1 {{'sv.verbatim.source' op requires attribute 'content'}}
sv.verbatim.source @S attributes {output_file = #hw.output_file<"s.sv">, verilogName = "s"}

// -----

// expected-error @+1 {{'sv.verbatim.source' op requires attribute 'output_file'}}
sv.verbatim.source @S attributes {content = "x", verilogName = "s"}

// -----

// expected-error @+1 {{'sv.verbatim.source' op requires attribute 'verilogName'}}
sv.verbatim.source @S attributes {content = "x", output_file = #hw.output_file<"s.sv">}

// -----

// expected-error @+1 {{'sv.verbatim.source' op attribute 'parameters' failed to satisfy constraint: parameter array attribute}}
"sv.verbatim.source"() <{content = "x", output_file = #hw.output_file<"s.sv">, parameters = [1 : i32], sym_name = "S", verilogName = "s"}> : () -> ()

// -----

// expected-error @+1 {{'sv.verbatim.source' op attribute 'output_file' failed to satisfy constraint: Output file attribute}}
sv.verbatim.source @S attributes {content = "x", output_file = "s.sv", verilogName = "s"}

// -----

// A nested reference passes the attribute check but not the symbol check;
// only the first bad entry is reported.
// expected-error @+1 {{'sv.verbatim.source' op additional_files must contain flat symbol references}}
sv.verbatim.source @S attributes {content = "x", output_file = #hw.output_file<"s.sv">, verilogName = "s", additional_files = [@a::@b, @missing]}

// -----

// expected-error-re @+1 {{{{^}}'sv.verbatim.source' op references nonexistent file missing{{$}}}}
sv.verbatim.source @S attributes {content = "x", output_file = #hw.output_file<"s.sv">, verilogName = "s", additional_files = [@missing, @a::@b]}

// -----

// expected-error-re @+1 {{{{^}}'sv.verbatim.source' op references Other, which is not an emit.file{{$}}}}
sv.verbatim.source @S attributes {content = "x", output_file = #hw.output_file<"s.sv">, verilogName = "s", additional_files = [@Other]}
sv.verbatim.source @Other attributes {content = "y", output_file = #hw.output_file<"o.sv">, verilogName = "o"}

// -----

hw.module @Top() {
  // expected-error @+1 {{'sv.verbatim.source' op expects parent op 'builtin.module'}}
  sv.verbatim.source @S attributes {content = "", output_file = #hw.output_file<"s.sv">, verilogName = "s"}
  hw.output
}

// -----

// expected-error @+1 {{expected valid '@'-identifier for symbol name}}
sv.verbatim.source private attributes {content = "x"}

// -----

// expected-error @+1 {{'sv.verbatim.source' op attribute 'parameters' is set by the syntax and may not be repeated in the attribute dictionary}}
sv.verbatim.source @S attributes {content = "x", output_file = #hw.output_file<"s.sv">, verilogName = "s", parameters = []}

// -----

// expected-error @+1 {{'sv.verbatim.source' op attribute 'content' failed to satisfy constraint: string attribute}}
sv.verbatim.source @S attributes {content = 1 : i32, output_file = #hw.output_file<"s.sv">, verilogName = "s"}

// -----

// The error is reported where the parser stands after the operation.
// expected-error @+2 {{sv.verbatim.module requires 'source' attribute}}
sv.verbatim.module @M(in %a : i1) attributes {verilogName = "m"}
sv.verbatim.module @N(in %a : i1) attributes {source = @S}

// -----

// expected-error @+2 {{sv.verbatim.module requires 'source' attribute}}
sv.verbatim.module @M(in %a : i1)
sv.verbatim.module @N(in %a : i1) attributes {source = @S}

// -----

// expected-error-re @+1 {{{{^}}references Missing, which is not an sv.verbatim.source{{$}}}}
sv.verbatim.module @M(in %a : i1) attributes {source = @Missing}

// -----

sv.func private @NotASource()
// expected-error-re @+1 {{{{^}}references NotASource, which is not an sv.verbatim.source{{$}}}}
sv.verbatim.module @M(in %a : i1) attributes {source = @NotASource}

// -----

sv.verbatim.source @S attributes {content = "x", output_file = #hw.output_file<"s.sv">, verilogName = "s"}
// expected-error @+1 {{'sv.verbatim.module' op attribute 'module_type' is set by the syntax and may not be repeated in the attribute dictionary}}
sv.verbatim.module @M(in %a : i1) attributes {source = @S, module_type = !hw.modty<>}

// -----

// expected-error @+1 {{'sv.verbatim.module' op attribute 'source' failed to satisfy constraint: flat symbol reference attribute}}
sv.verbatim.module @M(in %a : i1) attributes {source = "S"}

// -----

// A short `port_locs` is rejected; a short `per_port_attrs` reads as empty
// dictionaries for the remaining ports.
// expected-error @+1 {{'sv.verbatim.module' op 'port_locs' must have an entry for every port: expected at least 2, got 1}}
"sv.verbatim.module"() <{module_type = !hw.modty<in a : i1, out b : i1>, parameters = [], port_locs = [loc(unknown)], source = @S, sym_name = "M"}> : () -> ()

// -----

// expected-error @+1 {{'sv.verbatim.module' op requires attribute 'parameters'}}
"sv.verbatim.module"() <{module_type = !hw.modty<in a : i1>, source = @S, sym_name = "M"}> : () -> ()

// -----

// expected-error @+1 {{'sv.verbatim.module' op attribute 'per_port_attrs' failed to satisfy constraint: Array of dictionary attributes}}
"sv.verbatim.module"() <{module_type = !hw.modty<in a : i1>, parameters = [], per_port_attrs = [1 : i32], source = @S, sym_name = "M"}> : () -> ()

// -----

hw.module @Top() {
  // expected-error @+1 {{'sv.verbatim.module' op expects parent op 'builtin.module'}}
  sv.verbatim.module @M(in %a : i1) attributes {source = @S}
  hw.output
}
