// RUN: vorel-opt %s | FileCheck %s
// RUN: vorel-opt %s --mlir-print-op-generic | FileCheck %s --check-prefix=GENERIC

// CHECK-LABEL: hw.module @constants
hw.module @constants() {
  // CHECK-NEXT: %x_i1 = sv.constantX : i1
  %0 = sv.constantX : i1
  // CHECK-NEXT: %x_i8 = sv.constantX {a} : i8
  %1 = sv.constantX {a} : i8
  // CHECK-NEXT: %z_i4 = sv.constantZ : i4
  %2 = sv.constantZ : i4
  // CHECK-NEXT: %z_i4_0 = sv.constantZ {a} : i4
  %3 = sv.constantZ {a} : i4
  // Aggregates and aliases are named after their total width.
  // CHECK-NEXT: %z_i16 = sv.constantZ : !hw.array<2xi8>
  %4 = sv.constantZ : !hw.array<2xi8>
  // CHECK-NEXT: %x_i3 = sv.constantX : !hw.alias<"t", i3>
  %5 = sv.constantX : !hw.alias<"t", i3>
  hw.output
}

// CHECK-LABEL: hw.module @params<N: i32 = 4>
hw.module @params<N: i32 = 4>() {
  // CHECK-NEXT: %p = sv.localparam {value = 3 : i4} : i4
  %p = sv.localparam {value = 3 : i4} : i4
  // CHECK-NEXT: %q = sv.localparam {a, value = #hw.param.ref<"N"> : i32} : i32
  %q = sv.localparam {a, value = #hw.param.ref<"N"> : i32} : i32
  // The name, not the SSA name, names the result.
  // CHECK-NEXT: %width = sv.localparam {value = 8 : i32} : i32
  %r = sv.localparam name "width" {value = 8 : i32} : i32
  // Names that cannot be SSA names are written out.
  // CHECK-NEXT: %{{.*}} = sv.localparam name "" {value = true} : i1
  %s = sv.localparam name "" {value = true} : i1
  // CHECK-NEXT: %{{.*}} = sv.localparam name "a b" {value = true} : i1
  %t = sv.localparam name "a b" {value = true} : i1
  // The value's type is not compared with the result type.
  // CHECK-NEXT: %u = sv.localparam {value = 5 : i8} : i2
  %u = sv.localparam {value = 5 : i8} : i2
  hw.output
}

// CHECK-LABEL: func.func @strings
// GENERIC-LABEL: sym_name = "strings"
func.func @strings(%a: !hw.string, %b: !hw.string, %i: i8, %j: i32,
                   %al: !hw.alias<"s", !hw.string>) {
  // CHECK-NEXT: sv.constantStr "hello"{{$}}
  // GENERIC: "sv.constantStr"() <{str = "hello"}> : () -> !hw.string
  %0 = sv.constantStr "hello"
  // CHECK-NEXT: sv.constantStr "" {a}{{$}}
  %1 = sv.constantStr "" {a}
  // CHECK-NEXT: sv.constantStr "q\22\0A"{{$}}
  %2 = sv.constantStr "q\"\n"
  // CHECK-NEXT: sv.concat_str(%arg0, %arg1) : !hw.string
  // GENERIC: "sv.concat_str"({{.*}}) : (!hw.string, !hw.string) -> !hw.string
  %3 = sv.concat_str(%a, %b) : !hw.string
  // CHECK-NEXT: sv.concat_str(%arg0) {a} : !hw.string
  %4 = sv.concat_str(%a) {a} : !hw.string
  // An input typed as an alias carries its type.
  // CHECK-NEXT: sv.concat_str(%arg0, %arg4 : !hw.alias<"s", !hw.string>) : !hw.string
  %5 = sv.concat_str(%a, %al : !hw.alias<"s", !hw.string>) : !hw.string
  // CHECK-NEXT: sv.concat_str(%arg0, %arg1) : !hw.string
  %6 = sv.concat_str(%a : !hw.string, %b) : !hw.string
  // CHECK-NEXT: sv.sformatf "v=%d"(%arg2) : i8
  // GENERIC: "sv.sformatf"({{.*}}) <{format_string = "v=%d"}> : (i8) -> !hw.string
  %7 = sv.sformatf "v=%d"(%i) : i8
  // CHECK-NEXT: sv.sformatf "%d %d" {a}(%arg2, %arg3) : i8, i32
  %8 = sv.sformatf "%d %d" {a}(%i, %j) : i8, i32
  // CHECK-NEXT: sv.sformatf "done"{{$}}
  %9 = sv.sformatf "done"
  // The text is not matched with the substitutions.
  // CHECK-NEXT: sv.sformatf "%d %d %d"(%arg2) : i8
  %10 = sv.sformatf "%d %d %d"(%i) : i8
  return
}

// CHECK-LABEL: func.func @part_selects
// GENERIC-LABEL: sym_name = "part_selects"
func.func @part_selects(%a: i16, %i: i4, %b1: i1, %b64: i64) {
  // CHECK-NEXT: sv.indexed_part_select %arg0[%arg1 : 4] : i16, i4
  // GENERIC: "sv.indexed_part_select"({{.*}}) <{width = 4 : i32}> : (i16, i4) -> i4
  %0 = sv.indexed_part_select %a[%i : 4] : i16, i4
  // CHECK-NEXT: sv.indexed_part_select %arg0[%arg1 decrement : 4] : i16, i4
  // GENERIC: "sv.indexed_part_select"({{.*}}) <{decrement, width = 4 : i32}> : (i16, i4) -> i4
  %1 = sv.indexed_part_select %a[%i decrement : 4] : i16, i4
  // The whole input, and bases of any width.
  // CHECK-NEXT: sv.indexed_part_select %arg0[%arg2 : 16] {a} : i16, i1
  // GENERIC: <{width = 16 : i32}> {a} : (i16, i1) -> i16
  %2 = sv.indexed_part_select %a[%b1 : 16] {a} : i16, i1
  // CHECK-NEXT: sv.indexed_part_select %arg0[%arg3 decrement : 0] : i16, i64
  // GENERIC: <{decrement, width = 0 : i32}> : (i16, i64) -> i0
  %3 = sv.indexed_part_select %a[%b64 decrement : 0] : i16, i64
  return
}

// Inputs wider than 2^32 bits are compared in full.
// CHECK-LABEL: hw.module @wide_part_selects
hw.module @wide_part_selects(in %a : !hw.int<4294967296>, in %b : !hw.int<4294967300>, in %c : i4) {
  // CHECK-NEXT: sv.indexed_part_select %a[%c : 1] : !hw.int<4294967296>, i4
  %0 = sv.indexed_part_select %a[%c : 1] : !hw.int<4294967296>, i4
  // CHECK-NEXT: sv.indexed_part_select %b[%c : 8] : !hw.int<4294967300>, i4
  %1 = sv.indexed_part_select %b[%c : 8] : !hw.int<4294967300>, i4
  hw.output
}

// CHECK-LABEL: func.func @unpacked_arrays
func.func @unpacked_arrays(%a: i8, %b: i8) {
  // CHECK-NEXT: %[[U:.*]] = sv.unpacked_array_create %arg0, %arg1 : (i8, i8) -> !hw.uarray<2xi8>
  %u = sv.unpacked_array_create %a, %b : (i8, i8) -> !hw.uarray<2xi8>
  // CHECK-NEXT: sv.unpacked_array_create  : () -> !hw.uarray<0xi8>
  %e = sv.unpacked_array_create : () -> !hw.uarray<0xi8>
  // CHECK-NEXT: %[[V:.*]] = sv.unpacked_array_create %arg0 {a} : (i8) -> !hw.alias<"u", !hw.uarray<1xi8>>
  %v = sv.unpacked_array_create %a {a} : (i8) -> !hw.alias<"u", !hw.uarray<1xi8>>
  // CHECK-NEXT: sv.unpacked_open_array_cast %[[U]] : (!hw.uarray<2xi8>) -> !sv.open_uarray<i8>
  %o = sv.unpacked_open_array_cast %u : (!hw.uarray<2xi8>) -> !sv.open_uarray<i8>
  // Neither element types nor aliases are compared.
  // CHECK-NEXT: sv.unpacked_open_array_cast %[[V]] {a} : (!hw.alias<"u", !hw.uarray<1xi8>>) -> !sv.open_uarray<i4>
  %p = sv.unpacked_open_array_cast %v {a} : (!hw.alias<"u", !hw.uarray<1xi8>>) -> !sv.open_uarray<i4>
  return
}

// CHECK-LABEL: func.func @system_functions
// GENERIC-LABEL: sym_name = "system_functions"
func.func @system_functions(%a: i8, %b: i1, %s: !hw.string) {
  // CHECK-NEXT: sv.system "name"(%arg0, %arg1) : (i8, i1) -> i32
  // GENERIC: "sv.system"({{.*}}) <{fnName = "name"}> : (i8, i1) -> i32
  %0 = sv.system "name"(%a, %b) : (i8, i1) -> i32
  // CHECK-NEXT: sv.system "random"() {a} : () -> !hw.string
  %1 = sv.system "random"() {a} : () -> !hw.string
  // CHECK-NEXT: sv.system.time : i64
  // GENERIC: "sv.system.time"() : () -> i64
  %2 = sv.system.time : i64
  // CHECK-NEXT: sv.system.stime {a} : i32
  // GENERIC: "sv.system.stime"() {a} : () -> i32
  %3 = sv.system.stime {a} : i32
  // CHECK-NEXT: sv.system.sampled %arg1 : i1
  // GENERIC: "sv.system.sampled"({{.*}}) : (i1) -> i1
  %4 = sv.system.sampled %b : i1
  // CHECK-NEXT: sv.system.sampled %arg2 {a} : !hw.string
  %5 = sv.system.sampled %s {a} : !hw.string
  return
}

// Expressions stand in procedural regions too, where parameters are those of
// the module around them.
// CHECK-LABEL: hw.module @procedural
hw.module @procedural<W: i8>() {
  // CHECK: sv.initial {
  sv.initial {
    // CHECK-NEXT: sv.constantZ : i2
    %z = sv.constantZ : i2
    // CHECK-NEXT: %p = sv.localparam {value = #hw.param.ref<"W"> : i8} : i8
    %p = sv.localparam {value = #hw.param.ref<"W"> : i8} : i8
    // CHECK-NEXT: sv.system.time : i64
    %t = sv.system.time : i64
  }
  hw.output
}
