//===- ProbeDialect.cpp - A downstream dialect on the sv dialect ----------===//

#include "ProbeDialect.h"

#include "mlir/IR/Builders.h"
#include "mlir/IR/DialectImplementation.h"
#include "mlir/IR/OpImplementation.h"

#include "ProbeDialect.cpp.inc"

#define GET_OP_CLASSES
#include "ProbeOps.cpp.inc"

void probe::ProbeDialect::initialize() {
  addOperations<
#define GET_OP_LIST
#include "ProbeOps.cpp.inc"
      >();
}
