//===- CombDialect.h - Comb dialect stand-in ----------------------*- C++ -*-===//

#ifndef VOREL_Comb_CombDIALECT_H
#define VOREL_Comb_CombDIALECT_H

#include "mlir/IR/Dialect.h"

#include "comb/CombDialect.h.inc"

#endif // VOREL_Comb_CombDIALECT_H
