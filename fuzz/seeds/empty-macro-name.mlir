// An empty macro name, declared and tested: refused where it is written,
// since MLIR would print it as a marker that no parser reads.
sv.macro.decl @""
hw.module @M() {
  sv.ifdef @"" {
  }
  hw.output
}
