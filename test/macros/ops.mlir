// RUN: vorel-opt %s | FileCheck %s

// CHECK: sv.macro.decl @PLAIN{{$}}
sv.macro.decl @PLAIN
// CHECK: sv.macro.decl @RENAMED["RENAMED_V"]{{$}}
sv.macro.decl @RENAMED ["RENAMED_V"]
// CHECK: sv.macro.decl @NOARGS ([]){{$}}
sv.macro.decl @NOARGS([])
// CHECK: sv.macro.decl @BOTH[""] (["x", "y"]) {foo}
sv.macro.decl @BOTH[""](["x", "y"]) {foo}
// CHECK: sv.macro.decl @"needs quotes"{{$}}
sv.macro.decl @"needs quotes"

// CHECK: sv.macro.def @PLAIN "text"{{$}}
sv.macro.def @PLAIN "text"
// An explicitly empty list is the default and not printed.
// CHECK: sv.macro.def @RENAMED ""{{$}}
sv.macro.def @RENAMED "" {symbols = []}
// CHECK: sv.macro.def @BOTH "{{[{][{]}}0{{[}][}]}}"([@PLAIN, #hw.innerRef<@Top::@u0>]) {foo}
sv.macro.def @BOTH "{{0}}"([@PLAIN, #hw.innerRef<@Top::@u0>]) {foo}

// CHECK: sv.macro.error{{$}}
sv.macro.error
// CHECK: sv.macro.error "not supported" {foo}
sv.macro.error "not supported" {foo}

// CHECK: sv.include local "defs.svh"{{$}}
sv.include local "defs.svh"
// CHECK: sv.include system "pkg.svh" {foo}
sv.include #sv<include_style system> "pkg.svh" {foo}

// CHECK: sv.reserve_names ["tmp", "idx"]{{$}}
sv.reserve_names ["tmp", "idx"]
// CHECK: sv.reserve_names []{{$}}
sv.reserve_names []

hw.hierpath @p [@Top::@u0]

hw.module @Child() {
  hw.output
}

// CHECK-LABEL: hw.module @Top
hw.module @Top(in %a : i1, in %b : i8) {
  hw.instance "u0" sym @u0 @Child() : () -> ()

  // CHECK: sv.verbatim "plain"{{$}}
  sv.verbatim "plain"
  // CHECK: sv.verbatim "{{[{][{]}}0{{[}][}]}} {{[{][{]}}1{{[}][}]}}"(%a, %b) : i1, i8 {symbols = [@PLAIN, #hw.innerRef<@Top::@u0>, @PLAIN]}
  sv.verbatim "{{0}} {{1}}"(%a, %b) : i1, i8 {symbols = [@PLAIN, #hw.innerRef<@Top::@u0>, @PLAIN]}
  // CHECK: sv.verbatim "empty list"{{$}}
  sv.verbatim "empty list" {symbols = []}

  // CHECK: %X = sv.verbatim.expr "X" : () -> i32{{$}}
  %X = sv.verbatim.expr "X" : () -> i32
  // CHECK: %FOO = sv.verbatim.expr.se "FOO"(%a, %X) : (i1, i32) -> !hw.inout<i8> {symbols = [@PLAIN]}
  %FOO = sv.verbatim.expr.se "FOO"(%a, %X) : (i1, i32) -> !hw.inout<i8> {symbols = [@PLAIN]}
  // CHECK: sv.verbatim.expr "{{.*}}" : () -> !hw.inout<!hw.alias<"t", i1>>
  %alias = sv.verbatim.expr "(x)" : () -> !hw.inout<!hw.alias<"t", i1>>
  // CHECK: sv.verbatim.expr "{{.*}}" : () -> !hw.alias<"io", !hw.inout<i1>>
  %io = sv.verbatim.expr "(x)" : () -> !hw.alias<"io", !hw.inout<i1>>

  // CHECK: sv.macro.ref @PLAIN{{$}}
  sv.macro.ref @PLAIN
  // CHECK: sv.macro.ref @BOTH(%a, %b) : i1, i8 {foo}
  sv.macro.ref @BOTH(%a, %b) : i1, i8 {foo}
  // CHECK: %PLAIN = sv.macro.ref.expr @PLAIN() : () -> i1{{$}}
  %0 = sv.macro.ref.expr @PLAIN() : () -> i1
  // CHECK: %PLAIN_0 = sv.macro.ref.expr.se @PLAIN(%a, %b) {foo} : (i1, i8) -> !hw.inout<i1>
  %1 = sv.macro.ref.expr.se @PLAIN(%a, %b) {foo} : (i1, i8) -> !hw.inout<i1>

  // CHECK: sv.xmr isRooted "top", "u1", "sig" : !hw.inout<i1>
  %2 = sv.xmr isRooted "top", "u1", "sig" : !hw.inout<i1>
  // Bare names read as strings, the quoted "isRooted" as a path name.
  // CHECK: sv.xmr "isRooted", "b", "c" {foo} : !hw.inout<i1>
  %3 = sv.xmr "isRooted", b, c {foo} : !hw.inout<i1>
  // CHECK: sv.xmr "sig" : !hw.alias<"io", !hw.inout<i1>>
  %4 = sv.xmr sig : !hw.alias<"io", !hw.inout<i1>>

  // CHECK: sv.xmr.ref @p : !hw.inout<i8>
  %5 = sv.xmr.ref @p : !hw.inout<i8>
  // CHECK: sv.xmr.ref @p : !hw.inout<i8>
  %6 = sv.xmr.ref @p "" : !hw.inout<i8>
  // CHECK: sv.xmr.ref @p ".data" {foo} : !hw.inout<i8>
  %7 = sv.xmr.ref @p ".data" {foo} : !hw.inout<i8>
  hw.output
}
