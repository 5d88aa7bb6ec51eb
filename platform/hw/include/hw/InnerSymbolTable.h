//===- InnerSymbolTable.h - Inner symbols and their references --*- C++ -*-===//
//
// Inner symbols name operations (or fields of their results) inside an
// operation with the `InnerSymbolTable` trait, such as `hw.module`; an inner
// reference `#hw.innerRef<@Mod::@x>` names one from anywhere in the builtin
// module. This file holds the table of one such operation, a lazily filled
// collection of tables, the namespace through which references resolve, and
// the check of every inner reference.
//
// The check runs during ordinary verification. MLIR verifies the symbol uses
// of a builtin module once, after all the operations inside it have passed
// their own checks, handing one `SymbolTableCollection` to every symbol user.
// The first operation of the module's body that carries `InnerSymbolTable`
// (or is an `hw.hierpath`) checks, from its symbol-use hook, the inner
// references of all `InnerRefUserOpInterface` operations of the module, with
// each table built at most once; every later such operation finds an earlier
// one and returns at once. Finding the earlier one costs the distance to it,
// so the whole check stays linear in the size of the design.
//
// A builtin module with neither holds nothing that an inner reference could
// name, and offers no later hook. There the last user of inner references
// directly in its body checks, from its own verifier, those of every user
// directly in the body, all verified by then; users nested deeper in such a
// module go unchecked.
//
//===----------------------------------------------------------------------===//

#ifndef VOREL_HW_INNERSYMBOLTABLE_H
#define VOREL_HW_INNERSYMBOLTABLE_H

#include "hw/HWAttributes.h"
#include "hw/HWDialect.h"

#include "mlir/IR/OpDefinition.h"
#include "mlir/IR/SymbolTable.h"
#include "llvm/ADT/DenseMap.h"

#include <memory>

namespace vorel {
namespace hw {

/// What an inner symbol names: an operation, or field `fieldID` of the
/// operation's target result when the ID is not 0. Null when nothing matched.
class InnerSymTarget {
public:
  InnerSymTarget() = default;
  explicit InnerSymTarget(mlir::Operation *op, uint64_t fieldID = 0)
      : op(op), fieldID(fieldID) {}

  mlir::Operation *getOp() const { return op; }
  uint64_t getField() const { return fieldID; }
  bool isField() const { return fieldID != 0; }
  explicit operator bool() const { return op != nullptr; }

private:
  mlir::Operation *op = nullptr;
  uint64_t fieldID = 0;
};

/// The inner symbols defined inside one operation with the `InnerSymbolTable`
/// trait: every "inner_sym" of the operations nested in its regions, except
/// inside nested inner-symbol tables, which hold their own.
class InnerSymbolTable {
public:
  /// Builds the table; when a name is defined twice, the first definition is
  /// kept. For tables of verified operations, where names are unique.
  explicit InnerSymbolTable(mlir::Operation *tableOp);

  /// Builds the table, reporting a name defined twice as an error.
  static mlir::FailureOr<InnerSymbolTable> get(mlir::Operation *tableOp);

  /// What `name` names, null when nothing.
  InnerSymTarget lookup(mlir::StringAttr name) const;
  /// The operation that defines `name`, null when none.
  mlir::Operation *lookupOp(mlir::StringAttr name) const {
    return lookup(name).getOp();
  }

  /// The operation whose inner symbols the table holds.
  mlir::Operation *getInnerSymTblOp() const { return tableOp; }

  /// The name that the "inner_sym" attribute of `op` gives field 0, null when
  /// it gives none.
  static mlir::StringAttr getInnerSymbol(mlir::Operation *op);

  /// The name of the attribute that holds an operation's inner symbols.
  static llvm::StringRef getInnerSymbolAttrName() { return "inner_sym"; }

  /// Calls `callback` for every inner symbol defined in `tableOp`, in the
  /// order of a pre-order walk; stops at the first failure.
  static mlir::LogicalResult walkSymbols(
      mlir::Operation *tableOp,
      llvm::function_ref<mlir::LogicalResult(mlir::StringAttr,
                                             const InnerSymTarget &)>
          callback);

private:
  InnerSymbolTable(mlir::Operation *tableOp,
                   llvm::DenseMap<mlir::StringAttr, InnerSymTarget> symbols)
      : tableOp(tableOp), symbols(std::move(symbols)) {}

  mlir::Operation *tableOp;
  llvm::DenseMap<mlir::StringAttr, InnerSymTarget> symbols;
};

/// The tables of several inner-symbol-table operations, each built the first
/// time it is asked for.
class InnerSymbolTableCollection {
public:
  /// The table of `tableOp`, which must carry the `InnerSymbolTable` trait.
  InnerSymbolTable &getInnerSymbolTable(mlir::Operation *tableOp);

private:
  llvm::DenseMap<mlir::Operation *, std::unique_ptr<InnerSymbolTable>> tables;
};

/// Resolves inner references among the symbols of `root`, a builtin module:
/// the module part names a symbol of `root` with the `InnerSymbolTable` trait,
/// the name part an inner symbol in it. Without a root nothing resolves.
class InnerRefNamespace {
public:
  InnerRefNamespace(mlir::SymbolTableCollection &symbolTables,
                    InnerSymbolTableCollection &innerSymbolTables,
                    mlir::Operation *root)
      : symbolTables(symbolTables), innerSymbolTables(innerSymbolTables),
        root(root) {}

  /// What `ref` names; its operation is null when nothing matches.
  InnerSymTarget lookup(InnerRefAttr ref);
  /// The operation that `ref` names, null when none.
  mlir::Operation *lookupOp(InnerRefAttr ref) { return lookup(ref).getOp(); }
  template <typename T>
  T lookupOp(InnerRefAttr ref) {
    return llvm::dyn_cast_or_null<T>(lookupOp(ref));
  }

  mlir::SymbolTableCollection &getSymbolTables() { return symbolTables; }
  mlir::Operation *getRoot() const { return root; }

private:
  mlir::SymbolTableCollection &symbolTables;
  InnerSymbolTableCollection &innerSymbolTables;
  mlir::Operation *root;
};

/// Calls `verifyInnerRefs` on every `InnerRefUserOpInterface` operation inside
/// the builtin module `root` (those of nested builtin modules excepted, which
/// are namespaces of their own) and stops at the first failure.
mlir::LogicalResult
verifyInnerRefNamespace(mlir::Operation *root,
                        mlir::SymbolTableCollection &symbolTables);

/// The symbol-use hook of the operations that start the check: runs
/// `verifyInnerRefNamespace` on the builtin module around `op` when `op` is
/// the first starter in its body, and succeeds at once otherwise.
mlir::LogicalResult
verifyInnerRefNamespaceOnce(mlir::Operation *op,
                            mlir::SymbolTableCollection &symbolTables);

namespace detail {
/// The check of the `InnerSymbolTable` trait: inner symbols are unique.
mlir::LogicalResult verifyInnerSymbolTable(mlir::Operation *op);

/// The check of every `InnerRefUserOpInterface` operation: when `user` is the
/// last user directly in the body of a builtin module that holds no starter of
/// the check, verifies the inner references of all users directly in it.
mlir::LogicalResult verifyInnerRefsWithoutStarter(mlir::Operation *user);
} // namespace detail

} // namespace hw
} // namespace vorel

namespace mlir {
namespace OpTrait {

/// The operation's body is a namespace of inner symbols. Comes with MLIR's
/// `SymbolUserOpInterface` (see `InnerRefInterfaces.td`), whose hook it
/// supplies: the operation starts the check of the inner references.
template <typename ConcreteType>
class InnerSymbolTable : public TraitBase<ConcreteType, InnerSymbolTable> {
public:
  static LogicalResult verifyRegionTrait(Operation *op) {
    return ::vorel::hw::detail::verifyInnerSymbolTable(op);
  }

  LogicalResult verifySymbolUses(SymbolTableCollection &symbolTables) {
    return ::vorel::hw::verifyInnerRefNamespaceOnce(this->getOperation(),
                                                    symbolTables);
  }
};

} // namespace OpTrait
} // namespace mlir

#include "hw/InnerRefInterfaces.h.inc"

#endif // VOREL_HW_INNERSYMBOLTABLE_H
