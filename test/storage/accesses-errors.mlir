// RUN: vorel-opt %s --split-input-file --verify-diagnostics --allow-unregistered-dialect

%a = "test.value"() : () -> i8
// expected-error @+1 {{'input' must be InOutType, but got 'i8'}}
%r = sv.read_inout %a : i8

// -----

// An aliased inout has no element type to read.
%a = "test.value"() : () -> !hw.alias<"t", !hw.inout<i8>>
// expected-error @+1 {{'input' must be an inout type, not a type alias of one, but got '!hw.alias<"t", !hw.inout<i8>>'}}
%r = sv.read_inout %a : !hw.alias<"t", !hw.inout<i8>>

// -----

%a = "test.value"() : () -> !hw.alias<"t", !hw.inout<i8>>
// expected-error @+1 {{'sv.read_inout' op failed to verify that type should be element of inout type}}
%r = "sv.read_inout"(%a) : (!hw.alias<"t", !hw.inout<i8>>) -> i8

// -----

%a = "test.value"() : () -> !hw.inout<i8>
// expected-error @+1 {{'sv.read_inout' op result #0 must be a known primitive element, but got '!hw.string'}}
%r = "sv.read_inout"(%a) : (!hw.inout<i8>) -> !hw.string

// -----

%a = "test.value"() : () -> !hw.inout<i8>
// expected-error @+1 {{'sv.read_inout' op failed to verify that type should be element of inout type}}
%r = "sv.read_inout"(%a) : (!hw.inout<i8>) -> i4

// -----

%a = "test.value"() : () -> !hw.inout<i8>
%i = "test.value"() : () -> i2
// expected-error @+1 {{'input' must be an inout type with array element, but got '!hw.inout<i8>'}}
%e = sv.array_index_inout %a[%i] : !hw.inout<i8>, i2

// -----

%a = "test.value"() : () -> !hw.alias<"t", !hw.inout<!hw.array<4xi8>>>
%i = "test.value"() : () -> i2
// expected-error @+1 {{'input' must be an inout type with array element, but got '!hw.alias<"t", !hw.inout<!hw.array<4xi8>>>'}}
%e = sv.array_index_inout %a[%i] : !hw.alias<"t", !hw.inout<!hw.array<4xi8>>>, i2

// -----

%a = "test.value"() : () -> !hw.inout<i8>
%i = "test.value"() : () -> i2
// expected-error @+1 {{'sv.array_index_inout' op operand #0 must be an inout type with array element, but got '!hw.inout<i8>'}}
%e = "sv.array_index_inout"(%a, %i) : (!hw.inout<i8>, i2) -> !hw.inout<i8>

// -----

%a = "test.value"() : () -> !hw.inout<!hw.array<4xi8>>
%i = "test.value"() : () -> i2
// expected-error @+1 {{'sv.array_index_inout' op failed to verify that type should be element of inout type}}
%e = "sv.array_index_inout"(%a, %i) : (!hw.inout<!hw.array<4xi8>>, i2) -> !hw.inout<i4>

// -----

%a = "test.value"() : () -> !hw.inout<!hw.array<4xi8>>
%i = "test.value"() : () -> !hw.string
// expected-error @+1 {{'sv.array_index_inout' op operand #1 must be a signless integer bitvector, but got '!hw.string'}}
%e = "sv.array_index_inout"(%a, %i) : (!hw.inout<!hw.array<4xi8>>, !hw.string) -> !hw.inout<i8>

// -----

%a = "test.value"() : () -> !hw.inout<i16>
%b = "test.value"() : () -> i4
// expected-error @+1 {{slice width should not be greater than input width}}
%p = "sv.indexed_part_select_inout"(%a, %b) <{width = 17 : i32}> : (!hw.inout<i16>, i4) -> !hw.inout<i17>

// -----

%a = "test.value"() : () -> !hw.inout<i16>
%b = "test.value"() : () -> i4
// expected-error @+1 {{result width must be equal to slice width}}
%p = "sv.indexed_part_select_inout"(%a, %b) <{width = 8 : i32}> : (!hw.inout<i16>, i4) -> !hw.inout<i4>

// -----

// An element count beyond 32 bits is not cut down to the width.
%a = "test.value"() : () -> !hw.inout<!hw.array<4294967297xi1>>
%b = "test.value"() : () -> i33
// expected-error @+1 {{result width must be equal to slice width}}
%p = "sv.indexed_part_select_inout"(%a, %b) <{width = 1 : i32}> : (!hw.inout<!hw.array<4294967297xi1>>, i33) -> !hw.inout<!hw.array<4294967297xi1>>

// -----

%a = "test.value"() : () -> !hw.inout<!hw.uarray<4xi8>>
%b = "test.value"() : () -> i2
// expected-error @+1 {{input element type must be Integer or Array}}
%p = "sv.indexed_part_select_inout"(%a, %b) <{width = 2 : i32}> : (!hw.inout<!hw.uarray<4xi8>>, i2) -> !hw.inout<!hw.uarray<2xi8>>

// -----

// An aliased inout input has no element type to cut from.
%a = "test.value"() : () -> !hw.alias<"t", !hw.inout<i16>>
%b = "test.value"() : () -> i4
// expected-error @+1 {{input element type must be Integer or Array}}
%p = "sv.indexed_part_select_inout"(%a, %b) <{width = 8 : i32}> : (!hw.alias<"t", !hw.inout<i16>>, i4) -> !hw.inout<i8>

// -----

%a = "test.value"() : () -> !hw.inout<i16>
%b = "test.value"() : () -> i4
// expected-error @+1 {{result element type must be Integer or Array}}
%p = "sv.indexed_part_select_inout"(%a, %b) <{width = 8 : i32}> : (!hw.inout<i16>, i4) -> !hw.inout<!hw.string>

// -----

// The verifier sees through the alias of the array, the inference does not;
// the failed inference is MLIR's one message.
%a = "test.value"() : () -> !hw.inout<!hw.alias<"a", !hw.array<4xi8>>>
%b = "test.value"() : () -> i2
// expected-error @+1 {{'sv.indexed_part_select_inout' op failed to infer returned types}}
%p = "sv.indexed_part_select_inout"(%a, %b) <{width = 2 : i32}> : (!hw.inout<!hw.alias<"a", !hw.array<4xi8>>>, i2) -> !hw.inout<!hw.array<2xi8>>

// -----

// Written in text, the same input fails to infer, with a diagnostic.
%a = "test.value"() : () -> !hw.inout<!hw.alias<"a", !hw.array<4xi8>>>
%b = "test.value"() : () -> i2
// expected-error @+1 {{'input' must be an inout type of an integer or packed array, but got '!hw.inout<!hw.alias<"a", !hw.array<4xi8>>>'}}
%p = sv.indexed_part_select_inout %a[%b : 2] : !hw.inout<!hw.alias<"a", !hw.array<4xi8>>>, i2

// -----

%a = "test.value"() : () -> !hw.alias<"t", !hw.inout<i16>>
%b = "test.value"() : () -> i4
// expected-error @+1 {{'input' must be an inout type of an integer or packed array, but got '!hw.alias<"t", !hw.inout<i16>>'}}
%p = sv.indexed_part_select_inout %a[%b : 8] : !hw.alias<"t", !hw.inout<i16>>, i4

// -----

%a = "test.value"() : () -> !hw.inout<i16>
%b = "test.value"() : () -> i4
// expected-error @+1 {{slice width 4294967295 exceeds the largest integer width}}
%p = sv.indexed_part_select_inout %a[%b : 4294967295] : !hw.inout<i16>, i4

// -----

%a = "test.value"() : () -> !hw.inout<i16>
%b = "test.value"() : () -> i4
// expected-error @+1 {{invalid kind of attribute specified}}
%p = sv.indexed_part_select_inout %a[%b : "x"] : !hw.inout<i16>, i4

// -----

%a = "test.value"() : () -> !hw.inout<i16>
%b = "test.value"() : () -> i4
// expected-error @+1 {{'sv.indexed_part_select_inout' op attribute 'decrement' failed to satisfy constraint: unit attribute}}
%p = sv.indexed_part_select_inout %a[%b : 8] {decrement = 1} : !hw.inout<i16>, i4

// -----

%a = "test.value"() : () -> !hw.inout<i16>
%b = "test.value"() : () -> i4
// expected-error @+1 {{'sv.indexed_part_select_inout' op requires attribute 'width'}}
%p = "sv.indexed_part_select_inout"(%a, %b) : (!hw.inout<i16>, i4) -> !hw.inout<i8>

// -----

%a = "test.value"() : () -> !hw.inout<!hw.struct<valid: i1>>
// expected-error @+1 {{no field "ready" in '!hw.struct<valid: i1>'}}
%f = sv.struct_field_inout %a["ready"] : !hw.inout<!hw.struct<valid: i1>>

// -----

// Only the inferred-type check relates the result to the field; the failed
// inference is MLIR's one message.
%a = "test.value"() : () -> !hw.inout<!hw.struct<valid: i1>>
// expected-error @+1 {{'sv.struct_field_inout' op failed to infer returned types}}
%f = "sv.struct_field_inout"(%a) <{field = "ready"}> : (!hw.inout<!hw.struct<valid: i1>>) -> !hw.inout<i1>

// -----

%a = "test.value"() : () -> !hw.inout<!hw.struct<valid: i1>>
// expected-error @+2 {{'sv.struct_field_inout' op inferred type(s) '!hw.inout<i1>' are incompatible with return type(s) of operation '!hw.inout<i2>'}}
// expected-error @+1 {{'sv.struct_field_inout' op failed to infer returned types}}
%f = "sv.struct_field_inout"(%a) <{field = "valid"}> : (!hw.inout<!hw.struct<valid: i1>>) -> !hw.inout<i2>

// -----

%a = "test.value"() : () -> !hw.inout<i8>
// expected-error @+1 {{'input' must be an inout type with struct field, but got '!hw.inout<i8>'}}
%f = sv.struct_field_inout %a["x"] : !hw.inout<i8>

// -----

%a = "test.value"() : () -> !hw.alias<"t", !hw.inout<!hw.struct<valid: i1>>>
// expected-error @+1 {{'input' must be an inout type with struct field, but got '!hw.alias<"t", !hw.inout<!hw.struct<valid: i1>>>'}}
%f = sv.struct_field_inout %a["valid"] : !hw.alias<"t", !hw.inout<!hw.struct<valid: i1>>>

// -----

%a = "test.value"() : () -> !hw.inout<i8>
// expected-error @+1 {{'sv.struct_field_inout' op operand #0 must be an inout type with struct field, but got '!hw.inout<i8>'}}
%f = "sv.struct_field_inout"(%a) <{field = "x"}> : (!hw.inout<i8>) -> !hw.inout<i8>

// -----

%a = "test.value"() : () -> !hw.inout<!hw.struct<valid: i1>>
// expected-error @+1 {{invalid kind of attribute specified}}
%f = sv.struct_field_inout %a[@x] : !hw.inout<!hw.struct<valid: i1>>

// -----

%a = "test.value"() : () -> !hw.inout<!hw.struct<valid: i1>>
// expected-error @+1 {{'sv.struct_field_inout' op requires attribute 'field'}}
%f = "sv.struct_field_inout"(%a) : (!hw.inout<!hw.struct<valid: i1>>) -> !hw.inout<i1>

// -----

%a = "test.value"() : () -> !hw.inout<i8>
// expected-error @+1 {{'sv.alias' op alias must have at least two operands}}
sv.alias %a : !hw.inout<i8>

// -----

%a = "test.value"() : () -> !hw.inout<i8>
%b = "test.value"() : () -> i8
// expected-error @+1 {{'sv.alias' op operand #1 must be variadic of InOutType, but got 'i8'}}
sv.alias %a, %b : !hw.inout<i8>, i8

// -----

%a = "test.value"() : () -> !hw.inout<i8>
// expected-error @+1 {{number of operands and types do not match: got 2 operands and 1 types}}
sv.alias %a, %a : !hw.inout<i8>
