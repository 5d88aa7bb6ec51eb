//===- SVAttributes.cpp - sv attributes and enumerations ------------------===//

#include "sv/SVAttributes.h"

#include "support/SymbolNames.h"

#include "mlir/IR/Builders.h"
#include "mlir/IR/DialectImplementation.h"
#include "llvm/ADT/DenseSet.h"
#include "llvm/ADT/SetVector.h"
#include "llvm/ADT/TypeSwitch.h"

using namespace mlir;
using namespace vorel::sv;

#include "sv/SVEnums.cpp.inc"

#define GET_ATTRDEF_CLASSES
#include "sv/SVAttributes.cpp.inc"

// Connects the dialect's attributes to MLIR and edits the "sv.attributes" list on operations.
// Parsing and printing go through the dialect hooks, which dispatch on the mnemonic to code for
// each attribute. The list helpers are layered: adding and removing both go through
// modifySVAttributes, which reads with getSVAttributes and writes with setSVAttributes. Changes to
// how the list is validated or stored therefore reach the edits too.
void SVDialect::registerAttributes() {
  addAttributes<MacroIdentAttr, SVAttributeAttr, CaseExprPatternAttr,
                ValidationQualifierTypeEnumAttr, IncludeStyleAttr,
                ModportDirectionAttr, ModportStructAttr>();
}

LogicalResult
MacroIdentAttr::verify(function_ref<InFlightDiagnostic()> emitError,
                       FlatSymbolRefAttr ident) {
  return verifySymbolReference(emitError, ident);
}

// Only the signal reference is checked; the direction parameter stays unnamed because nothing here
// depends on it.
LogicalResult
ModportStructAttr::verify(function_ref<InFlightDiagnostic()> emitError,
                          ModportDirectionAttr, FlatSymbolRefAttr signal) {
  return verifySymbolReference(emitError, signal);
}

//===----------------------------------------------------------------------===//
// Dialect attribute dispatch
//===----------------------------------------------------------------------===//

Attribute SVDialect::parseAttribute(DialectAsmParser &parser, Type type) const {
  // Taken before the mnemonic is consumed, so that the error for an unknown attribute points at
  // its start.
  SMLoc bodyLoc = parser.getCurrentLocation();
  StringRef mnemonic;
  Attribute attr;
  OptionalParseResult result =
      generatedAttributeParser(parser, &mnemonic, type, attr);
  // A result with a value means that the mnemonic was recognised, even if its body then failed to
  // parse. In that case `attr` is null and the error has already been reported, so a second one
  // must not be added here.
  if (result.has_value())
    return attr;
  parser.emitError(bodyLoc) << "unknown attribute `" << mnemonic
                            << "` in dialect `" << getNamespace() << "`";
  return {};
}

/// Writes the mnemonic, a blank, and the attribute's own body: the form of
/// the attributes whose body starts with a keyword or a symbol. Their print
/// routines write no leading blank, so that operations can print the short
/// form with their own spacing.
template <typename AttrTy>
static void printWithBlank(AttrTy attr, DialectAsmPrinter &printer) {
  printer << AttrTy::getMnemonic() << ' ';
  attr.print(printer);
}

void SVDialect::printAttribute(Attribute attr,
                               DialectAsmPrinter &printer) const {
  bool printed =
      llvm::TypeSwitch<Attribute, bool>(attr)
          .Case<MacroIdentAttr, ValidationQualifierTypeEnumAttr,
                IncludeStyleAttr, ModportDirectionAttr>([&](auto typed) {
            printWithBlank(typed, printer);
            return true;
          })
          .Default([](Attribute) { return false; });
  // The others follow their mnemonic at once ("attribute<", "mod_port<",
  // "expr").
  if (!printed)
    (void)generatedAttributePrinter(attr, printer);
}

//===----------------------------------------------------------------------===//
// SVAttributeAttr
//===----------------------------------------------------------------------===//

Attribute SVAttributeAttr::parse(AsmParser &parser, Type) {
  StringAttr name, expression;
  bool emitAsComment = false;
  if (parser.parseLess() || parser.parseAttribute(name))
    return {};
  if (succeeded(parser.parseOptionalEqual()) &&
      parser.parseAttribute(expression))
    return {};
  if (succeeded(parser.parseOptionalComma())) {
    if (parser.parseKeyword("emitAsComment"))
      return {};
    emitAsComment = true;
  }
  if (parser.parseGreater())
    return {};
  MLIRContext *context = parser.getContext();
  // The flag is stored as an explicit false when the keyword is absent, so that text with no flag
  // yields the same uniqued attribute as a builder that passes false.
  return get(context, name, expression, BoolAttr::get(context, emitAsComment));
}

void SVAttributeAttr::print(AsmPrinter &printer) const {
  printer << '<' << getName();
  if (StringAttr expression = getExpression())
    printer << " = " << expression;
  // The builders never store a null flag; stay safe for storage made
  // elsewhere all the same.
  if (BoolAttr flag = getEmitAsComment(); flag && flag.getValue())
    printer << ", emitAsComment";
  printer << '>';
}

//===----------------------------------------------------------------------===//
// The "sv.attributes" list
//===----------------------------------------------------------------------===//

static constexpr llvm::StringLiteral svAttributesName = "sv.attributes";

ArrayAttr vorel::sv::getSVAttributes(Operation *op) {
  Attribute stored = op->getAttr(svAttributesName);
  if (!stored)
    return {};
  auto array = dyn_cast<ArrayAttr>(stored);
  if (!array) {
    op->emitOpError("'sv.attributes' must be an array attribute");
    return {};
  }
  for (Attribute element : array) {
    if (!isa<SVAttributeAttr>(element)) {
      op->emitOpError("'sv.attributes' elements must be `SVAttributeAttr`s");
      return {};
    }
  }
  // Empty counts as absent, so callers need only one null test.
  if (array.empty())
    return {};
  return array;
}

bool vorel::sv::hasSVAttributes(Operation *op) {
  return static_cast<bool>(getSVAttributes(op));
}

void vorel::sv::setSVAttributes(Operation *op, ArrayAttr attrs) {
  if (!attrs || attrs.empty()) {
    op->removeAttr(svAttributesName);
    return;
  }
  op->setAttr(svAttributesName, attrs);
}

void vorel::sv::setSVAttributes(Operation *op,
                                ArrayRef<SVAttributeAttr> attrs) {
  if (attrs.empty()) {
    op->removeAttr(svAttributesName);
    return;
  }
  // The set vector keeps the first occurrence of each attribute and the order of insertion: [a, b,
  // a] is stored as [a, b].
  llvm::SmallSetVector<Attribute, 4> unique(attrs.begin(), attrs.end());
  setSVAttributes(op, ArrayAttr::get(op->getContext(), unique.getArrayRef()));
}

bool vorel::sv::modifySVAttributes(
    Operation *op,
    llvm::function_ref<void(SmallVectorImpl<SVAttributeAttr> &)> modify) {
  // An absent, empty or malformed list starts as an empty vector; the malformed one has been
  // reported by then.
  SmallVector<SVAttributeAttr> original;
  if (ArrayAttr stored = getSVAttributes(op))
    for (Attribute element : stored)
      original.push_back(cast<SVAttributeAttr>(element));
  SmallVector<SVAttributeAttr> edited(original);
  modify(edited);
  // The comparison respects order, so a mere reordering counts as a change and is written.
  if (edited == original)
    return false;
  // This overload drops duplicates, including those the list already held, and removes the
  // attribute when nothing is left.
  setSVAttributes(op, ArrayRef<SVAttributeAttr>(edited));
  return true;
}

unsigned vorel::sv::addSVAttributes(Operation *op,
                                    ArrayRef<SVAttributeAttr> attrs) {
  // Returning early also avoids reading the list, and thus any diagnostic about a malformed one.
  if (attrs.empty())
    return 0;
  unsigned added = 0;
  modifySVAttributes(op, [&](SmallVectorImpl<SVAttributeAttr> &list) {
    llvm::SmallDenseSet<Attribute> present(list.begin(), list.end());
    for (SVAttributeAttr attr : attrs) {
      // Inserting while testing catches repeats within `attrs` as well: with list [a] and `attrs`
      // [a, b, b], only one b is appended and the result is 1.
      if (!present.insert(attr).second)
        continue;
      list.push_back(attr);
      ++added;
    }
  });
  return added;
}

unsigned
vorel::sv::removeSVAttributes(Operation *op,
                              llvm::function_ref<bool(SVAttributeAttr)> predicate) {
  unsigned removed = 0;
  modifySVAttributes(op, [&](SmallVectorImpl<SVAttributeAttr> &list) {
    size_t before = list.size();
    llvm::erase_if(list, predicate);
    // Counts only what the predicate matched. Removing b from a stored [a, a, b] returns 1,
    // although the write also collapses the two a's.
    removed = before - list.size();
  });
  return removed;
}

unsigned vorel::sv::removeSVAttributes(Operation *op,
                                       ArrayRef<SVAttributeAttr> attrs) {
  // Attributes are uniqued in their context, so membership in the set is a pointer comparison and
  // needs no look at their contents.
  llvm::SmallDenseSet<Attribute> doomed(attrs.begin(), attrs.end());
  return removeSVAttributes(
      op, [&](SVAttributeAttr attr) { return doomed.contains(attr); });
}
