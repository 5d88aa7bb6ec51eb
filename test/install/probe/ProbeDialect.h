//===- ProbeDialect.h - A downstream dialect on the sv dialect ------------===//

#ifndef PROBE_PROBEDIALECT_H
#define PROBE_PROBEDIALECT_H

#include "hw/HWTypes.h"
#include "sv/SVAttributes.h"
#include "sv/SVDialect.h"

#include "mlir/Bytecode/BytecodeOpInterface.h"
#include "mlir/IR/Dialect.h"
#include "mlir/IR/OpDefinition.h"

#include "ProbeDialect.h.inc"

#define GET_OP_CLASSES
#include "ProbeOps.h.inc"

#endif // PROBE_PROBEDIALECT_H
