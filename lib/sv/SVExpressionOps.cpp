//===- SVExpressionOps.cpp ------------------------------------------------------===//

#include "sv/SVOps.h"

using namespace mlir;
using namespace vorel;
using namespace vorel::sv;

//===----------------------------------------------------------------------===//
// Registration
//===----------------------------------------------------------------------===//

#define GET_OP_CLASSES
#include "sv/SVExpressionOps.cpp.inc"

void SVDialect::registerExpressionOps() {
  addOperations<
#define GET_OP_LIST
#include "sv/SVExpressionOps.cpp.inc"
      >();
}
