// RUN: vorel-opt %s --allow-unregistered-dialect --split-input-file --verify-diagnostics

// Counts, widths and field IDs are unsigned: a negative number is refused
// where it is written rather than read modulo 2^64 or 2^32.

// expected-error @+1 {{expected a non-negative element count}}
hw.module @A(in %a : !hw.array<-1xi1>) {
  hw.output
}

// -----

// expected-error @+1 {{expected a non-negative element count}}
"test.t"() {t = !hw.uarray<-2xi1>} : () -> ()

// -----

hw.module @W() {
  // expected-error @+1 {{expected a non-negative field ID}}
  %w = sv.wire sym [<@a,-1,public>] : !hw.inout<i1>
  hw.output
}

// -----

// expected-error @+1 {{expected a non-negative field ID}}
"test.a"() {a = #hw<innerSym [<@x,0,public>, <@y,-3,private>]>} : () -> ()

// -----

hw.module @P(in %c : i2) {
  %r = sv.reg : !hw.inout<i4>
  // expected-error @+1 {{expected a non-negative part-select width}}
  %s = sv.indexed_part_select_inout %r[%c : -1] : !hw.inout<i4>, i2
  hw.output
}

// -----

hw.module @Q(in %a : i16, in %c : i4) {
  // expected-error @+1 {{expected a non-negative part-select width}}
  %s = sv.indexed_part_select %a[%c decrement : -4] : i16, i4
  hw.output
}

// -----

// expected-error @+1 {{the width of !hw.int must be non-negative}}
hw.module @I(in %a : !hw.int<-5>) {
  hw.output
}

// -----

// expected-error @+1 {{the width of !hw.int must be non-negative}}
"test.t"() {t = !hw.int<-1 : si8>} : () -> ()

// -----

// A signless integer wider than one bit with its sign bit set is negative,
// however it is written: this one prints as -1.
// expected-error @+1 {{the width of !hw.int must be non-negative}}
"test.t"() {t = !hw.int<3 : i2>} : () -> ()
