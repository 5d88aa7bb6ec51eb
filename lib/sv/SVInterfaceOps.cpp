//===- SVInterfaceOps.cpp ------------------------------------------------------===//

#include "sv/SVOps.h"

using namespace mlir;
using namespace vorel;
using namespace vorel::sv;

//===----------------------------------------------------------------------===//
// Registration
//===----------------------------------------------------------------------===//

#define GET_OP_CLASSES
#include "sv/SVInterfaceOps.cpp.inc"

void SVDialect::registerInterfaceOps() {
  addOperations<
#define GET_OP_LIST
#include "sv/SVInterfaceOps.cpp.inc"
      >();
}
