//===- SymbolNames.cpp - Symbols that can be read back --------------------===//

#include "support/SymbolNames.h"

#include "mlir/IR/SymbolTable.h"

using namespace mlir;

static constexpr llvm::StringLiteral kEmptyDefinition =
    "symbol cannot have an empty name";
static constexpr llvm::StringLiteral kEmptyReference =
    "symbol reference cannot have an empty name";

bool vorel::hasEmptySymbolName(SymbolRefAttr ref) {
  if (!ref)
    return false;
  if (ref.getRootReference().getValue().empty())
    return true;
  return llvm::any_of(ref.getNestedReferences(), [](FlatSymbolRefAttr nested) {
    return nested.getValue().empty();
  });
}

LogicalResult
vorel::verifySymbolReference(function_ref<InFlightDiagnostic()> emitError,
                             SymbolRefAttr ref) {
  if (hasEmptySymbolName(ref))
    return emitError() << kEmptyReference;
  return success();
}

ParseResult vorel::parseSymbolName(AsmParser &parser, StringAttr &name) {
  SMLoc loc = parser.getCurrentLocation();
  if (parser.parseSymbolName(name))
    return failure();
  if (name.getValue().empty())
    return parser.emitError(loc, kEmptyDefinition);
  return success();
}

ParseResult vorel::parseSymbolName(AsmParser &parser, StringAttr &name,
                                   StringRef attrName, NamedAttrList &attrs) {
  if (parseSymbolName(parser, name))
    return failure();
  attrs.append(attrName, name);
  return success();
}

void vorel::printSymbolName(OpAsmPrinter &printer, Operation *,
                            StringAttr name) {
  printer.printSymbolName(name.getValue());
}

/// Reads an attribute of kind `RefT` and refuses an empty name in it.
template <typename RefT>
static ParseResult parseNonEmptyRef(AsmParser &parser, RefT &ref) {
  SMLoc loc = parser.getCurrentLocation();
  if (parser.parseAttribute(ref))
    return failure();
  if (vorel::hasEmptySymbolName(ref))
    return parser.emitError(loc, kEmptyReference);
  return success();
}

ParseResult vorel::parseSymbolRef(AsmParser &parser, SymbolRefAttr &ref) {
  return parseNonEmptyRef(parser, ref);
}

ParseResult vorel::parseSymbolRef(AsmParser &parser, FlatSymbolRefAttr &ref) {
  return parseNonEmptyRef(parser, ref);
}

void vorel::printSymbolRef(OpAsmPrinter &printer, Operation *,
                           SymbolRefAttr ref) {
  printer.printAttributeWithoutType(ref);
}

/// True when an element of `list` is a reference with an empty name.
static bool listsEmptySymbolName(ArrayAttr list) {
  return llvm::any_of(list, [](Attribute element) {
    return vorel::hasEmptySymbolName(llvm::dyn_cast<SymbolRefAttr>(element));
  });
}

ParseResult vorel::checkSymbolRefsInList(AsmParser &parser, SMLoc loc,
                                         ArrayAttr list) {
  if (list && listsEmptySymbolName(list))
    return parser.emitError(loc, kEmptyReference);
  return success();
}

/// True when `attr` is, or directly lists, a reference with an empty name.
/// Our own attributes and types check the references they hold themselves.
static bool holdsEmptySymbolName(Attribute attr) {
  if (auto ref = llvm::dyn_cast<SymbolRefAttr>(attr))
    return vorel::hasEmptySymbolName(ref);
  if (auto list = llvm::dyn_cast<ArrayAttr>(attr))
    return listsEmptySymbolName(list);
  return false;
}

/// Reports `message` on `op` as emitOpError does, but without the note that
/// prints the operation: its printed form would show MLIR's marker for the
/// empty name in place of the name at fault.
static LogicalResult emitWithoutOperation(Operation *op, const Twine &message) {
  return emitError(op->getLoc())
         << "'" << op->getName().getStringRef() << "' op " << message;
}

LogicalResult vorel::verifyNonEmptySymbolNames(Operation *op) {
  if (llvm::isa<SymbolOpInterface>(op)) {
    auto name =
        op->getAttrOfType<StringAttr>(SymbolTable::getSymbolAttrName());
    if (name && name.getValue().empty())
      return emitWithoutOperation(op, kEmptyDefinition);
  }
  std::optional<RegisteredOperationName> info = op->getRegisteredInfo();
  if (!info)
    return success();
  for (StringAttr attrName : info->getAttributeNames()) {
    std::optional<Attribute> attr = op->getInherentAttr(attrName.getValue());
    if (attr && *attr && holdsEmptySymbolName(*attr))
      return emitWithoutOperation(op, "symbol reference in '" +
                                          attrName.getValue() +
                                          "' cannot have an empty name");
  }
  return success();
}
