//===- SVOps.cpp - Classification of sv operations ------------------------===//

#include "sv/SVOps.h"

#include "SVParseUtils.h"
#include "support/NonNegativeInteger.h"

using namespace mlir;
using namespace vorel::sv;

//===----------------------------------------------------------------------===//
// Expression classification
//===----------------------------------------------------------------------===//

bool vorel::sv::isExpression(Operation *op) {
  // The operations that SystemVerilog writes as expressions: the X, Z and
  // string constants, the verbatim and macro-reference expressions, and the
  // interface accesses that yield a modport or a signal's value. Only the
  // class counts; nothing else about the operation is looked at.
  return isa<VerbatimExprOp, VerbatimExprSEOp, ConstantXOp, ConstantZOp,
             ConstantStrOp, MacroRefExprOp, MacroRefExprSEOp>(op) ||
         isa<GetModportOp, ReadInterfaceSignalOp>(op);
}

bool vorel::sv::is2StateExpression(Value value) {
  Operation *op = value.getDefiningOp();
  if (!op)
    return false;
  if (isa_and_present<UnitAttr>(op->getAttr("twoState")))
    return true;
  return isa<vorel::hw::ConstantOp>(op);
}

//===----------------------------------------------------------------------===//
// Optional trailing messages
//===----------------------------------------------------------------------===//

ParseResult vorel::sv::parseMessageEnd(OpAsmParser &, StringAttr) {
  return success();
}

void vorel::sv::printMessageEnd(OpAsmPrinter &printer, Operation *op,
                                StringAttr message) {
  // Unregistered operations are the ones that always print in generic form,
  // starting with their quoted name.
  Operation *next = op->getNextNode();
  if (!message && op->getDiscardableAttrDictionary().empty() && next &&
      !next->isRegistered())
    printer << " {}";
}

//===----------------------------------------------------------------------===//
// Attribute dictionaries of hand-written parsers
//===----------------------------------------------------------------------===//

InFlightDiagnostic vorel::sv::emitOpParseError(OpAsmParser &parser,
                                               OperationState &result,
                                               SMLoc loc) {
  return parser.emitError(loc)
         << "'" << result.name.getStringRef() << "' op ";
}

ParseResult vorel::sv::checkParsedInherentAttrs(OpAsmParser &parser,
                                                OperationState &result,
                                                SMLoc dictLoc,
                                                NamedAttrList &attrs) {
  return result.name.verifyInherentAttrs(
      attrs, [&] { return emitOpParseError(parser, result, dictLoc); });
}

ParseResult vorel::sv::parseCheckedOptionalAttrDict(OpAsmParser &parser,
                                                    OperationState &result) {
  SMLoc dictLoc = parser.getCurrentLocation();
  if (parser.parseOptionalAttrDict(result.attributes))
    return failure();
  return checkParsedInherentAttrs(parser, result, dictLoc, result.attributes);
}

//===----------------------------------------------------------------------===//
// Part-select widths
//===----------------------------------------------------------------------===//

ParseResult vorel::sv::parsePartSelectWidth(OpAsmParser &parser,
                                            IntegerAttr &width) {
  Type i32 = parser.getBuilder().getI32Type();
  uint32_t value;
  OptionalParseResult parsed =
      vorel::parseOptionalNonNegativeInteger(parser, value, "part-select width");
  // Anything but a number, an attribute alias say, is read as the attribute
  // it is, for the verifier to judge.
  if (!parsed.has_value())
    return parser.parseCustomAttributeWithFallback(width, i32);
  if (failed(*parsed))
    return failure();
  width = IntegerAttr::get(i32, APInt(32, value));
  return success();
}

void vorel::sv::printPartSelectWidth(OpAsmPrinter &printer, Operation *,
                                     IntegerAttr width) {
  // A width emptied through the inherent-attribute setter leaves nothing to
  // write; the operation fails verification then.
  if (width)
    width.getValue().print(printer.getStream(), /*isSigned=*/false);
}

//===----------------------------------------------------------------------===//
// Attributes that rewrites must keep
//===----------------------------------------------------------------------===//

bool vorel::sv::mayHaveSVAttributes(Operation *op) {
  Attribute attrs = op->getAttr("sv.attributes");
  if (!attrs)
    return false;
  auto array = dyn_cast<ArrayAttr>(attrs);
  return !array || !array.empty();
}
