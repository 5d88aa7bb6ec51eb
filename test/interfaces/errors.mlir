// RUN: vorel-opt %s -split-input-file -verify-diagnostics --allow-unregistered-dialect

// Verifier and symbol-use messages of the interface operations, one case per
// piece.

// expected-error @+1 {{'sv.interface' op region #0 ('body') failed to verify constraint: region with 1 blocks}}
"sv.interface"() ({}) {sym_name = "I"} : () -> ()

// -----

// expected-error @+1 {{'sv.interface' op expects region #0 to have 0 or 1 blocks}}
"sv.interface"() ({
^bb0:
^bb1:
}) {sym_name = "I"} : () -> ()

// -----

// expected-error @+1 {{'sv.interface.signal' op expects parent op 'sv.interface'}}
sv.interface.signal @s : i1

// -----

sv.interface @I {
  "test.region"() ({
    // expected-error @+1 {{'sv.interface.modport' op expects parent op 'sv.interface'}}
    sv.interface.modport @m ()
  }) : () -> ()
}

// -----

sv.interface @I {
  // expected-error @+1 {{'sv.interface.signal' op attribute 'type' failed to satisfy constraint: Any SV/HW type}}
  sv.interface.signal @s : !hw.string
}

// -----

sv.interface @I {
  // expected-note @+1 {{see existing symbol definition here}}
  sv.interface.signal @x : i1
  // expected-error @+1 {{redefinition of symbol named 'x'}}
  sv.interface.modport @x ()
}

// -----

sv.interface @I {
  // expected-error @+1 {{'sv.interface.modport' op requires attribute 'ports'}}
  "sv.interface.modport"() : () -> ()
}

// -----

sv.interface @I {
  // expected-error @+1 {{'sv.interface.modport' op attribute 'ports' failed to satisfy constraint: array of modport structs}}
  "sv.interface.modport"() {sym_name = "m", ports = [1]} : () -> ()
}

// -----

sv.interface @Bus {}
// expected-error @+1 {{'sv.interface.instance' op requires attribute 'name'}}
%0 = "sv.interface.instance"() : () -> !sv.interface<@Bus>

// -----

sv.interface @Bus {}
// expected-error @+1 {{'sv.interface.instance' op requires non-empty name}}
%0 = sv.interface.instance name "" : !sv.interface<@Bus>

// -----

// expected-error @+1 {{'sv.interface.instance' op result #0 must be SystemVerilog interface type pointing to an InterfaceOp, but got '!sv.modport<@Bus::@m>'}}
%0 = sv.interface.instance : !sv.modport<@Bus::@m>

// -----

// expected-error-re @+1 {{{{^}}Symbol not found: @Missing.{{$}}}}
%i = sv.interface.instance : !sv.interface<@Missing>

// -----

sv.macro.decl @X
// expected-error-re @+1 {{{{^}}Symbol @X is not an InterfaceOp.{{$}}}}
%i = sv.interface.instance : !sv.interface<@X>

// -----

// Flat references reach only the symbol table's own region.
sv.interface @Outer {
  sv.interface @Inner {}
}
// expected-error-re @+1 {{{{^}}Symbol not found: @Inner.{{$}}}}
%i = sv.interface.instance : !sv.interface<@Inner>

// -----

sv.interface @Bus {}
"test.region"() ({
  // expected-error-re @+1 {{{{^}}sv.interface.instance must exist within a region which has a symbol table.{{$}}}}
  %i = sv.interface.instance : !sv.interface<@Bus>
}) : () -> ()

// -----

// expected-error @+1 {{'sv.modport.get' op operand #0 must be SystemVerilog interface type pointing to an InterfaceOp, but got 'i1'}}
%0 = "sv.modport.get"(%arg) {field = @m} : (i1) -> !sv.modport<@Bus::@m>
"test.def"() ({
^bb0(%arg: i1):
}) : () -> ()

// -----

sv.interface @Bus {}
%bus = sv.interface.instance : !sv.interface<@Bus>
// expected-error @+1 {{'sv.modport.get' op result #0 must be SystemVerilog type pointing to an InterfaceModportOp, but got '!sv.interface<@Bus>'}}
%0 = sv.modport.get %bus @m : !sv.interface<@Bus> -> !sv.interface<@Bus>

// -----

sv.interface @Bus {
  sv.interface.signal @data : i8
}
%bus = sv.interface.instance : !sv.interface<@Bus>
// expected-error-re @+1 {{{{^}}Symbol @Bus::@data is not an InterfaceModportOp.{{$}}}}
%0 = sv.modport.get %bus @data : !sv.interface<@Bus> -> !sv.modport<@Bus::@data>

// -----

sv.interface @Bus {}
%bus = sv.interface.instance : !sv.interface<@Bus>
// expected-error-re @+1 {{{{^}}Symbol not found: @Bus::@m.{{$}}}}
%0 = sv.modport.get %bus @m : !sv.interface<@Bus> -> !sv.modport<@Bus::@m>

// -----

sv.interface @Bus {
  sv.interface.modport @m ()
}
%bus = sv.interface.instance : !sv.interface<@Bus>
// Only the result type's reference is resolved, not the operand's interface.
// expected-error-re @+1 {{{{^}}Symbol not found: @Other::@m.{{$}}}}
%0 = sv.modport.get %bus @m : !sv.interface<@Bus> -> !sv.modport<@Other::@m>

// -----

sv.interface @Bus {
  sv.interface.modport @m ()
}
%bus = sv.interface.instance : !sv.interface<@Bus>
"test.region"() ({
  // expected-error-re @+1 {{{{^}}sv.modport.get must exist within a region which has a symbol table.{{$}}}}
  %0 = sv.modport.get %bus @m : !sv.interface<@Bus> -> !sv.modport<@Bus::@m>
}) : () -> ()

// -----

// expected-error @+1 {{'sv.interface.signal.assign' op operand #1 must be any non-token type, but got '!hw.token'}}
"sv.interface.signal.assign"(%bus, %t) {signalName = @data} : (!sv.interface<@Bus>, !hw.token) -> ()
"test.def"() ({
^bb0(%bus: !sv.interface<@Bus>, %t: !hw.token):
}) : () -> ()
