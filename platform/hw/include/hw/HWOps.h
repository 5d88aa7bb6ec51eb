//===- HWOps.h - Operations of the hardware dialect -------------*- C++ -*-===//

#ifndef VOREL_HW_HWOPS_H
#define VOREL_HW_HWOPS_H

#include "hw/HWAttributes.h"
#include "hw/HWDialect.h"
#include "hw/HWInterfaces.h"
#include "hw/HWTypes.h"
#include "hw/InnerSymbolTable.h"
#include "support/InstanceGraphInterface.h"
#include "support/Placement.h"
#include "support/SymbolNames.h"

#include "mlir/Bytecode/BytecodeOpInterface.h"
#include "mlir/IR/Builders.h"
#include "mlir/IR/BuiltinOps.h"
#include "mlir/IR/OpDefinition.h"
#include "mlir/IR/OpImplementation.h"
#include "mlir/IR/RegionKindInterface.h"
#include "mlir/IR/SymbolTable.h"
#include "mlir/Interfaces/ControlFlowInterfaces.h"
#include "mlir/Interfaces/InferTypeOpInterface.h"
#include "mlir/Interfaces/SideEffectInterfaces.h"

#define GET_OP_CLASSES
#include "hw/HWOps.h.inc"

namespace vorel {
namespace hw {

/// Checks a parameter value used by `usingOp`: a ParamRefAttr must name a
/// parameter of `module` (the enclosing module, may be null), of the same
/// type, and, with `disallowParamRefs`, is not allowed at all. Other
/// attributes pass.
mlir::LogicalResult checkParameterInContext(mlir::Attribute value,
                                            mlir::Operation *module,
                                            mlir::Operation *usingOp,
                                            bool disallowParamRefs = false);

/// True when `base` and `index` are hw.constant values of one width and
/// `index` equals `base` plus `offset`.
bool isOffset(mlir::Value base, mlir::Value index, uint64_t offset);

} // namespace hw
} // namespace vorel

#endif // VOREL_HW_HWOPS_H
