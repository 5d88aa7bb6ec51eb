//===- SVVerificationOps.cpp ------------------------------------------------------===//

#include "sv/SVOps.h"

using namespace mlir;
using namespace vorel;
using namespace vorel::sv;

//===----------------------------------------------------------------------===//
// Registration
//===----------------------------------------------------------------------===//

#define GET_OP_CLASSES
#include "sv/SVVerificationOps.cpp.inc"

void SVDialect::registerVerificationOps() {
  addOperations<
#define GET_OP_LIST
#include "sv/SVVerificationOps.cpp.inc"
      >();
}
