//===- EmitOps.h ---------------------------------------------------*- C++ -*-===//

#ifndef VOREL_EMIT_EMITOPS_H
#define VOREL_EMIT_EMITOPS_H

#include "emit/EmitDialect.h"

#endif // VOREL_EMIT_EMITOPS_H
