//===- MyDialect.h - The dialect of the README's client ---------*- C++ -*-===//

#ifndef MY_MYDIALECT_H
#define MY_MYDIALECT_H

#include "hw/HWTypes.h"
#include "sv/SVDialect.h"

#include "mlir/Bytecode/BytecodeOpInterface.h"
#include "mlir/IR/Dialect.h"
#include "mlir/IR/OpDefinition.h"

#include "MyDialect.h.inc"

#define GET_OP_CLASSES
#include "MyOps.h.inc"

#endif // MY_MYDIALECT_H
