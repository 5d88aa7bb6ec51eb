//===- CombOps.h - Operations of the combinational dialect ------*- C++ -*-===//

#ifndef VOREL_COMB_COMBOPS_H
#define VOREL_COMB_COMBOPS_H

#include "comb/CombDialect.h"
#include "support/SymbolNames.h"

#include "mlir/Bytecode/BytecodeOpInterface.h"
#include "mlir/IR/Builders.h"
#include "mlir/IR/OpDefinition.h"
#include "mlir/IR/OpImplementation.h"
#include "mlir/Interfaces/InferTypeOpInterface.h"
#include "mlir/Interfaces/SideEffectInterfaces.h"

#define GET_OP_CLASSES
#include "comb/CombOps.h.inc"

namespace vorel {
namespace comb {

/// The bitwise negation of `value`: `comb.xor %value, %all_ones`, or a
/// constant when `value` is one. `twoState` marks the xor as two-state.
mlir::Value createOrFoldNot(mlir::OpBuilder &builder, mlir::Location loc,
                            mlir::Value value, bool twoState = false);

} // namespace comb
} // namespace vorel

#endif // VOREL_COMB_COMBOPS_H
