// RUN: vorel-opt %s --split-input-file --verify-diagnostics

//===----------------------------------------------------------------------===//
// Immediate assertions
//===----------------------------------------------------------------------===//

hw.module @assert_no_defer_keyword(in %c : i1) {
  sv.initial {
    // expected-error @+1 {{expected string or keyword containing one of the following enum values for attribute 'defer' [immediate, observed, final]}}
    sv.assert %c, later
  }
  hw.output
}

// -----

hw.module @assert_unknown_defer(in %c : i1) {
  sv.initial {
    // expected-error-re @+1 {{invalid defer attribute {{s}}pecification: "later"}}
    sv.assert %c, "later"
  }
  hw.output
}

// -----

hw.module @assert_empty_defer(in %c : i1) {
  sv.initial {
    // expected-error @+1 {{'sv.assert' op requires attribute 'defer'}}
    sv.assert %c, ""
  }
  hw.output
}

// -----

hw.module @assert_defer_in_dictionary(in %c : i1) {
  sv.initial {
    // expected-error @+1 {{'sv.assert' op attribute 'defer' failed to satisfy constraint: assertion deferring mode}}
    sv.assert %c, immediate {defer = 3 : i32}
  }
  hw.output
}

// -----

hw.module @assert_label_not_string(in %c : i1) {
  sv.initial {
    // expected-error @+1 {{invalid kind of attribute specified}}
    sv.assert %c, immediate label @l
  }
  hw.output
}

// -----

hw.module @assume_wide_condition(in %c : i8) {
  sv.initial {
    // expected-error @+1 {{'sv.assume' op operand #0 must be 1-bit signless integer, but got 'i8'}}
    "sv.assume"(%c) <{defer = 0 : i32}> : (i8) -> ()
  }
  hw.output
}

// -----

hw.module @assert_token_substitution(in %c : i1, in %t : !hw.token) {
  sv.initial {
    // expected-error @+1 {{'sv.assert' op operand #1 must be variadic of any non-token type, but got '!hw.token'}}
    sv.assert %c, immediate message "t"(%t) : !hw.token
  }
  hw.output
}

// -----

// An empty message counts as none for substitutions.
hw.module @assert_empty_message_with_substitutions(in %c : i1, in %v : i8) {
  sv.initial {
    // expected-error @+1 {{'sv.assert' op failed to verify that has message if has substitutions}}
    sv.assert %c, immediate message ""(%v) : i8
  }
  hw.output
}

// -----

hw.module @assume_substitutions_without_message(in %c : i1, in %v : i8) {
  sv.initial {
    // expected-error @+1 {{'sv.assume' op failed to verify that has message if has substitutions}}
    "sv.assume"(%c, %v) <{defer = 0 : i32}> : (i1, i8) -> ()
  }
  hw.output
}

// -----

// An empty message is still a message for a cover.
hw.module @cover_empty_message(in %c : i1) {
  sv.initial {
    // expected-error @+1 {{'sv.cover' op failed to verify that has no message}}
    sv.cover %c, immediate message ""
  }
  hw.output
}

// -----

hw.module @cover_substitutions_without_message(in %c : i1, in %v : i8) {
  sv.initial {
    // expected-error @+1 {{'sv.cover' op failed to verify that has message if has substitutions}}
    "sv.cover"(%c, %v) <{defer = 0 : i32}> : (i1, i8) -> ()
  }
  hw.output
}

// -----

hw.module @assert_defer_conversion(in %c : i1) {
  sv.initial {
    // expected-error @+1 {{Invalid attribute `defer` in property conversion: 3 : i32}}
    "sv.assert"(%c) <{defer = 3 : i32}> : (i1) -> ()
  }
  hw.output
}

// -----

hw.module @assert_outside_procedural(in %c : i1) {
  // expected-error @+1 {{'sv.assert' op must be within a procedural region}}
  sv.assert %c, immediate
  hw.output
}

// -----

hw.module @assume_outside_procedural(in %c : i1) {
  // expected-error @+1 {{'sv.assume' op must be within a procedural region}}
  sv.assume %c, immediate
  hw.output
}

// -----

hw.module @cover_outside_procedural(in %c : i1) {
  // expected-error @+1 {{'sv.cover' op must be within a procedural region}}
  sv.cover %c, immediate
  hw.output
}

//===----------------------------------------------------------------------===//
// Concurrent assertions
//===----------------------------------------------------------------------===//

// -----

// Keywords are case-sensitive.
hw.module @concurrent_no_event_keyword(in %c : i1, in %p : i1) {
  // expected-error @+1 {{expected string or keyword containing one of the following enum values for attribute 'event' [posedge, negedge, edge]}}
  sv.assert.concurrent Posedge %c, %p
  hw.output
}

// -----

hw.module @concurrent_unknown_event(in %c : i1, in %p : i1) {
  // expected-error-re @+1 {{invalid event attribute {{s}}pecification: "rising"}}
  sv.assert.concurrent "rising" %c, %p
  hw.output
}

// -----

hw.module @concurrent_empty_event(in %c : i1, in %p : i1) {
  // expected-error @+1 {{'sv.assert.concurrent' op requires attribute 'event'}}
  sv.assert.concurrent "" %c, %p
  hw.output
}

// -----

hw.module @concurrent_wide_clock(in %c : i8, in %p : i1) {
  // expected-error @+1 {{'sv.assert.concurrent' op operand #0 must be 1-bit signless integer, but got 'i8'}}
  "sv.assert.concurrent"(%c, %p) <{event = 0 : i32}> : (i8, i1) -> ()
  hw.output
}

// -----

hw.module @concurrent_wide_property(in %c : i1, in %p : i8) {
  // expected-error @+1 {{'sv.assume.concurrent' op operand #1 must be 1-bit signless integer, but got 'i8'}}
  "sv.assume.concurrent"(%c, %p) <{event = 0 : i32}> : (i1, i8) -> ()
  hw.output
}

// -----

hw.module @concurrent_event_out_of_range(in %c : i1, in %p : i1) {
  // expected-error @+1 {{'sv.assert.concurrent' op attribute 'event' failed to satisfy constraint: edge control trigger}}
  sv.assert.concurrent posedge %c, %p {event = 3 : i32}
  hw.output
}

// -----

hw.module @concurrent_one_operand(in %c : i1) {
  // expected-error @+1 {{'sv.assert.concurrent' op expected 2 or more operands, but found 1}}
  "sv.assert.concurrent"(%c) <{event = 0 : i32}> : (i1) -> ()
  hw.output
}

// -----

hw.module @concurrent_token_substitution(in %c : i1, in %t : !hw.token) {
  // expected-error @+1 {{'sv.assume.concurrent' op operand #2 must be variadic of any non-token type, but got '!hw.token'}}
  sv.assume.concurrent posedge %c, %c message "t"(%t) : !hw.token
  hw.output
}

// -----

hw.module @concurrent_empty_message_with_substitutions(in %c : i1, in %v : i8) {
  // expected-error @+1 {{'sv.assert.concurrent' op failed to verify that has message if has substitutions}}
  sv.assert.concurrent posedge %c, %c message ""(%v) : i8
  hw.output
}

// -----

hw.module @cover_concurrent_message(in %c : i1, in %p : i1) {
  // expected-error @+1 {{'sv.cover.concurrent' op failed to verify that has no message}}
  sv.cover.concurrent posedge %c, %p message "m"
  hw.output
}

// -----

hw.module @concurrent_label_conversion(in %c : i1, in %p : i1) {
  // expected-error @+1 {{Invalid attribute `label` in property conversion: 1 : i32}}
  "sv.assert.concurrent"(%c, %p) <{event = 0 : i32, label = 1 : i32}> : (i1, i1) -> ()
  hw.output
}

//===----------------------------------------------------------------------===//
// Property assertions
//===----------------------------------------------------------------------===//

// -----

hw.module @property_event_without_clock(in %p : i1) {
  // expected-error @+1 {{Every clock must be associated to an even and vice-versa!}}
  sv.assert_property %p on posedge : i1
  hw.output
}

// -----

hw.module @property_clock_without_event(in %p : i1, in %clk : i1) {
  // expected-error @+1 {{Every clock must be associated to an even and vice-versa!}}
  sv.cover_property %p %clk : i1
  hw.output
}

// -----

hw.module @property_no_event_keyword(in %p : i1, in %clk : i1) {
  // expected-error @+1 {{expected string or keyword containing one of the following enum values for attribute 'event' [posedge, negedge, edge]}}
  sv.assert_property %p on rising %clk : i1
  hw.output
}

// -----

hw.module @property_unknown_event(in %p : i1, in %clk : i1) {
  // expected-error-re @+1 {{invalid event attribute {{s}}pecification: "rising"}}
  sv.assert_property %p on "rising" %clk : i1
  hw.output
}

// -----

// The parts come in their fixed order only.
hw.module @property_label_first(in %p : i1, in %clk : i1) {
  // expected-error @+1 {{expected ':'}}
  sv.assert_property %p label "x" on posedge %clk : i1
  hw.output
}

// -----

hw.module @property_event_in_dictionary(in %p : i1) {
  // expected-error @+1 {{'sv.assert_property' op attribute 'event' failed to satisfy constraint: edge control trigger}}
  sv.assert_property %p {event = 5 : i32} : i1
  hw.output
}

// -----

// No alias is looked through, and signedness counts.
hw.module @property_wide(in %p : i8) {
  // expected-error @+1 {{'sv.assert_property' op operand #0 must be 1-bit signless integer or LTL sequence type or LTL property type, but got 'i8'}}
  sv.assert_property %p : i8
  hw.output
}

// -----

hw.module @property_signed(in %p : si1) {
  // expected-error @+1 {{'sv.assume_property' op operand #0 must be 1-bit signless integer or LTL sequence type or LTL property type, but got 'si1'}}
  sv.assume_property %p : si1
  hw.output
}

// -----

hw.module @property_alias(in %p : !hw.alias<"bit", i1>) {
  // expected-error @+1 {{'sv.cover_property' op operand #0 must be 1-bit signless integer or LTL sequence type or LTL property type, but got '!hw.alias<"bit", i1>'}}
  sv.cover_property %p : !hw.alias<"bit", i1>
  hw.output
}

// -----

hw.module @property_wide_disable(in %p : i1, in %clk : i1, in %rst : i8) {
  // expected-error @+1 {{'sv.assert_property' op operand #2 must be 1-bit signless integer, but got 'i8'}}
  "sv.assert_property"(%p, %clk, %rst) <{event = 0 : i32, operandSegmentSizes = array<i32: 1, 1, 1>}> : (i1, i1, i8) -> ()
  hw.output
}

// -----

hw.module @property_two_clocks(in %p : i1, in %clk : i1) {
  // expected-error @+1 {{'sv.assert_property' op operand group starting at #1 requires 0 or 1 element, but found 2}}
  "sv.assert_property"(%p, %clk, %clk) <{operandSegmentSizes = array<i32: 1, 2, 0>}> : (i1, i1, i1) -> ()
  hw.output
}

// -----

// The property group must hold exactly one value: the accessors and the
// printer take operand 0 as the property and operand 1 as the clock.
hw.module @property_two_properties(in %p : i1, in %clk : i1) {
  // expected-error @+1 {{'sv.assert_property' op operand group starting at #0 requires 1 element, but found 2}}
  "sv.assert_property"(%p, %p, %clk) <{event = 0 : i32, operandSegmentSizes = array<i32: 2, 1, 0>}> : (i1, i1, i1) -> ()
  hw.output
}

// -----

hw.module @property_no_property(in %clk : i1) {
  // expected-error @+1 {{'sv.cover_property' op operand group starting at #0 requires 1 element, but found 0}}
  "sv.cover_property"(%clk) <{event = 0 : i32, operandSegmentSizes = array<i32: 0, 1, 0>}> : (i1) -> ()
  hw.output
}

// -----

hw.module @property_sizes_conversion(in %p : i1) {
  // expected-error @+1 {{expected DenseI32ArrayAttr for key `value`}}
  "sv.assert_property"(%p) <{operandSegmentSizes = "x"}> : (i1) -> ()
  hw.output
}
