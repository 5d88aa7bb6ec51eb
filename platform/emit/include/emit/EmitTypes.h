//===- EmitTypes.h ---------------------------------------------------*- C++ -*-===//

#ifndef VOREL_EMIT_EMITTYPES_H
#define VOREL_EMIT_EMITTYPES_H

#include "emit/EmitDialect.h"

#endif // VOREL_EMIT_EMITTYPES_H
