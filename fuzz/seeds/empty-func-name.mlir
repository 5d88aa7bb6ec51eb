// MLIR's own operations accept an empty symbol name and print it as a
// marker that no parser reads: such IR verifies but has nothing to
// round-trip, and is no finding.
func.func private @""()
func.func @caller() {
  func.call @""() : () -> ()
  return
}
