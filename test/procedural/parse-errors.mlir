// RUN: vorel-opt %s --split-input-file --verify-diagnostics --allow-unregistered-dialect

%a, %b = "test.source"() : () -> (i1, i1)
// A bad edge keyword is reported at the start of the event list.
// expected-error @+1 {{expected 'posedge', 'negedge', or 'edge'}}
sv.always posedge %a,
    bad %b {
}

// -----

%a = "test.source"() : () -> i1
// expected-error @+1 {{expected 'posedge', 'negedge', or 'edge'}}
sv.always Posedge %a {
}

// -----

%a = "test.source"() : () -> i1
sv.always posedge %a,
// expected-error @+1 {{expected valid keyword}}
{
}

// -----

%a = "test.source"() : () -> i1
// A clock without an edge leaves the list empty; the region is missing.
// expected-error @+1 {{expected '{' to begin a region}}
sv.always %a {
}

// -----

%a = "test.source"() : () -> i8
// expected-note @-1 {{prior use here}}
// expected-error @+1 {{expects different type than prior uses: 'i1' vs 'i8'}}
sv.always posedge %a {
}

// -----

// expected-error @+2 {{'sv.always' op attribute 'events' failed to satisfy constraint: events}}
sv.always {
} {events = [3 : i32]}

// -----

%clk = "test.source"() : () -> i1
// expected-error @+1 {{expected string or keyword containing one of the following enum values for attribute 'clockEdge' [posedge, negedge, edge]}}
sv.alwaysff(rising %clk) {
}

// -----

%clk = "test.source"() : () -> i1
// expected-error-re @+1 {{invalid clockEdge attribute {{s}}pecification: "rising"}}
sv.alwaysff("rising" %clk) {
}

// -----

%clk = "test.source"() : () -> i1
// An empty string sets no edge; the verifier then misses it.
// expected-error @+1 {{'sv.alwaysff' op requires attribute 'clockEdge'}}
sv.alwaysff("" %clk) {
}

// -----

%clk, %rst = "test.source"() : () -> (i1, i1)
sv.alwaysff(posedge %clk) {
// expected-error @+1 {{expected string or keyword containing one of the following enum values for attribute 'resetStyle' [noreset, syncreset, asyncreset]}}
}(sometimes : posedge %rst) {
}

// -----

%clk, %rst = "test.source"() : () -> (i1, i1)
sv.alwaysff(posedge %clk) {
// expected-error-re @+1 {{invalid resetEdge attribute {{s}}pecification: "up"}}
}(syncreset : "up" %rst) {
}

// -----

%clk = "test.source"() : () -> i1
sv.alwaysff(posedge %clk) {
// expected-error @+1 {{'sv.alwaysff' op attribute 'resetStyle' failed to satisfy constraint: reset type}}
} {resetStyle = 5 : i32}

// -----

%c = "test.source"() : () -> i3
sv.initial {
  sv.case %c : i3
  // expected-error @+1 {{unexpected case bit 'X'}}
  case bX: {}
}

// -----

%c = "test.source"() : () -> i3
sv.initial {
  sv.case %c : i3
  // expected-error @+1 {{expected valid keyword}}
  case 01: {}
}

// -----

%c = "test.source"() : () -> i3
sv.initial {
  sv.case %c : i3
  // expected-error @+1 {{expected case value starting with 'b'}}
  case c01: {}
}

// -----

%c = "test.source"() : () -> i8388608
sv.initial {
  // Two attribute bits per pattern bit: the pattern of this condition would
  // need an integer type wider than MLIR reads back.
  sv.case %c : i8388608
  // expected-error @+1 {{case bit pattern needs 8388608 bits, more than the largest pattern width 8388607}}
  case b1: {}
}

// -----

// Condition widths from 2^32 bits on are not cut to 32 bits.
%c = "test.source"() : () -> !hw.int<4294967297>
sv.initial {
  sv.case %c : !hw.int<4294967297>
  // expected-error @+1 {{case bit pattern needs 4294967297 bits, more than the largest pattern width 8388607}}
  case b1: {}
}

// -----

%c = "test.source"() : () -> f32
sv.initial {
  // The condition errors are reported at the first token after the name.
  // expected-error @+2 {{condition must have signless integer type}}
  sv.case
    %c : f32
}

// -----

%c = "test.source"() : () -> !hw.alias<"word", i3>
sv.initial {
  // expected-error @+1 {{condition must have signless integer type}}
  sv.case %c : !hw.alias<"word", i3>
}

// -----

%c = "test.source"() : () -> !hw.enum<IDLE, BUSY>
sv.initial {
  // expected-error @+1 {{case value 'STOP' is not a member of enum type}}
  sv.case unique
    %c : !hw.enum<IDLE, BUSY>
  case STOP: {}
}

// -----

%c = "test.source"() : () -> i3
sv.initial {
  // expected-error @+1 {{'sv.case' op attribute 'caseStyle' failed to satisfy constraint: case type}}
  sv.case %c : i3 {caseStyle = 7 : i32}
}

// -----

// What the text says is not silently replaced by a dictionary entry of the
// same name.
%c = "test.source"() : () -> i3
sv.initial {
  // expected-error @+1 {{attribute 'casePatterns' occurs more than once in the attribute list}}
  sv.case %c : i3 {casePatterns = [unit]}
  case b01: {}
}

// -----

%c = "test.source"() : () -> i3
sv.initial {
  // expected-error @+1 {{attribute 'caseStyle' occurs more than once in the attribute list}}
  sv.case casex %c : i3 {caseStyle = 2 : i32}
}

// -----

sv.generate "g" : {
  // expected-error @+1 {{expected typed attribute with type 'i32'}}
  sv.generate.for %i : i32 = 0 : i8 to 4 step 1 name "g" {
  }
}

// -----

sv.generate "g" : {
  // expected-error @+2 {{expected SSA operand}}
  // expected-error @+1 {{expected induction variable argument}}
  sv.generate.for = 0 to 4 step 1 name "g" {
  }
}

// -----

sv.generate "g" : {
  // expected-error @+2 {{'sv.generate.for' op attribute 'inductionVarName' failed to satisfy constraint: string attribute}}
  sv.generate.for %i : i32 = 0 to 4 step 1 name "g" {
  } {inductionVarName = 1 : i32}
}

// -----

// expected-error @+1 {{'sv.generate' op attribute 'sym_name' failed to satisfy constraint: string attribute}}
sv.generate "g" {sym_name = 1 : i32} : {}

// -----

sv.generate "g" : {
  // expected-error @+1 {{invalid kind of attribute specified}}
  sv.generate.case 0 : i1 [ case (0 : i1, 5 : i32) {} ]
}
