//===- SymbolNames.h - Symbols that can be read back ------------*- C++ -*-===//
//
// MLIR accepts `@""` as a symbol name but prints an empty name as a marker
// that no parser reads, so IR holding one verifies yet cannot be read back
// from text or bytecode. Our operations, attributes and types refuse empty
// symbol names wherever they hold one, however deeply nested: the parsers
// where the name is written, the verifiers for the generic form and the C++
// builders.
//
//===----------------------------------------------------------------------===//

#ifndef VOREL_SUPPORT_SYMBOLNAMES_H
#define VOREL_SUPPORT_SYMBOLNAMES_H

#include "mlir/IR/BuiltinAttributes.h"
#include "mlir/IR/OpDefinition.h"
#include "mlir/IR/OpImplementation.h"

namespace vorel {

/// True when the root or a nested reference of `ref` has an empty name.
bool hasEmptySymbolName(mlir::SymbolRefAttr ref);

/// True when `attr` holds a symbol reference with an empty name at any
/// depth: itself, or inside the attributes and types it is made of.
bool holdsEmptySymbolName(mlir::Attribute attr);

/// Fails with "symbol reference cannot have an empty name" when `ref` has
/// an empty name; for the checks of attributes and types.
mlir::LogicalResult
verifySymbolReference(llvm::function_ref<mlir::InFlightDiagnostic()> emitError,
                      mlir::SymbolRefAttr ref);

/// Reads a symbol name `@name` and refuses an empty one where it is
/// written. The second form also records it as attribute `attrName`.
mlir::ParseResult parseSymbolName(mlir::AsmParser &parser,
                                  mlir::StringAttr &name);
mlir::ParseResult parseSymbolName(mlir::AsmParser &parser,
                                  mlir::StringAttr &name,
                                  llvm::StringRef attrName,
                                  mlir::NamedAttrList &attrs);
void printSymbolName(mlir::OpAsmPrinter &printer, mlir::Operation *,
                     mlir::StringAttr name);

/// Reads a symbol reference, nested or flat as the overload asks, and
/// refuses one with an empty name where it is written.
mlir::ParseResult parseSymbolRef(mlir::AsmParser &parser,
                                 mlir::SymbolRefAttr &ref);
mlir::ParseResult parseSymbolRef(mlir::AsmParser &parser,
                                 mlir::FlatSymbolRefAttr &ref);
void printSymbolRef(mlir::OpAsmPrinter &printer, mlir::Operation *,
                    mlir::SymbolRefAttr ref);

/// Refuses, where `loc` points, a list that holds a symbol reference with an
/// empty name.
mlir::ParseResult checkSymbolRefsInList(mlir::AsmParser &parser,
                                        llvm::SMLoc loc, mlir::ArrayAttr list);

/// Where an operation holds an empty symbol name.
struct EmptySymbolName {
  /// The attribute that holds a reference with an empty name; null when it
  /// is the name of the symbol that the operation defines.
  mlir::StringAttr attrName;
};

/// Finds an empty name in the symbol that `op` defines, or in a symbol
/// reference at any depth of its inherent or discardable attributes.
std::optional<EmptySymbolName> findEmptySymbolName(mlir::Operation *op);

/// Fails, naming the attribute at fault, when `op` holds an empty symbol
/// name anywhere.
mlir::LogicalResult verifyNonEmptySymbolNames(mlir::Operation *op);

template <typename ConcreteType>
class NonEmptySymbolNames
    : public mlir::OpTrait::TraitBase<ConcreteType, NonEmptySymbolNames> {
public:
  static mlir::LogicalResult verifyTrait(mlir::Operation *op) {
    return verifyNonEmptySymbolNames(op);
  }
};

} // namespace vorel

#endif // VOREL_SUPPORT_SYMBOLNAMES_H
