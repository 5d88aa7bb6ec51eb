//===- HWInstanceOps.cpp - Instances and hierarchical paths ---------------===//

#include "hw/HWInstanceOps.h"

using namespace mlir;
using namespace vorel::hw;

//===----------------------------------------------------------------------===//
// InstanceOp
//===----------------------------------------------------------------------===//

std::optional<size_t> InstanceOp::getTargetResultIndex() {
  // The inner symbol names the instance itself, not one of its results.
  return std::nullopt;
}

// Resolves the module name from the symbol table nearest to the instance. Finding a symbol is not
// enough: it must also be module-like, so naming some other symbol operation gives the second
// error.
LogicalResult InstanceOp::verifySymbolUses(SymbolTableCollection &symbolTable) {
  Operation *module =
      symbolTable.lookupNearestSymbolFrom(*this, getModuleNameAttr());
  if (!module)
    return emitOpError("references unknown module ") << getModuleNameAttr();
  if (!isa<HWModuleLike>(module))
    return emitOpError("references ")
           << getModuleNameAttr() << ", which is not a module";
  return success();
}

//===----------------------------------------------------------------------===//
// HierPathOp
//===----------------------------------------------------------------------===//

/// Reads `[@Mod::@x, ...]`, each element an inner reference written as a
/// nested symbol reference.
static ParseResult parseNamePath(OpAsmParser &parser, ArrayAttr &namepath) {
  SmallVector<Attribute> elements;
  auto parseElement = [&]() -> ParseResult {
    SMLoc loc = parser.getCurrentLocation();
    SymbolRefAttr ref;
    if (vorel::parseSymbolRef(parser, ref))
      return failure();
    // `[@Top::@c, @Child::@w]` yields two inner references; an element such as `@Top` alone is
    // refused at its own position.
    if (ref.getNestedReferences().size() != 1)
      return parser.emitError(loc, "expected a reference of the form "
                                   "@module::@name");
    elements.push_back(
        InnerRefAttr::get(ref.getRootReference(), ref.getLeafReference()));
    return success();
  };
  if (parser.parseCommaSeparatedList(AsmParser::Delimiter::Square,
                                     parseElement))
    return failure();
  namepath = parser.getBuilder().getArrayAttr(elements);
  return success();
}

static void printNamePath(OpAsmPrinter &printer, HierPathOp,
                          ArrayAttr namepath) {
  printer << '[';
  llvm::interleaveComma(namepath, printer, [&](Attribute element) {
    // Unverified paths may hold anything; print those elements whole.
    auto ref = dyn_cast<InnerRefAttr>(element);
    if (!ref) {
      printer.printAttribute(element);
      return;
    }
    // Rebuilt as a nested symbol reference so that the element prints as `@Mod::@x`, the form
    // parseNamePath reads, without the attribute's dialect prefix.
    printer.printAttribute(SymbolRefAttr::get(
        ref.getModule(), {FlatSymbolRefAttr::get(ref.getName())}));
  });
  printer << ']';
}

// Follows the path downwards: each element but the last must name an instance of the module in
// which the next one lies. For `[@Top::@c, @Child::@w]`, `@c` must be an instance of `@Child`,
// while `@w` may name any operation.
LogicalResult HierPathOp::verifyInnerRefs(InnerRefNamespace &ns) {
  ArrayAttr path = getNamepath();
  for (size_t i = 0, e = path.size(); i != e; ++i) {
    // The cast requires the element kinds to have been verified already, which holds because this
    // hook runs after the operations' own checks.
    auto ref = cast<InnerRefAttr>(path[i]);
    Operation *target = ns.lookupOp(ref);
    if (!target)
      return emitOpError("inner symbol reference ")
             << ref << " could not be found";
    // The last element only has to resolve; the tests below concern the step to a following
    // element.
    if (i + 1 == e)
      break;
    auto instance = dyn_cast<InstanceOp>(target);
    if (!instance)
      return emitOpError("element ")
             << ref << " must name an instance, as it is not the last";
    auto next = cast<InnerRefAttr>(path[i + 1]);
    // Names are uniqued string attributes, so this compares identities, not characters.
    if (instance.getModuleNameAttr().getAttr() != next.getModule())
      return emitOpError("instance ")
             << ref << " instantiates " << instance.getModuleNameAttr()
             << ", but the next element is in " << next.getModuleRef();
  }
  return success();
}

// May check the inner references of the whole enclosing builtin module, so a failure here can
// concern another operation than this path. When an earlier starter exists, it succeeds without
// checking anything.
LogicalResult HierPathOp::verifySymbolUses(SymbolTableCollection &symbolTable) {
  return verifyInnerRefNamespaceOnce(*this, symbolTable);
}

//===----------------------------------------------------------------------===//
// Registration
//===----------------------------------------------------------------------===//

#define GET_OP_CLASSES
#include "hw/HWInstanceOps.cpp.inc"

void HWDialect::registerInstanceOps() {
  addOperations<
#define GET_OP_LIST
#include "hw/HWInstanceOps.cpp.inc"
      >();
}
