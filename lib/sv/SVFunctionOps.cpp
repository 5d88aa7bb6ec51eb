//===- SVFunctionOps.cpp ------------------------------------------------------===//

#include "sv/SVOps.h"

using namespace mlir;
using namespace vorel;
using namespace vorel::sv;

//===----------------------------------------------------------------------===//
// Registration
//===----------------------------------------------------------------------===//

#define GET_OP_CLASSES
#include "sv/SVFunctionOps.cpp.inc"

void SVDialect::registerFunctionOps() {
  addOperations<
#define GET_OP_LIST
#include "sv/SVFunctionOps.cpp.inc"
      >();
}
