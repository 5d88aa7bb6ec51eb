// An attribute of the wrong kind in the attribute dictionary leaves the
// default-valued property empty: the generic form then prints it absent, and
// the first reparse fills in the default. Same meaning, so no finding.
hw.module @M() {
  "sv.fatal"() <{message = "m"}> {verbosity = "x"} : () -> ()
  hw.output
}
