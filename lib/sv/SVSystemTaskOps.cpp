//===- SVSystemTaskOps.cpp ------------------------------------------------------===//

#include "sv/SVOps.h"

using namespace mlir;
using namespace vorel;
using namespace vorel::sv;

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
