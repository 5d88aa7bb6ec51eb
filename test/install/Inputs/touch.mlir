hw.module @M() {
  %w = sv.wire : !hw.inout<i8>
  my.touch %w : !hw.inout<i8>
  hw.output
}
