//===- SVMacroOps.cpp ------------------------------------------------------===//

#include "sv/SVOps.h"

using namespace mlir;
using namespace vorel;
using namespace vorel::sv;

//===----------------------------------------------------------------------===//
// Registration
//===----------------------------------------------------------------------===//

#define GET_OP_CLASSES
#include "sv/SVMacroOps.cpp.inc"

void SVDialect::registerMacroOps() {
  addOperations<
#define GET_OP_LIST
#include "sv/SVMacroOps.cpp.inc"
      >();
}
