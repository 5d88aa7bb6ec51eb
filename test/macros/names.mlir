// RUN: vorel-opt %s | FileCheck %s

// The result of a verbatim expression is named after the identifier that
// begins its text, one leading backquote skipped; a macro reference after
// its macro.

sv.macro.decl @M

// CHECK-LABEL: func.func @names
func.func @names() {
  // CHECK-NEXT: %FOO = sv.verbatim.expr "`FOO(x)"
  %0 = sv.verbatim.expr "`FOO(x)" : () -> i1
  // CHECK-NEXT: %a_b1 = sv.verbatim.expr.se "a_b1+c"
  %1 = sv.verbatim.expr.se "a_b1+c" : () -> i1
  // A leading digit is kept; the printer prefixes an underscore.
  // CHECK-NEXT: %_9lives = sv.verbatim.expr "9lives"
  %2 = sv.verbatim.expr "9lives" : () -> i1
  // CHECK-NEXT: %abc = sv.verbatim.expr "abc\C3\A9"
  %3 = sv.verbatim.expr "abcé" : () -> i1
  // CHECK-NEXT: %FOO_0 = sv.verbatim.expr "FOO"
  %4 = sv.verbatim.expr "FOO" : () -> i1
  // CHECK-NEXT: %{{[0-9]+}} = sv.verbatim.expr "`"
  %5 = sv.verbatim.expr "`" : () -> i1
  // CHECK-NEXT: %{{[0-9]+}} = sv.verbatim.expr "``X"
  %6 = sv.verbatim.expr "``X" : () -> i1
  // CHECK-NEXT: %{{[0-9]+}} = sv.verbatim.expr "(x)"
  %7 = sv.verbatim.expr "(x)" : () -> i1
  // CHECK-NEXT: %{{[0-9]+}} = sv.verbatim.expr ""
  %8 = sv.verbatim.expr "" : () -> i1
  // CHECK-NEXT: %{{[0-9]+}} = sv.verbatim.expr.se "\C3\A9"
  %9 = sv.verbatim.expr.se "é" : () -> i1
  // CHECK-NEXT: %M = sv.macro.ref.expr @M()
  %10 = sv.macro.ref.expr @M() : () -> i1
  // CHECK-NEXT: %M_1 = sv.macro.ref.expr.se @M()
  %11 = sv.macro.ref.expr.se @M() : () -> i1
  return
}
