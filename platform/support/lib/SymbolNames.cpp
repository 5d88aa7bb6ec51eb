//===- SymbolNames.cpp - Symbols that can be read back --------------------===//

#include "support/SymbolNames.h"

#include "mlir/IR/SymbolTable.h"
#include "llvm/ADT/SmallPtrSet.h"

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

/// True for the common attributes and types that are made of nothing that
/// could hold a symbol reference. They are most of what operations hold, and
/// answering for them without a walk keeps the check cheap.
static bool isPlainType(Type type) {
  return llvm::isa<IntegerType, IndexType, NoneType, FloatType>(type);
}

static bool isPlainAttribute(Attribute attr) {
  if (auto string = llvm::dyn_cast<StringAttr>(attr))
    return llvm::isa<NoneType>(string.getType());
  if (auto integer = llvm::dyn_cast<IntegerAttr>(attr))
    return llvm::isa<IntegerType, IndexType>(integer.getType());
  return llvm::isa<UnitAttr>(attr);
}

bool vorel::holdsEmptySymbolName(Attribute root) {
  if (!root || isPlainAttribute(root))
    return false;
  // Attributes are uniqued, so one can be reached along many paths: the
  // first visit of each is enough, and keeps shared sub-attributes from
  // costing once per path. A worklist rather than recursion keeps deeply
  // nested arrays off the stack.
  llvm::SmallPtrSet<const void *, 16> seen;
  SmallVector<Attribute, 16> attrs{root};
  SmallVector<Type, 16> types;
  auto pushAttr = [&](Attribute attr) {
    if (!isPlainAttribute(attr) &&
        seen.insert(attr.getAsOpaquePointer()).second)
      attrs.push_back(attr);
  };
  auto pushType = [&](Type type) {
    if (!isPlainType(type) && seen.insert(type.getAsOpaquePointer()).second)
      types.push_back(type);
  };
  while (!attrs.empty() || !types.empty()) {
    if (types.empty()) {
      Attribute attr = attrs.pop_back_val();
      if (auto ref = llvm::dyn_cast<SymbolRefAttr>(attr)) {
        if (hasEmptySymbolName(ref))
          return true;
        continue;
      }
      attr.walkImmediateSubElements(pushAttr, pushType);
    } else {
      types.pop_back_val().walkImmediateSubElements(pushAttr, pushType);
    }
  }
  return false;
}

ParseResult vorel::checkSymbolRefsInList(AsmParser &parser, SMLoc loc,
                                         ArrayAttr list) {
  if (holdsEmptySymbolName(list))
    return parser.emitError(loc, kEmptyReference);
  return success();
}

/// Reports `message` on `op` as emitOpError does, but without the note that
/// prints the operation: its printed form would show MLIR's marker for the
/// empty name in place of the name at fault.
static LogicalResult emitWithoutOperation(Operation *op, const Twine &message) {
  return emitError(op->getLoc())
         << "'" << op->getName().getStringRef() << "' op " << message;
}

/// Where attribute `name` of `op`, holding `value`, has an empty symbol name.
static std::optional<vorel::EmptySymbolName>
findEmptySymbolNameIn(Operation *op, StringAttr name, Attribute value) {
  // Most attributes are strings, and the symbol's own name is one of them:
  // asking whether `op` is a symbol only for an empty `sym_name` spares an
  // interface look-up on every operation.
  auto string = llvm::dyn_cast_or_null<StringAttr>(value);
  if (string && string.empty() && name == SymbolTable::getSymbolAttrName() &&
      llvm::isa<SymbolOpInterface>(op))
    return vorel::EmptySymbolName{};
  if (vorel::holdsEmptySymbolName(value))
    return vorel::EmptySymbolName{name};
  return std::nullopt;
}

std::optional<vorel::EmptySymbolName>
vorel::findEmptySymbolName(Operation *op) {
  if (std::optional<RegisteredOperationName> info = op->getRegisteredInfo()) {
    for (StringAttr name : info->getAttributeNames()) {
      std::optional<Attribute> value = op->getInherentAttr(name.getValue());
      if (!value)
        continue;
      if (auto found = findEmptySymbolNameIn(op, name, *value))
        return found;
    }
  }
  for (NamedAttribute attr : op->getDiscardableAttrs())
    if (auto found = findEmptySymbolNameIn(op, attr.getName(), attr.getValue()))
      return found;
  return std::nullopt;
}

LogicalResult vorel::verifyNonEmptySymbolNames(Operation *op) {
  std::optional<EmptySymbolName> found = findEmptySymbolName(op);
  if (!found)
    return success();
  if (!found->attrName)
    return emitWithoutOperation(op, kEmptyDefinition);
  return emitWithoutOperation(op, "symbol reference in '" +
                                      found->attrName.getValue() +
                                      "' cannot have an empty name");
}
