sv.macro.decl @SYNTHESIS

hw.module @Top(in %d : i8) {
  %w = sv.wire : !hw.inout<i8>
  sv.assign %w, %d : i8
  probe.watch posedge %w if @SYNTHESIS : !hw.inout<i8>
  probe.watch negedge %w : !hw.inout<i8>
  hw.output
}
