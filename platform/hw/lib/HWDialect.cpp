//===- HWDialect.cpp - Hardware dialect stand-in --------------------------===//

#include "hw/HWDialect.h"
#include "hw/HWTypes.h"

using namespace mlir;
using namespace vorel::hw;

#include "hw/HWDialect.cpp.inc"

void HWDialect::initialize() {
  registerTypes();
  registerAttributes();
  registerOps();
  registerInstanceOps();
}
