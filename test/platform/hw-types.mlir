// RUN: vorel-opt %s --allow-unregistered-dialect | FileCheck %s

// Every textual form of the hw and ltl types and of the hw attributes reads
// and prints back; where two forms mean the same, the canonical one is printed.

// CHECK: "test.type"() {t = !hw.inout<i8>}
"test.type"() {t = !hw.inout<i8>} : () -> ()
// CHECK: "test.type"() {t = !hw.array<4xi8>}
"test.type"() {t = !hw.array<4xi8>} : () -> ()
// CHECK: "test.type"() {t = !hw.array<2x!hw.uarray<3xi1>>}
"test.type"() {t = !hw.array<2x!hw.uarray<3xi1>>} : () -> ()
// CHECK: "test.type"() {t = !hw.uarray<4xi8>}
"test.type"() {t = !hw.uarray<4xi8>} : () -> ()
// Zero elements is a count like any other; `-0` is zero too.
// CHECK: "test.type"() {t = !hw.array<0xi8>}
"test.type"() {t = !hw.array<0xi8>} : () -> ()
// CHECK: "test.type"() {t = !hw.uarray<0xi8>}
"test.type"() {t = !hw.uarray<-0xi8>} : () -> ()
// CHECK: "test.type"() {t = !hw.struct<a: i1, b: i8>}
"test.type"() {t = !hw.struct<a: i1, b: i8>} : () -> ()
// CHECK: "test.type"() {t = !hw.struct<"a b": i1>}
"test.type"() {t = !hw.struct<"a b": i1>} : () -> ()
// CHECK: "test.type"() {t = !hw.struct<>}
"test.type"() {t = !hw.struct<>} : () -> ()
// CHECK: "test.type"() {t = !hw.alias<"outer", !hw.alias<"inner", i8>>}
"test.type"() {t = !hw.alias<"outer", !hw.alias<"inner", i8>>} : () -> ()
// CHECK: "test.type"() {t = !hw.string}
"test.type"() {t = !hw.string} : () -> ()
// CHECK: "test.type"() {t = !hw.enum<A, B, C>}
"test.type"() {t = !hw.enum<A, B, C>} : () -> ()
// CHECK: "test.type"() {t = !hw.enum<"not an id", B>}
"test.type"() {t = !hw.enum<"not an id", B>} : () -> ()
// CHECK: "test.type"() {t = !hw.int<8>}
"test.type"() {t = !hw.int<8>} : () -> ()
// CHECK: "test.type"() {t = !hw.int<8 : i32>}
"test.type"() {t = !hw.int<8 : i32>} : () -> ()
// CHECK: "test.type"() {t = !hw.int<#hw.param.ref<"W"> : i32>}
"test.type"() {t = !hw.int<#hw.param.ref<"W"> : i32>} : () -> ()
// Widths that are not negative: zero, a signless i1 (`true` is 1) and an
// unsigned integer with its top bit set.
// CHECK: "test.type"() {t = !hw.int<0>}
"test.type"() {t = !hw.int<0>} : () -> ()
// CHECK: "test.type"() {t = !hw.int<true>}
"test.type"() {t = !hw.int<true>} : () -> ()
// CHECK: "test.type"() {t = !hw.int<200 : ui8>}
"test.type"() {t = !hw.int<200 : ui8>} : () -> ()
// CHECK: "test.type"() {t = !hw.modty<in a : i1, out b : i8, inout c : i4>}
"test.type"() {t = !hw.modty<in a : i1, out b : i8, inout c : i4>} : () -> ()
// CHECK: "test.type"() {t = !hw.modty<in "a b" : i1>}
"test.type"() {t = !hw.modty<in "a b" : i1>} : () -> ()
// CHECK: "test.type"() {t = !hw.modty<>}
"test.type"() {t = !hw.modty<>} : () -> ()
// CHECK: "test.type"() {t = !hw.token}
"test.type"() {t = !hw.token} : () -> ()
// CHECK: "test.type"() {t = !ltl.sequence}
"test.type"() {t = !ltl.sequence} : () -> ()
// CHECK: "test.type"() {t = !ltl.property}
"test.type"() {t = !ltl.property} : () -> ()
// CHECK: "test.attr"() {a = #hw<innerSym @x>}
"test.attr"() {a = #hw<innerSym @x>} : () -> ()
// CHECK: "test.attr"() {a = #hw<innerSym [<@x,0,public>, <@y,1,private>]>}
"test.attr"() {a = #hw<innerSym [<@x,0,public>, <@y,1,private>]>} : () -> ()
// CHECK: "test.attr"() {a = #hw<innerSym [<@y,0,private>, <@x,2,nested>]>}
"test.attr"() {a = #hw<innerSym [<@x,2,nested>, <@y,0,private>]>} : () -> ()
// CHECK: "test.attr"() {a = #hw<innerSym @x>}
"test.attr"() {a = #hw<innerSym [<@x,0,public>]>} : () -> ()
// Field IDs take all 64 bits, the two largest included.
// CHECK: "test.attr"() {a = #hw<innerSym [<@x,18446744073709551614,public>, <@y,18446744073709551615,private>]>}
"test.attr"() {a = #hw<innerSym [<@y,18446744073709551615,private>, <@x,18446744073709551614,public>]>} : () -> ()
// CHECK: "test.attr"() {a = #hw.innerRef<@Mod::@x>}
"test.attr"() {a = #hw.innerRef<@Mod::@x>} : () -> ()
// CHECK: "test.attr"() {a = #hw.enum.field<A, !hw.enum<A, B>>}
"test.attr"() {a = #hw.enum.field<A, !hw.enum<A, B>>} : () -> ()
// CHECK: "test.attr"() {a = #hw.enum.field<B, !hw.alias<"e", !hw.enum<A, B>>>}
"test.attr"() {a = #hw.enum.field<B, !hw.alias<"e", !hw.enum<A, B>>>} : () -> ()
// CHECK: "test.attr"() {a = #hw.param.decl<"N": i32 = 4>}
"test.attr"() {a = #hw.param.decl<"N": i32 = 4>} : () -> ()
// CHECK: "test.attr"() {a = #hw.param.decl<"M": i8>}
"test.attr"() {a = #hw.param.decl<"M": i8>} : () -> ()
// CHECK: "test.attr"() {a = #hw.param.decl<"S": !hw.string = "text">}
"test.attr"() {a = #hw.param.decl<"S": !hw.string = "text">} : () -> ()
// CHECK: "test.attr"() {a = #hw.param.ref<"N"> : i32}
"test.attr"() {a = #hw.param.ref<"N"> : i32} : () -> ()
// CHECK: "test.attr"() {a = #hw.output_file<"dir/name.sv">}
"test.attr"() {a = #hw.output_file<"dir/name.sv">} : () -> ()
