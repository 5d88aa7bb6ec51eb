// RUN: vorel-opt --allow-unregistered-dialect --split-input-file --verify-diagnostics %s
// RUN: not vorel-opt --allow-unregistered-dialect --split-input-file %s 2>&1 | FileCheck %s --check-prefix=NOTE --implicit-check-not="INVALID EMPTY SYMBOL"

// MLIR prints an empty symbol name as a marker that no parser reads, so an
// empty name is refused wherever our operations, attributes and types hold
// one: where it is written, and by the verifiers for the generic form. No
// diagnostic shows the marker, nor a note that prints the operation.
// NOTE: symbol cannot have an empty name
// NOTE-NOT: note:

// Names that are defined.

// expected-error @+1 {{custom op 'sv.macro.decl' symbol cannot have an empty name}}
sv.macro.decl @""

// -----

// expected-error @+1 {{'sv.macro.decl' op symbol cannot have an empty name}}
"sv.macro.decl"() <{sym_name = ""}> : () -> ()

// -----

// expected-error @+1 {{custom op 'sv.interface' symbol cannot have an empty name}}
sv.interface @"" {}

// -----

sv.interface @I {
  // expected-error @+1 {{custom op 'sv.interface.signal' symbol cannot have an empty name}}
  sv.interface.signal @"" : i1
}

// -----

sv.interface @I {
  // expected-error @+1 {{custom op 'sv.interface.modport' symbol cannot have an empty name}}
  sv.interface.modport @"" ()
}

// -----

// expected-error @+1 {{custom op 'hw.module' symbol cannot have an empty name}}
hw.module @""() { hw.output }

// -----

// expected-error @+1 {{custom op 'sv.func' symbol cannot have an empty name}}
sv.func private @""(in %x : i1)

// -----

// expected-error @+1 {{custom op 'hw.hierpath' symbol cannot have an empty name}}
hw.hierpath @"" [@Top::@u0]

// -----

// expected-error @+1 {{custom op 'sv.verbatim.source' symbol cannot have an empty name}}
sv.verbatim.source @"" attributes {content = "x", output_file = #hw.output_file<"x.sv">, verilogName = "s"}

// -----

// expected-error @+1 {{custom op 'sv.verbatim.module' symbol cannot have an empty name}}
sv.verbatim.module @""() attributes {source = @S}

// -----

// expected-error @+1 {{custom op 'emit.file' symbol cannot have an empty name}}
emit.file "x.sv" sym @"" {}

// -----

// References, flat and nested.

sv.interface @I {
  sv.interface.signal @s : i1
  // expected-error @+1 {{custom op 'sv.interface.modport' symbol reference cannot have an empty name}}
  sv.interface.modport @m (input @"")
}

// -----

// expected-error @+1 {{custom op 'hw.hierpath' symbol reference cannot have an empty name}}
hw.hierpath @p [@""::@u0]

// -----

// expected-error @+1 {{custom op 'hw.hierpath' symbol reference cannot have an empty name}}
hw.hierpath @p [@Top::@""]

// -----

hw.module @M() {
  // expected-error @+1 {{custom op 'sv.ifdef' symbol reference cannot have an empty name}}
  sv.ifdef @"" {
  }
  hw.output
}

// -----

// expected-error @+1 {{symbol reference cannot have an empty name}}
"sv.ifdef"() <{cond = #sv<macro.ident @"">}> ({}, {}) : () -> ()

// -----

// expected-error @+1 {{custom op 'sv.macro.def' symbol reference cannot have an empty name}}
sv.macro.def @"" "x"

// -----

sv.macro.decl @A
// expected-error @+1 {{custom op 'sv.macro.def' symbol reference cannot have an empty name}}
sv.macro.def @A "{{0}}" ([@""])

// -----

hw.module @M() {
  // expected-error @+1 {{custom op 'sv.macro.ref' symbol reference cannot have an empty name}}
  sv.macro.ref @""
  hw.output
}

// -----

hw.module @M() {
  // expected-error @+1 {{custom op 'sv.macro.ref.expr' symbol reference cannot have an empty name}}
  %0 = sv.macro.ref.expr @""() : () -> i1
  hw.output
}

// -----

hw.module @M() {
  // expected-error @+1 {{custom op 'sv.xmr.ref' symbol reference cannot have an empty name}}
  %0 = sv.xmr.ref @"" : !hw.inout<i8>
  hw.output
}

// -----

// expected-error @+1 {{'sv.xmr.ref' op symbol reference in 'ref' cannot have an empty name}}
%0 = "sv.xmr.ref"() <{ref = @""}> : () -> !hw.inout<i8>

// -----

hw.module @M() {
  // expected-error @+1 {{'sv.verbatim' op symbol reference in 'symbols' cannot have an empty name}}
  sv.verbatim "{{0}}" {symbols = [@""]}
  hw.output
}

// -----

hw.module @M() {
  // expected-error @+1 {{custom op 'hw.instance' symbol reference cannot have an empty name}}
  hw.instance "u" @""() -> ()
  hw.output
}

// -----

hw.module @M(in %x : i1) {
  sv.initial {
    // expected-error @+1 {{custom op 'sv.func.call.procedural' symbol reference cannot have an empty name}}
    sv.func.call.procedural @""(%x) : (i1) -> ()
  }
  hw.output
}

// -----

// expected-error @+1 {{'sv.func.call' op symbol reference in 'callee' cannot have an empty name}}
"sv.func.call"() <{callee = @""}> : () -> ()

// -----

// expected-error @+1 {{custom op 'sv.func.dpi.import' symbol reference cannot have an empty name}}
sv.func.dpi.import @""

// -----

// expected-error @+1 {{symbol reference cannot have an empty name}}
hw.module @M(in %i : !sv.interface<@"">) { hw.output }

// -----

// expected-error @+1 {{symbol reference cannot have an empty name}}
hw.module @M(in %i : !sv.modport<@I::@"">) { hw.output }

// -----

// expected-error @+1 {{symbol reference cannot have an empty name}}
"test.op"() {a = #sv.mod_port<direction = input, signal = @"">} : () -> ()

// -----

// expected-error @+1 {{symbol reference cannot have an empty name}}
"test.op"() {a = #hw.innerRef<@M::@"">} : () -> ()

// -----

// At any depth: inside lists, dictionaries, parameter declarations and
// per-port attributes, and in discardable attributes.

// expected-error @+1 {{custom op 'hw.module' symbol reference in the value of parameter "p" cannot have an empty name}}
hw.module @M<p: i1 = @"">() { hw.output }

// -----

// expected-error @+1 {{custom op 'sv.verbatim.source' symbol reference in the value of parameter "p" cannot have an empty name}}
sv.verbatim.source @S <p: none = @A::@""> attributes {content = "x", output_file = #hw.output_file<"x.sv">, verilogName = "s"}

// -----

// expected-error @+1 {{custom op 'sv.verbatim.module' symbol reference in the value of parameter "q" cannot have an empty name}}
sv.verbatim.module @V<q: none = [@""]>() attributes {source = @S}

// -----

// expected-error @+1 {{symbol reference in the value of parameter "q" cannot have an empty name}}
"test.op"() {a = #hw.param.decl<"q": none = @"">} : () -> ()

// -----

hw.module @M() {
  // expected-error @+1 {{'sv.localparam' op symbol reference in 'value' cannot have an empty name}}
  sv.localparam {value = [[@""]]} : i1
  hw.output
}

// -----

hw.module @M() {
  // expected-error @+1 {{'sv.localparam' op symbol reference in 'value' cannot have an empty name}}
  sv.localparam {value = {a = @""}} : i1
  hw.output
}

// -----

// expected-error @+1 {{'hw.module' op symbol reference in 'per_port_attrs' cannot have an empty name}}
hw.module @M(in %a : i1 {k = @""}) { hw.output }

// -----

// expected-error @+1 {{'sv.func' op symbol reference in 'per_argument_attrs' cannot have an empty name}}
sv.func private @f(in %a : i1, out x : i1 {k = {r = @""}})

// -----

hw.module @M() {
  // expected-error @+1 {{'sv.wire' op symbol reference in 'note' cannot have an empty name}}
  %w = sv.wire {note = [@A::@""]} : !hw.inout<i1>
  hw.output
}

// -----

hw.module @M(in %a : i1) {
  // expected-error @+1 {{'comb.xor' op symbol reference in 'note' cannot have an empty name}}
  %0 = comb.xor %a, %a {note = {k = @""}} : i1
  hw.output
}

// -----

// A quoted name that is not empty is an ordinary name.
sv.macro.decl @"a b"
hw.module @"M 1"() {
  sv.ifdef @"a b" {
  }
  %w = sv.wire sym @"w 1" : !hw.inout<i1>
  hw.output
}
hw.hierpath @"p q" [@"M 1"::@"w 1"]

// -----

// The same names, not empty, at depth.
sv.verbatim.source @S <p: none = @A::@b> attributes {content = "x", output_file = #hw.output_file<"x.sv">, verilogName = "s"}
sv.verbatim.module @V<q: none = [@A]>() attributes {source = @S}
hw.module @M<p: i1 = @A::@b>(in %a : i1 {k = @A}) {
  sv.localparam {value = [[@A]]} : i1
  sv.localparam {value = {a = @A::@b}} : i1
  %w = sv.wire {note = [@A::@b]} : !hw.inout<i1>
  %0 = comb.xor %a, %a {note = {k = @A}} : i1
  hw.output
}
sv.func private @f(in %a : i1, out x : i1 {k = {r = @A}})
"test.op"() {a = #hw.param.decl<"q": none = @A>} : () -> ()
