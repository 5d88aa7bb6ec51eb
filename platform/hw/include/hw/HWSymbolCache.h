//===- HWSymbolCache.h - Symbol and inner-symbol definitions ----*- C++ -*-===//
//
// A cache of definitions that a pass fills once and then queries many times:
// the operations defining symbols, by symbol name, and the operations
// defining inner symbols, by inner reference. Fill it with `addDefinition`,
// then `freeze` it; a frozen cache is only read, so threads may share it.
//
//===----------------------------------------------------------------------===//

#ifndef VOREL_HW_HWSYMBOLCACHE_H
#define VOREL_HW_HWSYMBOLCACHE_H

#include "hw/HWAttributes.h"
#include "hw/HWDialect.h"

#include "mlir/IR/BuiltinAttributes.h"
#include "mlir/IR/Operation.h"
#include "llvm/ADT/DenseMap.h"

namespace vorel {
namespace hw {

class HWSymbolCache {
public:
  /// Records `op` as the definition of `symbol`. The first definition of a
  /// name stays; the cache must not be frozen.
  void addDefinition(mlir::StringAttr symbol, mlir::Operation *op);
  /// Records `op` as the operation that the inner reference `ref` names.
  void addDefinition(InnerRefAttr ref, mlir::Operation *op);

  /// Ends the filling; look-ups may begin.
  void freeze() { frozen = true; }
  bool isFrozen() const { return frozen; }

  /// The operation defining `symbol`, null when none was recorded.
  mlir::Operation *getDefinition(mlir::StringAttr symbol) const;
  mlir::Operation *getDefinition(mlir::FlatSymbolRefAttr symbol) const {
    return getDefinition(symbol.getAttr());
  }
  /// The operation that `ref` names, null when none was recorded.
  mlir::Operation *getInnerDefinition(InnerRefAttr ref) const;

private:
  /// Keys are symbol names (string attributes) and inner references; the two
  /// kinds of attribute never compare equal, so one map holds both.
  mlir::Operation *lookup(mlir::Attribute key) const;
  void insert(mlir::Attribute key, mlir::Operation *op);

  llvm::DenseMap<mlir::Attribute, mlir::Operation *> definitions;
  bool frozen = false;
};

} // namespace hw
} // namespace vorel

#endif // VOREL_HW_HWSYMBOLCACHE_H
