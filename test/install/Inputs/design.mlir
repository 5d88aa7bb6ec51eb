sv.macro.decl @SYNTHESIS

hw.module @Top(in %clk : i1, in %d : i8, out q : i8) {
  %r = sv.reg : !hw.inout<i8>
  sv.ifdef @SYNTHESIS {
  } else {
    sv.always posedge %clk {
      sv.passign %r, %d : i8
    }
  }
  %q = sv.read_inout %r : !hw.inout<i8>
  hw.output %q : i8
}
