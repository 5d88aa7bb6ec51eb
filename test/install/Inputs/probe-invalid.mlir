hw.module @Top(in %d : i8) {
  probe.watch edge %d : i8
  hw.output
}
