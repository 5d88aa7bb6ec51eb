//===- LTLTypes.h - Types of the temporal-logic dialect ---------*- C++ -*-===//

#ifndef VOREL_LTL_LTLTYPES_H
#define VOREL_LTL_LTLTYPES_H

#include "ltl/LTLDialect.h"

#include "mlir/IR/Types.h"

#define GET_TYPEDEF_CLASSES
#include "ltl/LTLTypes.h.inc"

#endif // VOREL_LTL_LTLTYPES_H
