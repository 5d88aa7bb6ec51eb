//===- HWInstanceOps.h - Instances and hierarchical paths -------*- C++ -*-===//

#ifndef VOREL_HW_HWINSTANCEOPS_H
#define VOREL_HW_HWINSTANCEOPS_H

#include "hw/HWAttributes.h"
#include "hw/HWDialect.h"
#include "hw/HWInterfaces.h"
#include "hw/InnerSymbolTable.h"
#include "support/SymbolNames.h"

#include "mlir/Bytecode/BytecodeOpInterface.h"
#include "mlir/IR/Builders.h"
#include "mlir/IR/OpDefinition.h"
#include "mlir/IR/OpImplementation.h"
#include "mlir/IR/SymbolTable.h"

#define GET_OP_CLASSES
#include "hw/HWInstanceOps.h.inc"

#endif // VOREL_HW_HWINSTANCEOPS_H
