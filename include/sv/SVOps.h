//===- SVOps.h - sv operations ----------------------------------*- C++ -*-===//
//
// The operation classes of every subsystem, and the free functions that
// classify them.
//
//===----------------------------------------------------------------------===//

#ifndef VOREL_SV_SVOPS_H
#define VOREL_SV_SVOPS_H

#include "sv/SVAttributes.h"
#include "sv/SVDialect.h"
#include "sv/SVTypes.h"

#include "mlir/Bytecode/BytecodeOpInterface.h"
#include "mlir/IR/Builders.h"
#include "mlir/IR/BuiltinOps.h"
#include "mlir/IR/ImplicitLocOpBuilder.h"
#include "mlir/IR/OpDefinition.h"
#include "mlir/IR/OpImplementation.h"
#include "mlir/IR/PatternMatch.h"
#include "mlir/IR/RegionKindInterface.h"
#include "mlir/IR/SymbolTable.h"
#include "mlir/Interfaces/CallInterfaces.h"
#include "mlir/Interfaces/ControlFlowInterfaces.h"
#include "mlir/Interfaces/FunctionInterfaces.h"
#include "mlir/Interfaces/InferTypeOpInterface.h"
#include "mlir/Interfaces/SideEffectInterfaces.h"
#include "support/Placement.h"

#define GET_OP_CLASSES
#include "sv/SVExpressionOps.h.inc"
#define GET_OP_CLASSES
#include "sv/SVStorageOps.h.inc"
#define GET_OP_CLASSES
#include "sv/SVMacroOps.h.inc"
#define GET_OP_CLASSES
#include "sv/SVProceduralOps.h.inc"
#define GET_OP_CLASSES
#include "sv/SVSystemTaskOps.h.inc"
#define GET_OP_CLASSES
#include "sv/SVVerificationOps.h.inc"
#define GET_OP_CLASSES
#include "sv/SVInterfaceOps.h.inc"
#define GET_OP_CLASSES
#include "sv/SVFunctionOps.h.inc"

#endif // VOREL_SV_SVOPS_H
