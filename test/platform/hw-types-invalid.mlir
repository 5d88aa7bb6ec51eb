// RUN: vorel-opt %s --allow-unregistered-dialect --split-input-file --verify-diagnostics

// expected-error @+1 {{duplicate struct field name "a"}}
"test.t"() {t = !hw.struct<a: i1, a: i8>} : () -> ()

// -----

// expected-error @+1 {{duplicate enum field "A"}}
"test.t"() {t = !hw.enum<A, A>} : () -> ()

// -----

// expected-error @+1 {{expected 'in', 'out' or 'inout'}}
"test.t"() {t = !hw.modty<input a : i1>} : () -> ()

// -----

// expected-error @+1 {{enum field "C" is not a field of '!hw.enum<A, B>'}}
"test.a"() {a = #hw.enum.field<C, !hw.enum<A, B>>} : () -> ()

// -----

// expected-error @+1 {{enum field of non-enum type 'i8'}}
"test.a"() {a = #hw.enum.field<A, i8>} : () -> ()

// -----

// expected-error @+1 {{inner symbol field ID 0 is given twice}}
"test.a"() {a = #hw<innerSym [<@x,0,public>, <@y,0,public>]>} : () -> ()

// -----

// expected-error @+1 {{inner symbol field ID 18446744073709551615 is given twice}}
"test.a"() {a = #hw<innerSym [<@x,18446744073709551615,public>, <@y,18446744073709551615,public>]>} : () -> ()

// -----

// expected-error @+1 {{expected 'public', 'private', or 'nested'}}
"test.a"() {a = #hw<innerSym [<@x,0,hidden>]>} : () -> ()

// -----

// `@""` reads as a symbol name; an inner symbol may not have it, in either
// spelling, nor on an operation.

// expected-error @+1 {{inner symbol cannot have an empty name}}
"test.a"() {a = #hw<innerSym @"">} : () -> ()

// -----

// expected-error @+1 {{inner symbol cannot have an empty name}}
"test.a"() {a = #hw<innerSym [<@x,0,public>, <@"",1,private>]>} : () -> ()

// -----

hw.module @M() {
  // expected-error @+1 {{inner symbol cannot have an empty name}}
  %w = sv.wire sym @"" : !hw.inout<i1>
  hw.output
}

// -----

// expected-error @+1 {{expected an inner reference `@module::@name`}}
"test.a"() {a = #hw.innerRef<@Mod>} : () -> ()

// -----

// expected-error @+1 {{the width of !hw.int must be an integer-typed attribute}}
"test.t"() {t = !hw.int<"eight">} : () -> ()
