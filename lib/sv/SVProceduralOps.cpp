//===- SVProceduralOps.cpp ------------------------------------------------------===//

#include "sv/SVOps.h"

using namespace mlir;
using namespace vorel;
using namespace vorel::sv;

//===----------------------------------------------------------------------===//
// Registration
//===----------------------------------------------------------------------===//

#define GET_OP_CLASSES
#include "sv/SVProceduralOps.cpp.inc"

void SVDialect::registerProceduralOps() {
  addOperations<
#define GET_OP_LIST
#include "sv/SVProceduralOps.cpp.inc"
      >();
}
