// RUN: vorel-opt %s --split-input-file --verify-diagnostics

// expected-error @+1 {{unsupported type}}
%0 = sv.constantX : i0

// -----

// A width that a parameter gives is no width.
hw.module @M<N: i32>() {
  // expected-error @+1 {{unsupported type}}
  %0 = sv.constantZ : !hw.int<#hw.param.ref<"N"> : i32>
  hw.output
}

// -----

// Only the type check reports: the width is not looked at.
// expected-error @+1 {{'sv.constantX' op result #0 must be a known primitive element, but got '!hw.string'}}
%0 = sv.constantX : !hw.string

// -----

// expected-error @+1 {{'sv.constantZ' op result #0 must be a known primitive element, but got '!hw.inout<i1>'}}
%0 = sv.constantZ : !hw.inout<i1>

// -----

// expected-error @+1 {{'sv.localparam' op requires attribute 'name'}}
%0 = "sv.localparam"() <{value = 1 : i1}> : () -> i1

// -----

// expected-error @+1 {{'sv.localparam' op requires attribute 'value'}}
%0 = "sv.localparam"() <{name = "p"}> : () -> i1

// -----

// expected-error @+1 {{'sv.localparam' op attribute 'name' failed to satisfy constraint: string attribute}}
%p = sv.localparam {name = 1 : i1, value = 1 : i1} : i1

// -----

// expected-error @+1 {{'sv.localparam' op result #0 must be a known primitive element, but got '!hw.string'}}
%p = sv.localparam {value = 1 : i1} : !hw.string

// -----

hw.module @M<N: i32>() {
  // expected-error @+1 {{'sv.localparam' op use of unknown parameter "M"}}
  %p = sv.localparam {value = #hw.param.ref<"M"> : i32} : i32
  hw.output
}

// -----

// Outside any module no parameter is known.
// expected-error @+1 {{'sv.localparam' op use of unknown parameter "N"}}
%p = sv.localparam {value = #hw.param.ref<"N"> : i32} : i32

// -----

// expected-error @+1 {{invalid kind of attribute specified}}
%0 = sv.constantStr []

// -----

// expected-error @+1 {{'sv.constantStr' op attribute 'str' failed to satisfy constraint: string attribute}}
%0 = sv.constantStr "a" {str = 1 : i1}

// -----

// expected-error @+1 {{'sv.constantStr' op requires attribute 'str'}}
%0 = "sv.constantStr"() : () -> !hw.string

// -----

// expected-error @+1 {{'sv.constantStr' op result #0 must be a HW string, but got 'i8'}}
%0 = "sv.constantStr"() <{str = "a"}> : () -> i8

// -----

// An alias of the string type is a HW string, but not the inferred type.
// expected-error @+2 {{'sv.constantStr' op inferred type(s) '!hw.string' are incompatible with return type(s) of operation '!hw.alias<"s", !hw.string>'}}
// expected-error @+1 {{'sv.constantStr' op failed to infer returned types}}
%0 = "sv.constantStr"() <{str = "a"}> : () -> !hw.alias<"s", !hw.string>

// -----

// expected-error @+1 {{sv.concat_str requires at least one operand}}
%0 = sv.concat_str() : !hw.string

// -----

func.func @f(%a: !hw.string, %i: i8) {
  // expected-error @+1 {{'sv.concat_str' op operand #1 must be variadic of a HW string, but got 'i8'}}
  %0 = sv.concat_str(%a, %i : i8) : !hw.string
  return
}

// -----

func.func @f(%a: !hw.string) {
  // expected-error @+1 {{'sv.concat_str' op result #0 must be a HW string, but got 'i8'}}
  %0 = "sv.concat_str"(%a) : (!hw.string) -> i8
  return
}

// -----

func.func @f(%a: !hw.string) {
  // expected-error @+2 {{'sv.concat_str' op inferred type(s) '!hw.string' are incompatible with return type(s) of operation '!hw.alias<"s", !hw.string>'}}
  // expected-error @+1 {{'sv.concat_str' op failed to infer returned types}}
  %0 = "sv.concat_str"(%a) : (!hw.string) -> !hw.alias<"s", !hw.string>
  return
}

// -----

func.func @f(%a: !hw.string) {
  // expected-error @+1 {{invalid kind of type specified: expected hw.string, but found '!hw.alias<"s", !hw.string>'}}
  %0 = sv.concat_str(%a) : !hw.alias<"s", !hw.string>
  return
}

// -----

// expected-error @+1 {{'sv.sformatf' op requires attribute 'format_string'}}
%0 = "sv.sformatf"() : () -> !hw.string

// -----

// expected-error @+1 {{'sv.sformatf' op attribute 'format_string' failed to satisfy constraint: string attribute}}
%0 = sv.sformatf "a" {format_string = 1 : i1}

// -----

func.func @f(%t: !hw.token) {
  // expected-error @+1 {{'sv.sformatf' op operand #0 must be variadic of any non-token type, but got '!hw.token'}}
  %0 = sv.sformatf "%d"(%t) : !hw.token
  return
}

// -----

func.func @f(%a: i8) {
  // expected-error @+1 {{'sv.sformatf' op result #0 must be a HW string, but got 'i8'}}
  %0 = "sv.sformatf"(%a) <{format_string = "a"}> : (i8) -> i8
  return
}

// -----

func.func @f(%a: i16, %i: i4) {
  // expected-error @+1 {{slice width should not be greater than input width}}
  %0 = sv.indexed_part_select %a[%i : 17] : i16, i4
  return
}

// -----

// A width of -1 reads as 4294967295.
func.func @f(%a: i16, %i: i4) {
  // expected-error @+1 {{slice width should not be greater than input width}}
  %0 = "sv.indexed_part_select"(%a, %i) <{width = -1 : i32}> : (i16, i4) -> i4
  return
}

// -----

func.func @f(%a: i16, %i: i4) {
  // expected-error @+1 {{result width must be equal to slice width}}
  %0 = "sv.indexed_part_select"(%a, %i) <{width = 4 : i32}> : (i16, i4) -> i8
  return
}

// -----

// No integer type is that wide: inference fails while parsing.
func.func @f(%a: i16, %i: i4) {
  // expected-error @+1 {{part select width 4294967295 exceeds the largest integer width 16777215}}
  %0 = sv.indexed_part_select %a[%i : 4294967295] : i16, i4
  return
}

// -----

func.func @f(%a: i16, %i: i4) {
  // expected-error @+1 {{'sv.indexed_part_select' op requires attribute 'width'}}
  %0 = "sv.indexed_part_select"(%a, %i) : (i16, i4) -> i4
  return
}

// -----

func.func @f(%a: i16, %i: i4) {
  // expected-error @+1 {{'sv.indexed_part_select' op attribute 'width' failed to satisfy constraint: 32-bit signless integer attribute}}
  %0 = "sv.indexed_part_select"(%a, %i) <{width = 4 : i64}> : (i16, i4) -> i4
  return
}

// -----

func.func @f(%a: i16, %i: i4) {
  // expected-error @+1 {{'sv.indexed_part_select' op attribute 'decrement' failed to satisfy constraint: unit attribute}}
  %0 = sv.indexed_part_select %a[%i : 4] {decrement = 1 : i1} : i16, i4
  return
}

// -----

func.func @f(%a: i16, %i: i4) {
  // expected-error @+1 {{invalid kind of attribute specified}}
  %0 = sv.indexed_part_select %a[%i : "w"] : i16, i4
  return
}

// -----

func.func @f(%s: !hw.string, %i: i4) {
  // expected-error @+1 {{'sv.indexed_part_select' op operand #0 must be a signless integer bitvector, but got '!hw.string'}}
  %0 = sv.indexed_part_select %s[%i : 4] : !hw.string, i4
  return
}

// -----

func.func @f(%a: i16, %i: si4) {
  // expected-error @+1 {{'sv.indexed_part_select' op operand #1 must be a signless integer bitvector, but got 'si4'}}
  %0 = sv.indexed_part_select %a[%i : 4] : i16, si4
  return
}

// -----

func.func @f(%a: i16, %i: i4) {
  // expected-error @+1 {{'sv.indexed_part_select' op result #0 must be a signless integer bitvector, but got '!hw.string'}}
  %0 = "sv.indexed_part_select"(%a, %i) <{width = 4 : i32}> : (i16, i4) -> !hw.string
  return
}

// -----

func.func @f(%a: i16, %i: i4) {
  // expected-error @+2 {{'sv.indexed_part_select' op inferred type(s) 'i4' are incompatible with return type(s) of operation '!hw.int<4}}
  // expected-error @+1 {{'sv.indexed_part_select' op failed to infer returned types}}
  %0 = "sv.indexed_part_select"(%a, %i) <{width = 4 : i32}> : (i16, i4) -> !hw.int<4>
  return
}

// -----

func.func @f(%a: i8, %w: !hw.inout<i8>) {
  // The inout check comes before the same-type check.
  // expected-error @+1 {{'sv.unpacked_array_create' op operand #1 must be variadic of a type without inout, but got '!hw.inout<i8>'}}
  %0 = sv.unpacked_array_create %a, %w : (i8, !hw.inout<i8>) -> !hw.uarray<2xi8>
  return
}

// -----

func.func @f(%a: i8) {
  // expected-error @+1 {{'sv.unpacked_array_create' op result #0 must be an Unpacked ArrayType, but got 'i8'}}
  %0 = sv.unpacked_array_create %a : (i8) -> i8
  return
}

// -----

func.func @f(%a: i8, %b: i16) {
  // expected-error @+1 {{'sv.unpacked_array_create' op requires all operands to have the same type}}
  %0 = sv.unpacked_array_create %a, %b : (i8, i16) -> !hw.uarray<2xi8>
  return
}

// -----

func.func @f(%a: i8) {
  // expected-error @+1 {{invalid kind of type specified: expected builtin.function, but found 'i8'}}
  %0 = sv.unpacked_array_create %a : i8
  return
}

// -----

func.func @f(%a: i8) {
  // expected-error @+1 {{'sv.unpacked_open_array_cast' op operand #0 must be an Unpacked ArrayType, but got 'i8'}}
  %0 = sv.unpacked_open_array_cast %a : (i8) -> !sv.open_uarray<i8>
  return
}

// -----

func.func @f(%a: !hw.uarray<2xi8>) {
  // expected-error @+1 {{'sv.unpacked_open_array_cast' op result #0 must be an Unpacked Open ArrayType, but got '!hw.uarray<2xi8>'}}
  %0 = sv.unpacked_open_array_cast %a : (!hw.uarray<2xi8>) -> !hw.uarray<2xi8>
  return
}

// -----

// expected-error @+1 {{'sv.system' op requires attribute 'fnName'}}
%0 = "sv.system"() : () -> i32

// -----

// expected-error @+1 {{'sv.system' op attribute 'fnName' failed to satisfy constraint: string attribute}}
%0 = sv.system "f"() {fnName = 1 : i1} : () -> i32

// -----

// expected-error @+1 {{invalid kind of attribute specified}}
%0 = sv.system []() : () -> i32

// -----

func.func @f(%a: i8, %t: !hw.token) {
  // expected-error @+1 {{'sv.system' op operand #1 must be variadic of any non-token type, but got '!hw.token'}}
  %0 = sv.system "f"(%a, %t) : (i8, !hw.token) -> i32
  return
}

// -----

// expected-error @+1 {{'sv.system' op result #0 must be any non-token type, but got '!hw.token'}}
%0 = sv.system "f"() : () -> !hw.token

// -----

// expected-error @+1 {{invalid kind of type specified: expected builtin.function, but found 'i32'}}
%0 = sv.system "f"() : i32

// -----

// expected-error @+1 {{'sv.system.time' op result #0 must be 64-bit signless integer, but got 'i32'}}
%0 = sv.system.time : i32

// -----

// expected-error @+1 {{'sv.system.time' op result #0 must be 64-bit signless integer, but got 'si64'}}
%0 = sv.system.time : si64

// -----

// expected-error @+1 {{invalid kind of type specified: expected builtin.integer, but found '!hw.string'}}
%0 = sv.system.time : !hw.string

// -----

// expected-error @+1 {{'sv.system.stime' op result #0 must be 32-bit signless integer, but got 'i64'}}
%0 = sv.system.stime : i64

// -----

func.func @f(%t: !hw.token) {
  // expected-error @+1 {{'sv.system.sampled' op operand #0 must be any non-token type, but got '!hw.token'}}
  %0 = sv.system.sampled %t : !hw.token
  return
}

// -----

func.func @f(%a: i1) {
  // expected-error @+1 {{'sv.system.sampled' op requires the same type for all operands and results}}
  %0 = "sv.system.sampled"(%a) : (i1) -> i2
  return
}

// -----

func.func @f(%a: i16, %i: i4) {
  // expected-error @+1 {{Invalid attribute `width` in property conversion: "4"}}
  %0 = "sv.indexed_part_select"(%a, %i) <{width = "4"}> : (i16, i4) -> i4
  return
}

// -----

// expected-error @+1 {{Invalid attribute `name` in property conversion: 1 : i8}}
%0 = "sv.localparam"() <{name = 1 : i8, value = 1 : i8}> : () -> i8
