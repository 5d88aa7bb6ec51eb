// RUN: vorel-opt %s -canonicalize | FileCheck %s

// Only the expressions without side effects go when their result is unused.

sv.macro.decl @M
hw.hierpath @p [@Top::@u0]
hw.module @Child() {
  hw.output
}
hw.module @Top() {
  hw.instance "u0" sym @u0 @Child() : () -> ()
  hw.output
}

// CHECK-LABEL: func.func @unused
func.func @unused() {
  // CHECK-NEXT: sv.verbatim.expr.se "kept"
  // CHECK-NEXT: sv.macro.ref.expr.se @M()
  // CHECK-NEXT: sv.xmr "kept"
  // CHECK-NEXT: return
  %0 = sv.verbatim.expr "gone" : () -> i1
  %1 = sv.verbatim.expr.se "kept" : () -> i1
  %2 = sv.macro.ref.expr @M() : () -> i1
  %3 = sv.macro.ref.expr.se @M() : () -> i1
  %4 = sv.xmr "kept" : !hw.inout<i1>
  %5 = sv.xmr.ref @p : !hw.inout<i1>
  return
}
