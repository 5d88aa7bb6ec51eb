//===- SVOps.cpp - Classification of sv operations ------------------------===//

#include "sv/SVOps.h"

#include "SVParseUtils.h"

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
// Attributes that rewrites must keep
//===----------------------------------------------------------------------===//

bool vorel::sv::mayHaveSVAttributes(Operation *op) {
  Attribute attrs = op->getAttr("sv.attributes");
  if (!attrs)
    return false;
  auto array = dyn_cast<ArrayAttr>(attrs);
  return !array || !array.empty();
}
