//===- LTLDialect.h - LTL dialect stand-in ----------------------*- C++ -*-===//

#ifndef VOREL_LTL_LTLDIALECT_H
#define VOREL_LTL_LTLDIALECT_H

#include "mlir/IR/Dialect.h"

#include "ltl/LTLDialect.h.inc"

#endif // VOREL_LTL_LTLDIALECT_H
