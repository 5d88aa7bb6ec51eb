// RUN: vorel-opt %s --canonicalize="test-convergence" | FileCheck %s

// CHECK-LABEL: func.func @concat_str
func.func @concat_str(%a: !hw.string, %b: !hw.string,
                      %al: !hw.alias<"s", !hw.string>)
    -> (!hw.string, !hw.string, !hw.string, !hw.string) {
  // A single input is the result.
  %0 = sv.concat_str(%a) : !hw.string
  // More inputs, even constant ones, stay.
  // CHECK-NEXT: %[[AB:.*]] = sv.concat_str(%arg0, %arg1) : !hw.string
  %1 = sv.concat_str(%a, %b) : !hw.string
  // CHECK-NEXT: %[[X:.*]] = sv.constantStr "x"
  // CHECK-NEXT: %[[Y:.*]] = sv.constantStr "y"
  // CHECK-NEXT: %[[XY:.*]] = sv.concat_str(%[[X]], %[[Y]]) : !hw.string
  %x = sv.constantStr "x"
  %y = sv.constantStr "y"
  %2 = sv.concat_str(%x, %y) : !hw.string
  // An alias-typed input cannot stand for the plain string result.
  // CHECK-NEXT: %[[AL:.*]] = sv.concat_str(%arg2 : !hw.alias<"s", !hw.string>) : !hw.string
  %3 = sv.concat_str(%al : !hw.alias<"s", !hw.string>) : !hw.string
  // CHECK-NEXT: return %arg0, %[[AB]], %[[XY]], %[[AL]]
  return %0, %1, %2, %3 : !hw.string, !hw.string, !hw.string, !hw.string
}

// Pure expressions whose results nothing uses go; system functions and time
// values, which may have effects, stay.
// CHECK-LABEL: func.func @unused
func.func @unused(%a: i8, %b: i1, %u: !hw.uarray<1xi8>) {
  %0 = sv.constantX : i8
  %1 = sv.constantZ : i8
  %2 = sv.localparam {value = 1 : i1} : i1
  %3 = sv.constantStr "s"
  %4 = sv.sformatf "%d"(%a) : i8
  %5 = sv.indexed_part_select %a[%b : 1] : i8, i1
  %6 = sv.unpacked_array_create %a : (i8) -> !hw.uarray<1xi8>
  %7 = sv.system.sampled %b : i1
  // CHECK-NEXT: sv.unpacked_open_array_cast %arg2
  // CHECK-NEXT: sv.system "f"(%arg0)
  // CHECK-NEXT: sv.system.time : i64
  // CHECK-NEXT: sv.system.stime : i32
  // CHECK-NEXT: return
  %8 = sv.unpacked_open_array_cast %u : (!hw.uarray<1xi8>) -> !sv.open_uarray<i8>
  %9 = sv.system "f"(%a) : (i8) -> i1
  %10 = sv.system.time : i64
  %11 = sv.system.stime : i32
  return
}
