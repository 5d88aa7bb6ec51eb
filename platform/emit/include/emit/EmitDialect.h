//===- EmitDialect.h - Emit dialect stand-in ----------------------*- C++ -*-===//

#ifndef VOREL_Emit_EmitDIALECT_H
#define VOREL_Emit_EmitDIALECT_H

#include "mlir/IR/Dialect.h"

#include "emit/EmitDialect.h.inc"

#endif // VOREL_Emit_EmitDIALECT_H
