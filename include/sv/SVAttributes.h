//===- SVAttributes.h - sv attributes and enumerations ----------*- C++ -*-===//
//
// The dialect's enumerations, its attributes, and the accessors of the
// "sv.attributes" list that any operation may carry.
//
//===----------------------------------------------------------------------===//

#ifndef VOREL_SV_SVATTRIBUTES_H
#define VOREL_SV_SVATTRIBUTES_H

#include "sv/SVDialect.h"
#include "mlir/IR/Attributes.h"
#include "mlir/IR/BuiltinAttributes.h"
#include "mlir/IR/DialectImplementation.h"
#include "mlir/IR/Operation.h"
#include "llvm/ADT/ArrayRef.h"
#include "llvm/ADT/STLFunctionalExtras.h"
#include "llvm/ADT/SmallVector.h"

#include "sv/SVEnums.h.inc"

#define GET_ATTRDEF_CLASSES
#include "sv/SVAttributes.h.inc"

namespace vorel::sv {

/// The list stored under "sv.attributes" when it is an array of
/// `SVAttributeAttr`s that is not empty, else null. A malformed value is
/// reported as an error on `op` at each call.
mlir::ArrayAttr getSVAttributes(mlir::Operation *op);

/// Whether `op` carries a well-formed, non-empty "sv.attributes" list.
bool hasSVAttributes(mlir::Operation *op);

/// Stores `attrs` unchanged under "sv.attributes"; a null or empty array
/// removes the list.
void setSVAttributes(mlir::Operation *op, mlir::ArrayAttr attrs);

/// Stores `attrs` without later duplicates; an empty list removes it.
void setSVAttributes(mlir::Operation *op, llvm::ArrayRef<SVAttributeAttr> attrs);

/// Lets `modify` edit a copy of the current list and writes the result back
/// only when it differs from the list it started from. Returns whether it
/// wrote.
bool modifySVAttributes(
    mlir::Operation *op,
    llvm::function_ref<void(llvm::SmallVectorImpl<SVAttributeAttr> &)> modify);

/// Appends the attributes of `attrs` that the list does not hold yet and
/// returns how many it appended.
unsigned addSVAttributes(mlir::Operation *op,
                         llvm::ArrayRef<SVAttributeAttr> attrs);

/// Removes every element for which `predicate` holds and returns how many
/// elements it removed.
unsigned
removeSVAttributes(mlir::Operation *op,
                   llvm::function_ref<bool(SVAttributeAttr)> predicate);

/// Removes every element equal to one of `attrs` and returns how many
/// elements it removed.
unsigned removeSVAttributes(mlir::Operation *op,
                            llvm::ArrayRef<SVAttributeAttr> attrs);

} // namespace vorel::sv

#endif // VOREL_SV_SVATTRIBUTES_H
