//===- Placement.cpp - Procedural placement checks ------------------------===//

#include "support/Placement.h"

using namespace mlir;

// Placement checks that look only at the direct parent's ProceduralRegion trait, not at outer
// ancestors. An operation without a parent counts as non-procedural, so the first verifier rejects
// it and the second accepts it.
static bool isInProceduralRegion(Operation *op) {
  Operation *parent = op->getParentOp();
  return parent && parent->hasTrait<vorel::ProceduralRegion>();
}

LogicalResult vorel::verifyNotInNonProceduralRegion(Operation *op) {
  if (isInProceduralRegion(op))
    return success();
  return op->emitOpError("must be within a procedural region");
}

LogicalResult vorel::verifyNotInProceduralRegion(Operation *op) {
  if (!isInProceduralRegion(op))
    return success();
  return op->emitOpError("must not be within a procedural region");
}
