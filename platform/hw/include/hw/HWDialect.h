//===- HWDialect.h - Hardware dialect stand-in ------------------*- C++ -*-===//

#ifndef VOREL_HW_HWDIALECT_H
#define VOREL_HW_HWDIALECT_H

#include "mlir/IR/BuiltinAttributes.h"
#include "mlir/IR/Dialect.h"
#include "llvm/ADT/DenseMap.h"
#include "llvm/Support/RWMutex.h"

#include <memory>

#include "hw/HWDialect.h.inc"

#endif // VOREL_HW_HWDIALECT_H
