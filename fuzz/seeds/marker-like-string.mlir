// Text that looks like MLIR's marker for an empty symbol name is only text:
// this input goes through every check.
hw.module @M() {
  sv.verbatim "@<<INVALID EMPTY SYMBOL>>"
  hw.output
}
