// RUN: vorel-opt %s -split-input-file -verify-diagnostics

// A port location kept in an attribute (outputs, and every port of an
// operation without a body) cannot name a location alias defined further
// on: the parser would keep a placeholder there and lose the location.

// expected-error @+1 {{port location alias must be defined before the port that uses it}}
hw.module @M(out r : i1 loc(#r)) {
  %t = hw.constant true
  hw.output %t : i1
}
#r = loc("r.sv":2:2)

// -----

// expected-error @+1 {{port location alias must be defined before the port that uses it}}
sv.func private @decl(in %x : i1 loc(#x))
#x = loc("x.sv":3:3)

// -----

// expected-error @+1 {{port location alias must be defined before the port that uses it}}
sv.func @def(in %x : i1, out y : i1 loc(#y)) {
  sv.return %x : i1
}
#y = loc("y.sv":4:4)

// -----

sv.verbatim.source @S attributes {content = "x", verilogName = "s"}
// expected-error @+1 {{port location alias must be defined before the port that uses it}}
sv.verbatim.module @V(in %a : i1 loc(#never)) attributes {source = @S}
