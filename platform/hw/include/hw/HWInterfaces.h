//===- HWInterfaces.h - Interfaces of the hardware dialect ------*- C++ -*-===//

#ifndef VOREL_HW_HWINTERFACES_H
#define VOREL_HW_HWINTERFACES_H

#include "hw/HWAttributes.h"
#include "hw/HWTypes.h"
#include "support/InstanceGraphInterface.h"

#include "mlir/IR/OpDefinition.h"
#include "mlir/IR/SymbolTable.h"

namespace vorel {
namespace hw {

/// Checks the "inner_sym" attribute of an InnerSymbolOpInterface operation:
/// symbols for fields other than 0 need a target result, and each field ID
/// must exist in that result's type.
mlir::LogicalResult verifyInnerSymOp(mlir::Operation *op);

/// The largest field ID of a value of `type`: 0 for a value without fields,
/// counting fields depth first as the inner symbols number them.
uint64_t getMaxFieldID(mlir::Type type);

/// The nearest proper ancestor of `op` that carries the `InnerSymbolTable`
/// trait, or null.
mlir::Operation *getParentInnerSymbolTable(mlir::Operation *op);

} // namespace hw
} // namespace vorel

#include "hw/HWOpInterfaces.h.inc"

#endif // VOREL_HW_HWINTERFACES_H
