//===- LTLDialect.cpp - LTL dialect stand-in ------------------------------===//

#include "ltl/LTLDialect.h"
#include "ltl/LTLTypes.h"

#include "mlir/IR/Builders.h"
#include "mlir/IR/DialectImplementation.h"
#include "llvm/ADT/TypeSwitch.h"

using namespace mlir;
using namespace vorel::ltl;

#include "ltl/LTLDialect.cpp.inc"

#define GET_TYPEDEF_CLASSES
#include "ltl/LTLTypes.cpp.inc"

// Registers the dialect's types when a context loads it. The list expands from the generated
// definitions, so it follows them without edits here.
void LTLDialect::initialize() {
  addTypes<
#define GET_TYPEDEF_LIST
#include "ltl/LTLTypes.cpp.inc"
      >();
}
