// RUN: vorel-opt %s --split-input-file --verify-diagnostics

//===----------------------------------------------------------------------===//
// File output
//===----------------------------------------------------------------------===//

hw.module @fwrite_count_mismatch(in %fd : i32, in %x : i8) {
  sv.initial {
    // expected-error @+1 {{number of operands and types do not match: got 2 operands and 1 types}}
    sv.fwrite %fd, "x"(%x, %x) : i8
  }
  hw.output
}

// -----

// Only the form without a group gives no substitutions.
hw.module @fwrite_empty_group(in %fd : i32) {
  sv.initial {
    // expected-error @+1 {{number of operands and types do not match: got 0 operands and 1 types}}
    sv.fwrite %fd, "x"() : i8
  }
  hw.output
}

// -----

hw.module @fwrite_format_not_string(in %fd : i32) {
  sv.initial {
    // expected-error @+1 {{invalid kind of attribute specified}}
    sv.fwrite %fd, @msg
  }
  hw.output
}

// -----

hw.module @fwrite_format_in_dictionary(in %fd : i32) {
  sv.initial {
    // expected-error @+1 {{'sv.fwrite' op attribute 'format_string' failed to satisfy constraint: string attribute}}
    sv.fwrite %fd, "x" {format_string = 1 : i32}
  }
  hw.output
}

// -----

hw.module @fwrite_no_format(in %fd : i32) {
  sv.initial {
    // expected-error @+1 {{'sv.fwrite' op requires attribute 'format_string'}}
    "sv.fwrite"(%fd) : (i32) -> ()
  }
  hw.output
}

// -----

hw.module @fwrite_narrow_descriptor(in %fd : i8) {
  sv.initial {
    // expected-error @+1 {{'sv.fwrite' op operand #0 must be 32-bit signless integer, but got 'i8'}}
    "sv.fwrite"(%fd) <{format_string = "x"}> : (i8) -> ()
  }
  hw.output
}

// -----

// The first substitution is operand #1 behind the descriptor, #0 without.
hw.module @token_substitution(in %fd : i32, in %t : !hw.token) {
  sv.initial {
    // expected-error @+1 {{'sv.fwrite' op operand #1 must be variadic of any non-token type, but got '!hw.token'}}
    sv.fwrite %fd, "t"(%t) : !hw.token
  }
  hw.output
}

// -----

hw.module @write_token_substitution(in %t : !hw.token) {
  sv.initial {
    // expected-error @+1 {{'sv.write' op operand #0 must be variadic of any non-token type, but got '!hw.token'}}
    sv.write "t"(%t) : !hw.token
  }
  hw.output
}

// -----

hw.module @fwrite_outside_procedural(in %fd : i32) {
  // expected-error @+1 {{'sv.fwrite' op must be within a procedural region}}
  sv.fwrite %fd, "x"
  hw.output
}

// -----

hw.module @write_outside_procedural() {
  // expected-error @+1 {{'sv.write' op must be within a procedural region}}
  sv.write "x"
  hw.output
}

// -----

// Two descriptors are reported by count alone, whatever their types.
hw.module @fflush_two_descriptors(in %fd : i8) {
  sv.initial {
    // expected-error @+1 {{'sv.fflush' op operand group starting at #0 requires 0 or 1 element, but found 2}}
    "sv.fflush"(%fd, %fd) : (i8, i8) -> ()
  }
  hw.output
}

// -----

hw.module @fflush_narrow_descriptor(in %fd : i8) {
  sv.initial {
    // expected-error @+1 {{'sv.fflush' op operand #0 must be 32-bit signless integer, but got 'i8'}}
    "sv.fflush"(%fd) : (i8) -> ()
  }
  hw.output
}

// -----

hw.module @fclose_narrow_descriptor(in %fd : i8) {
  sv.initial {
    // expected-error @+1 {{'sv.fclose' op operand #0 must be 32-bit signless integer, but got 'i8'}}
    "sv.fclose"(%fd) : (i8) -> ()
  }
  hw.output
}

// -----

hw.module @fclose_no_descriptor() {
  sv.initial {
    // expected-error @+1 {{'sv.fclose' op requires a single operand}}
    "sv.fclose"() : () -> ()
  }
  hw.output
}

// -----

hw.module @fflush_outside_procedural() {
  // expected-error @+1 {{'sv.fflush' op must be within a procedural region}}
  sv.fflush
  hw.output
}

// -----

hw.module @fclose_outside_procedural(in %fd : i32) {
  // expected-error @+1 {{'sv.fclose' op must be within a procedural region}}
  sv.fclose %fd
  hw.output
}

//===----------------------------------------------------------------------===//
// Simulation control
//===----------------------------------------------------------------------===//

// -----

hw.module @stop_verbosity_too_large() {
  sv.initial {
    // expected-error @+1 {{'sv.stop' op attribute 'verbosity' failed to satisfy constraint: 8-bit signless integer attribute whose minimum value is 0 whose maximum value is 2}}
    sv.stop 3
  }
  hw.output
}

// -----

hw.module @finish_verbosity_negative() {
  sv.initial {
    // expected-error @+1 {{'sv.finish' op attribute 'verbosity' failed to satisfy constraint: 8-bit signless integer attribute whose minimum value is 0 whose maximum value is 2}}
    sv.finish -1
  }
  hw.output
}

// -----

hw.module @finish_verbosity_not_8_bit() {
  sv.initial {
    // expected-error @+1 {{'sv.finish' op attribute 'verbosity' failed to satisfy constraint: 8-bit signless integer attribute whose minimum value is 0 whose maximum value is 2}}
    "sv.finish"() <{verbosity = 1 : i32}> : () -> ()
  }
  hw.output
}

// -----

hw.module @finish_verbosity_not_integer() {
  sv.initial {
    // expected-error @+1 {{invalid kind of attribute specified}}
    sv.finish "x"
  }
  hw.output
}

// -----

hw.module @finish_verbosity_missing() {
  sv.initial {
    // expected-error @+1 {{expected attribute value}}
    sv.finish
  }
  hw.output
}

// -----

hw.module @finish_verbosity_in_dictionary() {
  sv.initial {
    // expected-error @+1 {{'sv.finish' op attribute 'verbosity' failed to satisfy constraint: 8-bit signless integer attribute whose minimum value is 0 whose maximum value is 2}}
    sv.finish 0 {verbosity = 7 : i8}
  }
  hw.output
}

// -----

hw.module @finish_verbosity_conversion() {
  sv.initial {
    // expected-error @+1 {{Invalid attribute `verbosity` in property conversion: "x"}}
    "sv.finish"() <{verbosity = "x"}> : () -> ()
  }
  hw.output
}

// -----

hw.module @finish_outside_procedural() {
  // expected-error @+1 {{'sv.finish' op must be within a procedural region}}
  sv.finish 1
  hw.output
}

// -----

hw.module @stop_outside_procedural() {
  // expected-error @+1 {{'sv.stop' op must be within a procedural region}}
  sv.stop 1
  hw.output
}

// -----

hw.module @exit_outside_procedural() {
  // expected-error @+1 {{'sv.exit' op must be within a procedural region}}
  sv.exit
  hw.output
}

//===----------------------------------------------------------------------===//
// Severity message tasks
//===----------------------------------------------------------------------===//

// -----

hw.module @fatal_verbosity_too_large() {
  // expected-error @+1 {{'sv.fatal' op attribute 'verbosity' failed to satisfy constraint: 8-bit signless integer attribute whose minimum value is 0 whose maximum value is 2}}
  sv.fatal 3
  hw.output
}

// -----

hw.module @fatal_procedural_verbosity_negative() {
  sv.initial {
    // expected-error @+1 {{'sv.fatal.procedural' op attribute 'verbosity' failed to satisfy constraint: 8-bit signless integer attribute whose minimum value is 0 whose maximum value is 2}}
    sv.fatal.procedural -1
  }
  hw.output
}

// -----

hw.module @fatal_verbosity_in_dictionary() {
  // expected-error @+1 {{'sv.fatal' op attribute 'verbosity' failed to satisfy constraint: 8-bit signless integer attribute whose minimum value is 0 whose maximum value is 2}}
  sv.fatal 0 {verbosity = 7 : i8}
  hw.output
}

// -----

hw.module @fatal_message_missing_after_comma() {
  // expected-error @+1 {{expected attribute value}}
  sv.fatal 1,
  hw.output
}

// -----

hw.module @fatal_verbosity_not_integer() {
  // expected-error @+1 {{invalid kind of attribute specified}}
  sv.fatal "x"
  hw.output
}

// -----

hw.module @fatal_message_not_string() {
  // expected-error @+1 {{invalid kind of attribute specified}}
  sv.fatal 1, []
  hw.output
}

// -----

hw.module @info_empty_group() {
  // expected-error @+1 {{number of operands and types do not match: got 0 operands and 1 types}}
  sv.info "x"() : i1
  hw.output
}

// -----

hw.module @warning_count_mismatch(in %a : i8) {
  // expected-error @+1 {{number of operands and types do not match: got 2 operands and 1 types}}
  sv.warning "x"(%a, %a) : i8
  hw.output
}

// -----

hw.module @error_message_in_dictionary() {
  // expected-error @+1 {{'sv.error' op attribute 'message' failed to satisfy constraint: string attribute}}
  sv.error {message = 1 : i32}
  hw.output
}

// -----

hw.module @error_message_conversion() {
  // expected-error @+1 {{Invalid attribute `message` in property conversion: 1 : i32}}
  "sv.error"() <{message = 1 : i32}> : () -> ()
  hw.output
}

// -----

hw.module @error_second_substitution_token(in %a : i8, in %t : !hw.token) {
  // expected-error @+1 {{'sv.error' op operand #1 must be variadic of any non-token type, but got '!hw.token'}}
  sv.error "x"(%a, %t) : i8, !hw.token
  hw.output
}

// -----

// Substitutions are written only behind a message, so they need one.
hw.module @info_substitutions_without_message(in %a : i8) {
  // expected-error @+1 {{'sv.info' op failed to verify that has message if has substitutions}}
  "sv.info"(%a) : (i8) -> ()
  hw.output
}

// -----

hw.module @fatal_procedural_substitutions_without_message(in %a : i8) {
  sv.initial {
    // expected-error @+1 {{'sv.fatal.procedural' op failed to verify that has message if has substitutions}}
    "sv.fatal.procedural"(%a) <{verbosity = 1 : i8}> : (i8) -> ()
  }
  hw.output
}

// -----

hw.module @fatal_inside_procedural() {
  sv.initial {
    // expected-error @+1 {{'sv.fatal' op must not be within a procedural region}}
    sv.fatal 1
  }
  hw.output
}

// -----

hw.module @error_inside_procedural() {
  sv.initial {
    // expected-error @+1 {{'sv.error' op must not be within a procedural region}}
    sv.error "x"
  }
  hw.output
}

// -----

hw.module @warning_inside_procedural() {
  sv.initial {
    // expected-error @+1 {{'sv.warning' op must not be within a procedural region}}
    sv.warning "x"
  }
  hw.output
}

// -----

hw.module @info_inside_procedural() {
  sv.initial {
    // expected-error @+1 {{'sv.info' op must not be within a procedural region}}
    sv.info "x"
  }
  hw.output
}

// -----

hw.module @fatal_procedural_outside_procedural() {
  // expected-error @+1 {{'sv.fatal.procedural' op must be within a procedural region}}
  sv.fatal.procedural 1
  hw.output
}

// -----

hw.module @error_procedural_outside_procedural() {
  // expected-error @+1 {{'sv.error.procedural' op must be within a procedural region}}
  sv.error.procedural "x"
  hw.output
}

// -----

hw.module @warning_procedural_outside_procedural() {
  // expected-error @+1 {{'sv.warning.procedural' op must be within a procedural region}}
  sv.warning.procedural "x"
  hw.output
}

// -----

hw.module @info_procedural_outside_procedural() {
  // expected-error @+1 {{'sv.info.procedural' op must be within a procedural region}}
  sv.info.procedural "x"
  hw.output
}

//===----------------------------------------------------------------------===//
// Memory loads
//===----------------------------------------------------------------------===//

// -----

hw.module @readmem_unknown_keyword(in %mem : !hw.inout<i8>) {
  sv.initial {
    // expected-error @+1 {{expected string or keyword containing one of the following enum values for attribute 'base' [MemBaseBin, MemBaseHex]}}
    sv.readmem %mem, "m", MemBaseOct : !hw.inout<i8>
  }
  hw.output
}

// -----

hw.module @readmem_unknown_string(in %mem : !hw.inout<i8>) {
  sv.initial {
    // expected-error-re @+1 {{invalid base attribute {{s}}pecification: "MemBaseOct"}}
    sv.readmem %mem, "m", "MemBaseOct" : !hw.inout<i8>
  }
  hw.output
}

// -----

hw.module @readmem_empty_base(in %mem : !hw.inout<i8>) {
  sv.initial {
    // expected-error @+1 {{'sv.readmem' op requires attribute 'base'}}
    sv.readmem %mem, "m", "" : !hw.inout<i8>
  }
  hw.output
}

// -----

hw.module @readmem_filename_not_string(in %mem : !hw.inout<i8>) {
  sv.initial {
    // expected-error @+1 {{invalid kind of attribute specified}}
    sv.readmem %mem, ["m"], MemBaseHex : !hw.inout<i8>
  }
  hw.output
}

// -----

hw.module @readmem_base_in_dictionary(in %mem : !hw.inout<i8>) {
  sv.initial {
    // expected-error @+1 {{'sv.readmem' op attribute 'base' failed to satisfy constraint: the numeric base of a memory file}}
    sv.readmem %mem, "m", MemBaseHex {base = 2 : i32} : !hw.inout<i8>
  }
  hw.output
}

// -----

hw.module @readmem_filename_in_dictionary(in %mem : !hw.inout<i8>) {
  sv.initial {
    // expected-error @+1 {{'sv.readmem' op attribute 'filename' failed to satisfy constraint: string attribute}}
    sv.readmem %mem, "m", MemBaseHex {filename = 1 : i32} : !hw.inout<i8>
  }
  hw.output
}

// -----

// With both properties missing, the base is reported first.
hw.module @readmem_no_properties(in %mem : !hw.inout<i8>) {
  sv.initial {
    // expected-error @+1 {{'sv.readmem' op requires attribute 'base'}}
    "sv.readmem"(%mem) : (!hw.inout<i8>) -> ()
  }
  hw.output
}

// -----

hw.module @readmem_not_inout(in %mem : i8) {
  sv.initial {
    // expected-error @+1 {{'sv.readmem' op operand #0 must be InOutType, but got 'i8'}}
    sv.readmem %mem, "m", MemBaseHex : i8
  }
  hw.output
}

// -----

hw.module @readmem_outside_procedural(in %mem : !hw.inout<i8>) {
  // expected-error @+1 {{'sv.readmem' op must be within a procedural region}}
  sv.readmem %mem, "m", MemBaseHex : !hw.inout<i8>
  hw.output
}
