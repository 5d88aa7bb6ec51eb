// RUN: vorel-opt %s | vorel-opt | FileCheck %s

// CHECK-LABEL: hw.module @immediate
hw.module @immediate(in %ok : i1, in %v : i8, in %w : i32) {
  sv.initial {
    // A quoted deferral reads as the bare keyword.
    // CHECK:      sv.assert %ok, immediate{{$}}
    // CHECK-NEXT: sv.assert %ok, final{{$}}
    // CHECK-NEXT: sv.assert %ok, observed label "a1" message "mismatch"(%v, %w) : i8, i32
    // CHECK-NEXT: sv.assert %ok, immediate message ""{{$}}
    // CHECK-NEXT: sv.assume %ok, observed label "" {tag}
    // CHECK-NEXT: sv.assume %ok, final message "m=%d"(%v) : i8
    // CHECK-NEXT: sv.cover %ok, immediate label "c"{{$}}
    sv.assert %ok, immediate
    sv.assert %ok, "final"
    sv.assert %ok, observed label "a1" message "mismatch"(%v, %w) : i8, i32
    sv.assert %ok, immediate message ""
    sv.assume %ok, observed label "" {tag}
    sv.assume %ok, final message "m=%d"(%v) : i8
    sv.cover %ok, immediate label "c"
  }
  hw.output
}

// Concurrent statements stand inside and outside procedural regions.
// CHECK-LABEL: hw.module @concurrent
hw.module @concurrent(in %clk : i1, in %ok : i1, in %count : i8, in %when : i64) {
  // CHECK:      sv.assert.concurrent negedge %clk, %ok{{$}}
  // CHECK-NEXT: sv.assert.concurrent posedge %clk, %ok label "hold_ok" message "lost %d at %d"(%count, %when) : i8, i64
  // CHECK-NEXT: sv.assume.concurrent edge %clk, %ok message "m" {tag}
  // CHECK-NEXT: sv.cover.concurrent posedge %clk, %ok label "seen"{{$}}
  sv.assert.concurrent negedge %clk, %ok
  sv.assert.concurrent "posedge" %clk, %ok label "hold_ok" message "lost %d at %d"(%count, %when) : i8, i64
  sv.assume.concurrent edge %clk, %ok message "m" {tag}
  sv.cover.concurrent posedge %clk, %ok label "seen"
  // CHECK-NEXT: sv.initial {
  // CHECK-NEXT:   sv.assert.concurrent posedge %clk, %ok message ""{{$}}
  // CHECK-NEXT:   sv.assume.concurrent negedge %clk, %ok{{$}}
  // CHECK-NEXT:   sv.cover.concurrent edge %clk, %ok{{$}}
  sv.initial {
    sv.assert.concurrent posedge %clk, %ok message ""
    sv.assume.concurrent negedge %clk, %ok
    sv.cover.concurrent edge %clk, %ok
  }
  hw.output
}

// CHECK-LABEL: hw.module @property
hw.module @property(in %clk : i1, in %rst : i1, in %ok : i1,
                    in %seq : !ltl.sequence, in %prop : !ltl.property) {
  // CHECK:      sv.assert_property %ok : i1
  // CHECK-NEXT: sv.assert_property %ok on posedge %clk disable_iff %rst label "ok_hold" : i1
  // CHECK-NEXT: sv.assert_property %ok disable_iff %rst : i1
  // CHECK-NEXT: sv.assert_property %ok : i1
  // CHECK-NEXT: sv.assert_property %ok on negedge %clk : i1
  // CHECK-NEXT: sv.assume_property %seq on edge %clk {tag} : !ltl.sequence
  // CHECK-NEXT: sv.cover_property %prop label "p" : !ltl.property
  sv.assert_property %ok : i1
  sv.assert_property %ok on posedge %clk disable_iff %rst label "ok_hold" : i1
  sv.assert_property %ok disable_iff %rst : i1
  sv.assert_property %ok disable_iff : i1
  sv.assert_property %ok on "negedge" %clk : i1
  sv.assume_property %seq on edge %clk {tag} : !ltl.sequence
  sv.cover_property %prop label "p" : !ltl.property
  // An empty quoted event is no event.
  // CHECK-NEXT: sv.initial {
  // CHECK-NEXT:   sv.assume_property %ok : i1
  // CHECK-NEXT:   sv.cover_property %ok on posedge %clk disable_iff %rst : i1
  sv.initial {
    sv.assume_property %ok on "" : i1
    sv.cover_property %ok on posedge %clk disable_iff %rst : i1
  }
  hw.output
}
