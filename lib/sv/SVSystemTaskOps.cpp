//===- SVSystemTaskOps.cpp - sv system tasks ------------------------------===//
//
// The hand-written pieces of the system-task operations: the textual form of
// the verbosity level and the check that keeps substitutions printable.
//
//===----------------------------------------------------------------------===//

#include "sv/SVOps.h"

using namespace mlir;
using namespace vorel;
using namespace vorel::sv;

//===----------------------------------------------------------------------===//
// Verbosity
//===----------------------------------------------------------------------===//

/// The verbosity that SystemVerilog assumes when a task names none.
static IntegerAttr getDefaultVerbosity(MLIRContext *context) {
  return IntegerAttr::get(IntegerType::get(context, 8), 1);
}

/// Reads the verbosity as a bare integer of the signless 8-bit type. The
/// range is left to the verifier.
static ParseResult parseVerbosity(OpAsmParser &parser, IntegerAttr &verbosity) {
  return parser.parseCustomAttributeWithFallback(
      verbosity, parser.getBuilder().getIntegerType(8));
}

/// Writes the verbosity without its type. A field emptied through the
/// inherent-attribute setter is written as the default it reads as.
static void printVerbosity(OpAsmPrinter &printer, Operation *op,
                           IntegerAttr verbosity) {
  printer.printAttributeWithoutType(
      verbosity ? verbosity : getDefaultVerbosity(op->getContext()));
}

//===----------------------------------------------------------------------===//
// Severity message tasks
//===----------------------------------------------------------------------===//

/// The textual form writes substitutions only behind a message, so an
/// operation without one must have no substitutions to print faithfully.
static bool hasMessageIfSubstitutions(Operation &op) {
  return op.getNumOperands() == 0 || op.hasAttr("message");
}

//===----------------------------------------------------------------------===//
// Registration
//===----------------------------------------------------------------------===//

#define GET_OP_CLASSES
#include "sv/SVSystemTaskOps.cpp.inc"

void SVDialect::registerSystemTaskOps() {
  addOperations<
#define GET_OP_LIST
#include "sv/SVSystemTaskOps.cpp.inc"
      >();
}
