// RUN: vorel-opt %s --split-input-file --canonicalize="test-convergence" --allow-unregistered-dialect | FileCheck %s

// Wires that are only read and at most once assigned give way to the
// assigned value; registers that are only assigned disappear.

// CHECK-LABEL: hw.module @wire_replaced
hw.module @wire_replaced(in %a : i8, in %b : i8, in %c : i1) {
  // CHECK-NEXT: %[[X:.*]] = comb.xor %a, %b {sv.namehint = "w"} : i8
  // CHECK-NEXT: "test.use"(%[[X]])
  // CHECK-NEXT: sv.initial {
  // CHECK-NEXT:   "test.use"(%[[X]])
  // CHECK-NEXT: }
  // CHECK-NEXT: "test.use"(%a)
  // CHECK-NEXT: hw.output
  %x = comb.xor %a, %b {sv.namehint = "old"} : i8
  %w = sv.wire : !hw.inout<i8>
  %r0 = sv.read_inout %w : !hw.inout<i8>
  "test.use"(%r0) : (i8) -> ()
  sv.assign %w, %x : i8
  sv.initial {
    %r1 = sv.read_inout %w : !hw.inout<i8>
    "test.use"(%r1) : (i8) -> ()
  }
  // A port drives the reads; a block argument carries no name hint.
  %p = sv.wire : !hw.inout<i8>
  sv.assign %p, %a : i8
  %r2 = sv.read_inout %p : !hw.inout<i8>
  "test.use"(%r2) : (i8) -> ()
  hw.output
}

// -----

// Without a write, an all-Z constant stands in; it is named after the wire
// unless the wire has no name, and it goes as dead when nothing reads it.
// CHECK-LABEL: hw.module @wire_unassigned
hw.module @wire_unassigned() {
  // CHECK-DAG: %[[Z:.*]] = sv.constantZ {sv.namehint = "w"} : i4
  // CHECK-DAG: %[[U:.*]] = sv.constantZ : i2{{$}}
  // CHECK:     "test.use"(%[[Z]], %[[Z]], %[[U]])
  // CHECK-NOT: sv.wire
  // CHECK-NOT: sv.constantZ
  %w = sv.wire : !hw.inout<i4>
  %0 = sv.wire name "" : !hw.inout<i2>
  %unused = sv.wire : !hw.inout<i8>
  %r0 = sv.read_inout %w : !hw.inout<i4>
  %r1 = sv.read_inout %w : !hw.inout<i4>
  %r2 = sv.read_inout %0 : !hw.inout<i2>
  "test.use"(%r0, %r1, %r2) : (i4, i4, i2) -> ()
  hw.output
}

// -----

sv.macro.decl @COND

// Wires that stay.
// CHECK-LABEL: hw.module @wire_kept
hw.module @wire_kept(in %a : i8, in %b : i8) {
  // CHECK-COUNT-7: sv.wire
  // An inner symbol or attributes.
  %sym = sv.wire sym @sym : !hw.inout<i8>
  %attr = sv.wire {sv.attributes = [#sv.attribute<"keep">]} : !hw.inout<i8>
  // Two writes.
  %two = sv.wire : !hw.inout<i8>
  sv.assign %two, %a : i8
  sv.assign %two, %b : i8
  // A write with attributes.
  %wattr = sv.wire : !hw.inout<i8>
  sv.assign %wattr, %a {sv.attributes = [#sv.attribute<"keep">]} : i8
  // A write nested in another operation's region.
  %nested = sv.wire : !hw.inout<i8>
  sv.ifdef @COND {
    sv.assign %nested, %a : i8
  }
  // Users other than reads and continuous writes.
  %forced = sv.wire : !hw.inout<i8>
  sv.initial {
    sv.force %forced, %a : i8
  }
  %accessed = sv.wire : !hw.inout<!hw.array<2xi8>>
  %c0 = hw.constant 0 : i1
  %e = sv.array_index_inout %accessed[%c0] : !hw.inout<!hw.array<2xi8>>, i1
  "test.use"(%e) : (!hw.inout<i8>) -> ()
  %r = sv.read_inout %sym : !hw.inout<i8>
  "test.use"(%r) : (i8) -> ()
  hw.output
}

// -----

// Declined rewrites leave the IR valid and unchanged: a wire that drives
// itself, a wire whose all-Z constant would have no width, an aliased
// inout wire without a write, and attribute lists that cannot be read.
// CHECK-LABEL: hw.module @wire_declined
hw.module @wire_declined() {
  // CHECK-NEXT: %[[C:.*]] = hw.constant 1 : i8
  %c = hw.constant 1 : i8
  // CHECK-NEXT: %self = sv.wire : !hw.inout<i8>
  // CHECK-NEXT: %[[R:.*]] = sv.read_inout %self : !hw.inout<i8>
  // CHECK-NEXT: sv.assign %self, %[[R]] : i8
  %self = sv.wire : !hw.inout<i8>
  %r = sv.read_inout %self : !hw.inout<i8>
  sv.assign %self, %r : i8
  // CHECK-NEXT: %zero = sv.wire : !hw.inout<i0>
  %zero = sv.wire : !hw.inout<i0>
  // CHECK-NEXT: %aliased = sv.wire : !hw.alias<"t", !hw.inout<i8>>
  %aliased = sv.wire : !hw.alias<"t", !hw.inout<i8>>
  // CHECK-NEXT: %bad = sv.wire {sv.attributes = "keep"} : !hw.inout<i8>
  %bad = sv.wire {sv.attributes = "keep"} : !hw.inout<i8>
  // CHECK-NEXT: %badw = sv.wire : !hw.inout<i8>
  // CHECK-NEXT: sv.assign %badw, %[[C]] {sv.attributes = [1 : i32]} : i8
  %badw = sv.wire : !hw.inout<i8>
  sv.assign %badw, %c {sv.attributes = [1 : i32]} : i8
  // An empty list is no list.
  // CHECK-NOT: %empty
  %empty = sv.wire {sv.attributes = []} : !hw.inout<i8>
  hw.output
}

// -----

// CHECK-LABEL: hw.module @reg_removed
hw.module @reg_removed(in %a : i8) {
  // CHECK-NEXT: hw.output
  %r = sv.reg : !hw.inout<i8>
  sv.assign %r, %a : i8
  sv.assign %r, %a {sv.attributes = [#sv.attribute<"keep">]} : i8
  %ri = sv.reg init %a : !hw.inout<i8>
  sv.assign %ri, %a : i8
  %unused = sv.reg : !hw.inout<i8>
  hw.output
}

// -----

// CHECK-LABEL: hw.module @reg_kept
hw.module @reg_kept(in %a : i8) {
  // CHECK-COUNT-6: sv.reg
  %read = sv.reg : !hw.inout<i8>
  %v = sv.read_inout %read : !hw.inout<i8>
  "test.use"(%v) : (i8) -> ()
  %p = sv.reg : !hw.inout<i8>
  %b = sv.reg : !hw.inout<i8>
  sv.initial {
    sv.passign %p, %a : i8
    sv.bpassign %b, %a : i8
  }
  %sym = sv.reg sym @sym : !hw.inout<i8>
  %attr = sv.reg {sv.attributes = [#sv.attribute<"keep">]} : !hw.inout<i8>
  %bad = sv.reg {sv.attributes = 1} : !hw.inout<i8>
  // A logic has no such rewrite.
  // CHECK: sv.logic
  // CHECK: sv.logic
  %l = sv.logic : !hw.inout<i8>
  %l2 = sv.logic : !hw.inout<i8>
  sv.assign %l2, %a : i8
  hw.output
}
