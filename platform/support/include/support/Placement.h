//===- Placement.h - Procedural placement traits ----------------*- C++ -*-===//
//
// A region is procedural when its parent operation carries ProceduralRegion.
// ProceduralOp statements must stand directly in such a region and
// NonProceduralOp statements must not.
//
//===----------------------------------------------------------------------===//

#ifndef VOREL_SUPPORT_PLACEMENT_H
#define VOREL_SUPPORT_PLACEMENT_H

#include "mlir/IR/OpDefinition.h"

namespace vorel {

/// Fails with "must be within a procedural region" unless `op` stands
/// directly in a procedural region.
mlir::LogicalResult verifyNotInNonProceduralRegion(mlir::Operation *op);

/// Fails with "must not be within a procedural region" when `op` stands
/// directly in a procedural region.
mlir::LogicalResult verifyNotInProceduralRegion(mlir::Operation *op);

template <typename ConcreteType>
class ProceduralOp
    : public mlir::OpTrait::TraitBase<ConcreteType, ProceduralOp> {
public:
  static mlir::LogicalResult verifyTrait(mlir::Operation *op) {
    return verifyNotInNonProceduralRegion(op);
  }
};

template <typename ConcreteType>
class NonProceduralOp
    : public mlir::OpTrait::TraitBase<ConcreteType, NonProceduralOp> {
public:
  static mlir::LogicalResult verifyTrait(mlir::Operation *op) {
    return verifyNotInProceduralRegion(op);
  }
};

/// Marks the regions of an operation as procedural.
template <typename ConcreteType>
class ProceduralRegion
    : public mlir::OpTrait::TraitBase<ConcreteType, ProceduralRegion> {};

/// Marks the regions of an operation as non-procedural.
template <typename ConcreteType>
class NonProceduralRegion
    : public mlir::OpTrait::TraitBase<ConcreteType, NonProceduralRegion> {};

} // namespace vorel

#endif // VOREL_SUPPORT_PLACEMENT_H
