//===- EmitOps.h - Emit dialect operations ----------------------*- C++ -*-===//

#ifndef VOREL_EMIT_EMITOPS_H
#define VOREL_EMIT_EMITOPS_H

#include "emit/EmitDialect.h"
#include "support/SymbolNames.h"

#include "mlir/IR/Builders.h"
#include "mlir/IR/BuiltinOps.h"
#include "mlir/IR/OpDefinition.h"
#include "mlir/IR/OpImplementation.h"
#include "mlir/IR/RegionKindInterface.h"
#include "mlir/IR/SymbolTable.h"
#include "mlir/Bytecode/BytecodeOpInterface.h"

#include "emit/EmitOpInterfaces.h.inc"

#define GET_OP_CLASSES
#include "emit/EmitOps.h.inc"

#endif // VOREL_EMIT_EMITOPS_H
