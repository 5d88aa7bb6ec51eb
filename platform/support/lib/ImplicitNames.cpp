//===- ImplicitNames.cpp - Names carried by SSA result names --------------===//
//
// A declaration's name is written as the name of its result (`%foo = ...`)
// unless that cannot say it: an empty name, a name the printer had to rename
// (uniqued or sanitized), or an operation without results. Then the name is
// written explicitly as ` name "text"`, which the parser reads first.
//
//===----------------------------------------------------------------------===//

#include "support/ImplicitNames.h"

#include "mlir/IR/Builders.h"
#include "llvm/ADT/StringExtras.h"

using namespace mlir;

ParseResult vorel::parseImplicitSSAName(OpAsmParser &parser, StringAttr &name) {
  if (succeeded(parser.parseOptionalKeyword("name"))) {
    std::string text;
    if (parser.parseString(&text))
      return failure();
    name = parser.getBuilder().getStringAttr(text);
    return success();
  }

  // A numbered result (`%0`) is the printer's own numbering, not a name.
  StringRef resultName = parser.getResultName(0).first;
  if (!resultName.empty() && llvm::isDigit(resultName.front()))
    resultName = "";
  name = parser.getBuilder().getStringAttr(resultName);
  return success();
}

void vorel::printImplicitSSAName(OpAsmPrinter &printer, Operation *op,
                                 StringAttr name) {
  StringRef text = name ? name.getValue() : StringRef();
  if (!text.empty() && op->getNumResults() != 0) {
    std::string printed;
    llvm::raw_string_ostream os(printed);
    printer.printOperand(op->getResult(0), os);
    if (StringRef(printed).drop_front() == text)
      return;
  }
  printer << " name ";
  printer.printString(text);
}
