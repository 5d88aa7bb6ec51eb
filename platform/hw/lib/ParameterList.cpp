//===- ParameterList.cpp - Parameter lists of modules ---------------------===//

#include "hw/ParameterList.h"
#include "hw/HWAttributes.h"

using namespace mlir;
using namespace vorel::hw;

// Reads a list such as `<W: i32 = 8, E: i1>` into one declaration per entry, in written order;
// `parameters` is assigned only when the whole list parses.
ParseResult vorel::parseOptionalParameterList(OpAsmParser &parser,
                                              ArrayAttr &parameters) {
  SmallVector<Attribute> decls;
  auto parseParameter = [&]() -> ParseResult {
    // Taken before the name is read, so a rejected declaration is reported at the start of its
    // entry.
    SMLoc loc = parser.getCurrentLocation();
    std::string name;
    Type type;
    Attribute value;
    if (parser.parseKeywordOrString(&name) || parser.parseColonType(type))
      return failure();
    // Without `=`, `value` stays null, which marks a parameter with no default. The declared type
    // is passed down, so a bare `8` after `W: i32` becomes an `i32` attribute.
    if (succeeded(parser.parseOptionalEqual()) &&
        parser.parseAttribute(value, type))
      return failure();
    auto decl = ParamDeclAttr::getChecked(
        [&] { return parser.emitError(loc); }, parser.getContext(),
        StringAttr::get(parser.getContext(), name), type, value);
    if (!decl)
      return failure();
    decls.push_back(decl);
    return success();
  };
  // The angle brackets are optional: with none, no entry is read and the result is an empty array,
  // not null.
  if (parser.parseCommaSeparatedList(OpAsmParser::Delimiter::OptionalLessGreater,
                                     parseParameter))
    return failure();
  parameters = ArrayAttr::get(parser.getContext(), decls);
  return success();
}

/// Writes a default value, leaving out its type when it is the declared one.
static void printParameterValue(OpAsmPrinter &printer, Attribute value,
                                Type declaredType) {
  auto typed = llvm::dyn_cast<TypedAttr>(value);
  // Dropping the type is lossless only here, because the parser supplies the declared type again.
  if (typed && typed.getType() == declaredType)
    printer.printAttributeWithoutType(value);
  else
    printer.printAttribute(value);
}

void vorel::printOptionalParameterList(OpAsmPrinter &printer, Operation *,
                                       ArrayAttr parameters) {
  if (!parameters || parameters.empty())
    return;
  printer << '<';
  llvm::interleaveComma(parameters, printer, [&](Attribute attr) {
    auto decl = llvm::dyn_cast<ParamDeclAttr>(attr);
    if (!decl) {
      // Not a declaration: the verifier rejects it, the printer keeps it.
      printer.printAttribute(attr);
      return;
    }
    printer.printKeywordOrString(decl.getName().getValue());
    printer << ": " << decl.getType();
    // A null value prints no ` = `, matching what the parser accepts.
    if (Attribute value = decl.getValue()) {
      printer << " = ";
      printParameterValue(printer, value, decl.getType());
    }
  });
  printer << '>';
}
