//===- SVDialect.cpp - SystemVerilog dialect ------------------------------===//

#include "sv/SVDialect.h"
#include "sv/SVOps.h"

using namespace mlir;
using namespace vorel::sv;

#include "sv/SVDialect.cpp.inc"

void SVDialect::initialize() {
  registerTypes();
  registerAttributes();
  registerExpressionOps();
  registerStorageOps();
  registerMacroOps();
  registerProceduralOps();
  registerSystemTaskOps();
  registerVerificationOps();
  registerInterfaceOps();
  registerFunctionOps();
}
