//===- EmitDialect.cpp - Emit dialect stand-in ----------------------------===//

#include "emit/EmitDialect.h"
#include "emit/EmitOps.h"

using namespace mlir;
using namespace vorel::emit;

#include "emit/EmitDialect.cpp.inc"

// Runs when the dialect is loaded; its operations must be registered before they can be created.
void EmitDialect::initialize() {
  addOperations<
#define GET_OP_LIST
#include "emit/EmitOps.cpp.inc"
      >();
}
