//===- SVDialect.h - SystemVerilog dialect ----------------------*- C++ -*-===//

#ifndef VOREL_SV_SVDIALECT_H
#define VOREL_SV_SVDIALECT_H

#include "comb/CombDialect.h"
#include "hw/HWDialect.h"
#include "ltl/LTLDialect.h"
#include "mlir/IR/Dialect.h"

#include "sv/SVDialect.h.inc"

#endif // VOREL_SV_SVDIALECT_H
