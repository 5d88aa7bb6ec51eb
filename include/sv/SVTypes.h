//===- SVTypes.h - sv types -------------------------------------*- C++ -*-===//

#ifndef VOREL_SV_SVTYPES_H
#define VOREL_SV_SVTYPES_H

#include "sv/SVDialect.h"
#include "mlir/IR/BuiltinTypes.h"
#include "mlir/IR/Types.h"

#define GET_TYPEDEF_CLASSES
#include "sv/SVTypes.h.inc"

#endif // VOREL_SV_SVTYPES_H
