// RUN: vorel-opt --allow-unregistered-dialect --split-input-file --verify-diagnostics %s

// The parse errors of every attribute and type of the dialect.

// expected-error @+1 {{unknown attribute `nonesuch` in dialect `sv`}}
"test.op"() {a = #sv<nonesuch>} : () -> ()

// -----

// expected-error @+1 {{unknown  type `nonesuch` in dialect `sv`}}
"test.op"() : () -> !sv.nonesuch

// -----

// A known mnemonic with a bad body reports only the body's error.
// expected-error @+1 {{expected '<'}}
"test.op"() {a = #sv<mod_port>} : () -> ()

// -----

// expected-error @+2 {{invalid kind of attribute specified}}
// expected-error @+1 {{failed to parse MacroIdentAttr parameter 'ident' which is to be a `::mlir::FlatSymbolRefAttr`}}
"test.op"() {a = #sv<macro.ident @A::@B>} : () -> ()

// -----

// expected-error @+2 {{invalid kind of attribute specified}}
// expected-error @+1 {{failed to parse MacroIdentAttr parameter 'ident' which is to be a `::mlir::FlatSymbolRefAttr`}}
"test.op"() {a = #sv<macro.ident "FOO">} : () -> ()

// -----

// After the comma only the keyword emitAsComment is accepted.
// expected-error @+1 {{expected 'emitAsComment'}}
"test.op"() {a = #sv.attribute<"a",>} : () -> ()

// -----

// expected-error @+1 {{invalid kind of attribute specified}}
"test.op"() {a = #sv.attribute<"a" = 1>} : () -> ()

// -----

// expected-error @+1 {{invalid kind of attribute specified}}
"test.op"() {a = #sv.attribute<@a>} : () -> ()

// -----

// expected-error @+1 {{expected '>'}}
"test.op"() {a = #sv.attribute<"a" "b">} : () -> ()

// -----

// expected-error @+1 {{expected '<'}}
"test.op"() {a = #sv.attribute} : () -> ()

// -----

// expected-error @+2 {{expected ::vorel::sv::ModportDirection to be one of: input, output, inout}}
// expected-error @+1 {{failed to parse ModportDirectionAttr parameter 'value' which is to be a `::vorel::sv::ModportDirection`}}
"test.op"() {a = #sv<modport_direction in>} : () -> ()

// -----

// expected-error @+2 {{expected ::vorel::sv::ValidationQualifierTypeEnum to be one of: plain, unique, unique0, priority}}
// expected-error @+1 {{failed to parse ValidationQualifierTypeAttr parameter 'value' which is to be a `::vorel::sv::ValidationQualifierTypeEnum`}}
"test.op"() {a = #sv<validation_qualifier Unique>} : () -> ()

// -----

// expected-error @+2 {{expected valid keyword or string}}
// expected-error @+1 {{failed to parse ValidationQualifierTypeAttr parameter 'value' which is to be a `::vorel::sv::ValidationQualifierTypeEnum`}}
"test.op"() {a = #sv<validation_qualifier 5>} : () -> ()

// -----

// expected-error @+2 {{expected ::IncludeStyle to be one of: local, system}}
// expected-error @+1 {{failed to parse IncludeStyleAttr parameter 'value' which is to be a `::IncludeStyle`}}
"test.op"() {a = #sv<include_style global>} : () -> ()

// -----

// expected-error @+1 {{duplicate or unknown struct parameter name: direction}}
"test.op"() {a = #sv.mod_port<direction = input, direction = output>} : () -> ()

// -----

// expected-error @+1 {{duplicate or unknown struct parameter name: dir}}
"test.op"() {a = #sv.mod_port<dir = input, signal = @s>} : () -> ()

// -----

// Both entries are required.
// expected-error @+1 {{expected ','}}
"test.op"() {a = #sv.mod_port<direction = input>} : () -> ()

// -----

// expected-error @+1 {{expected '='}}
"test.op"() {a = #sv.mod_port<direction input, signal = @s>} : () -> ()

// -----

// expected-error @+2 {{expected valid keyword}}
// expected-error @+1 {{expected a parameter name in struct}}
"test.op"() {a = #sv.mod_port<"direction" = input, signal = @s>} : () -> ()

// -----

// expected-error @+3 {{expected ::vorel::sv::ModportDirection to be one of: input, output, inout}}
// expected-error @+2 {{failed to parse ModportDirectionAttr parameter 'value' which is to be a `::vorel::sv::ModportDirection`}}
// expected-error @+1 {{failed to parse ModportStruct parameter 'direction' which is to be a `::vorel::sv::ModportDirectionAttr`}}
"test.op"() {a = #sv.mod_port<direction = sideways, signal = @s>} : () -> ()

// -----

// expected-error @+2 {{invalid kind of attribute specified}}
// expected-error @+1 {{failed to parse ModportStruct parameter 'direction' which is to be a `::vorel::sv::ModportDirectionAttr`}}
"test.op"() {a = #sv.mod_port<direction = #sv<include_style local>, signal = @s>} : () -> ()

// -----

// expected-error @+2 {{invalid kind of attribute specified}}
// expected-error @+1 {{failed to parse ModportStruct parameter 'signal' which is to be a `mlir::FlatSymbolRefAttr`}}
"test.op"() {a = #sv.mod_port<direction = input, signal = @I::@s>} : () -> ()

// -----

// No trailing comma before the closing bracket.
// expected-error @+1 {{expected '>'}}
"test.op"() {a = #sv.mod_port<direction = input, signal = @s,>} : () -> ()

// -----

// expected-error @+2 {{expected non-function type}}
// expected-error @+1 {{failed to parse UnpackedOpenArrayTypeImpl parameter 'elementType' which is to be a `::mlir::Type`}}
"test.op"() : () -> !sv.open_uarray<5>

// -----

// expected-error @+1 {{expected '<'}}
"test.op"() : () -> !sv.open_uarray

// -----

// expected-error @+1 {{expected '>'}}
"test.op"() : () -> !sv.open_uarray<i8, i8>

// -----

// expected-error @+2 {{invalid kind of attribute specified}}
// expected-error @+1 {{failed to parse InterfaceType parameter 'interface' which is to be a `::mlir::FlatSymbolRefAttr`}}
"test.op"() : () -> !sv.interface<@I::@M>

// -----

// expected-error @+2 {{invalid kind of attribute specified}}
// expected-error @+1 {{failed to parse ModportType parameter 'modport' which is to be a `::mlir::SymbolRefAttr`}}
"test.op"() : () -> !sv.modport<"I">
