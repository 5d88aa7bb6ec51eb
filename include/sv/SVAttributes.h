//===- SVAttributes.h - sv attributes and enumerations ----------*- C++ -*-===//

#ifndef VOREL_SV_SVATTRIBUTES_H
#define VOREL_SV_SVATTRIBUTES_H

#include "sv/SVDialect.h"
#include "mlir/IR/Attributes.h"
#include "mlir/IR/BuiltinAttributes.h"

#include "sv/SVEnums.h.inc"

#define GET_ATTRDEF_CLASSES
#include "sv/SVAttributes.h.inc"

#endif // VOREL_SV_SVATTRIBUTES_H
