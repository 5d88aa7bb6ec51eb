// RUN: vorel-opt --allow-unregistered-dialect %s | FileCheck %s
// RUN: vorel-opt --allow-unregistered-dialect %s | vorel-opt --allow-unregistered-dialect | FileCheck %s

// Every attribute and type of the dialect, one per line: the written form
// and the form it prints in. Forms that normalize (the angle-bracket
// wrapping, a quoted keyword, the order of struct entries) print canonically.

// CHECK-LABEL: "test.macro_ident"
// CHECK-SAME: a = #sv<macro.ident @FOO>
// CHECK-SAME: b = #sv<macro.ident @"with blank">
"test.macro_ident"() {a = #sv<macro.ident @FOO>,
                      b = #sv<macro.ident @"with blank">} : () -> ()

// CHECK-LABEL: "test.sv_attribute"
// CHECK-SAME: a = #sv.attribute<"keep">
// CHECK-SAME: b = #sv.attribute<"keep" = "true">
// CHECK-SAME: c = #sv.attribute<"keep", emitAsComment>
// CHECK-SAME: d = #sv.attribute<"keep" = "", emitAsComment>
// CHECK-SAME: e = #sv.attribute<"keep" = "true">
"test.sv_attribute"() {a = #sv.attribute<"keep">,
                       b = #sv.attribute<"keep" = "true">,
                       c = #sv.attribute<"keep", emitAsComment>,
                       d = #sv.attribute<"keep" = "", emitAsComment>,
                       e = #sv<attribute<"keep" = "true">>} : () -> ()

// CHECK-LABEL: "test.case_expr"
// CHECK-SAME: a = #sv.expr, b = #sv.expr
"test.case_expr"() {a = #sv.expr, b = #sv<expr>} : () -> ()

// CHECK-LABEL: "test.validation_qualifier"
// CHECK-SAME: a = #sv<validation_qualifier plain>
// CHECK-SAME: b = #sv<validation_qualifier unique>
// CHECK-SAME: c = #sv<validation_qualifier unique0>
// CHECK-SAME: d = #sv<validation_qualifier priority>
// CHECK-SAME: e = #sv<validation_qualifier unique0>
"test.validation_qualifier"() {a = #sv<validation_qualifier plain>,
                               b = #sv<validation_qualifier unique>,
                               c = #sv<validation_qualifier unique0>,
                               d = #sv<validation_qualifier priority>,
                               e = #sv<validation_qualifier "unique0">} : () -> ()

// CHECK-LABEL: "test.include_style"
// CHECK-SAME: a = #sv<include_style local>
// CHECK-SAME: b = #sv<include_style system>
"test.include_style"() {a = #sv<include_style local>,
                        b = #sv<include_style "system">} : () -> ()

// CHECK-LABEL: "test.modport_direction"
// CHECK-SAME: a = #sv<modport_direction input>
// CHECK-SAME: b = #sv<modport_direction output>
// CHECK-SAME: c = #sv<modport_direction inout>
"test.modport_direction"() {a = #sv<modport_direction input>,
                            b = #sv<modport_direction output>,
                            c = #sv<modport_direction inout>} : () -> ()

// CHECK-LABEL: "test.mod_port"
// CHECK-SAME: a = #sv.mod_port<direction = input, signal = @s>
// CHECK-SAME: b = #sv.mod_port<direction = output, signal = @s>
// CHECK-SAME: c = #sv.mod_port<direction = inout, signal = @x>
// CHECK-SAME: d = #sv.mod_port<direction = output, signal = @s>
"test.mod_port"() {a = #sv.mod_port<direction = input, signal = @s>,
                   b = #sv.mod_port<signal = @s, direction = output>,
                   c = #sv.mod_port<direction = #sv<modport_direction inout>, signal = @x>,
                   d = #sv.mod_port<direction = "output", signal = @s>} : () -> ()

// CHECK-LABEL: "test.types"
// CHECK-SAME: () -> (!sv.open_uarray<i8>, !sv.open_uarray<!sv.open_uarray<i1>>, !sv.open_uarray<!hw.inout<i4>>, !sv.interface<@I>, !sv.modport<@I::@M>, !sv.modport<@I>)
%0:6 = "test.types"() : () -> (!sv.open_uarray<i8>,
                               !sv.open_uarray<!sv.open_uarray<i1>>,
                               !sv<open_uarray<!hw.inout<i4>>>,
                               !sv.interface<@I>,
                               !sv.modport<@I::@M>,
                               !sv.modport<@I>)
