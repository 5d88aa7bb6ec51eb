//===- SVStorageOps.cpp ------------------------------------------------------===//

#include "sv/SVOps.h"

using namespace mlir;
using namespace vorel;
using namespace vorel::sv;

//===----------------------------------------------------------------------===//
// Registration
//===----------------------------------------------------------------------===//

#define GET_OP_CLASSES
#include "sv/SVStorageOps.cpp.inc"

void SVDialect::registerStorageOps() {
  addOperations<
#define GET_OP_LIST
#include "sv/SVStorageOps.cpp.inc"
      >();
}
