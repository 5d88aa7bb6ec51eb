//===- HWAttributes.h - Attributes of the hardware dialect ------*- C++ -*-===//

#ifndef VOREL_HW_HWATTRIBUTES_H
#define VOREL_HW_HWATTRIBUTES_H

#include "hw/HWDialect.h"
#include "hw/HWTypes.h"

#include "mlir/IR/Attributes.h"
#include "mlir/IR/BuiltinAttributeInterfaces.h"
#include "mlir/IR/BuiltinAttributes.h"
#include "mlir/IR/Location.h"

#define GET_ATTRDEF_CLASSES
#include "hw/HWAttributes.h.inc"

#endif // VOREL_HW_HWATTRIBUTES_H
