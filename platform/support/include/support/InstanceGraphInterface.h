//===- InstanceGraphInterface.h - Module interface --------------*- C++ -*-===//

#ifndef VOREL_SUPPORT_INSTANCEGRAPHINTERFACE_H
#define VOREL_SUPPORT_INSTANCEGRAPHINTERFACE_H

#include "mlir/IR/OpDefinition.h"
#include "mlir/IR/SymbolTable.h"

#include "support/InstanceGraphInterface.h.inc"

#endif // VOREL_SUPPORT_INSTANCEGRAPHINTERFACE_H
