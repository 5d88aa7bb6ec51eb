//===- SVTypes.h - sv types -------------------------------------*- C++ -*-===//
//
// The dialect's types, and the element types of the hardware dialect's
// inout and array types.
//
//===----------------------------------------------------------------------===//

#ifndef VOREL_SV_SVTYPES_H
#define VOREL_SV_SVTYPES_H

#include "sv/SVDialect.h"
#include "mlir/IR/BuiltinAttributes.h"
#include "mlir/IR/BuiltinTypes.h"
#include "mlir/IR/Types.h"

#define GET_TYPEDEF_CLASSES
#include "sv/SVTypes.h.inc"

namespace vorel::sv {

/// The element type of an `hw::InOutType`; null for any other type, a type
/// alias of an inout type included.
mlir::Type getInOutElementType(mlir::Type type);

/// The element type of a packed or unpacked hardware array, type aliases
/// seen through; null for any other type.
mlir::Type getAnyHWArrayElementType(mlir::Type type);

} // namespace vorel::sv

#endif // VOREL_SV_SVTYPES_H
