//===- EmitOps.cpp - Emit dialect operations ------------------------------===//

#include "emit/EmitOps.h"

using namespace mlir;
using namespace vorel::emit;

#include "emit/EmitOpInterfaces.cpp.inc"

//===----------------------------------------------------------------------===//
// FileOp
//===----------------------------------------------------------------------===//

void FileOp::build(OpBuilder &builder, OperationState &state,
                   StringRef fileName, StringRef symName,
                   function_ref<void()> bodyBuilder) {
  OpBuilder::InsertionGuard guard(builder);
  state.getOrAddProperties<Properties>().file_name =
      builder.getStringAttr(fileName);
  state.getOrAddProperties<Properties>().sym_name =
      builder.getStringAttr(symName);
  builder.createBlock(state.addRegion());
  if (bodyBuilder)
    bodyBuilder();
}

/// Reads the body and gives it its block even when written as `{}`, so that
/// an empty file prints and parses back to itself.
static ParseResult parseFileBody(OpAsmParser &parser, Region &body) {
  if (parser.parseRegion(body))
    return failure();
  if (body.empty())
    body.emplaceBlock();
  return success();
}

static void printFileBody(OpAsmPrinter &printer, FileOp, Region &body) {
  printer.printRegion(body, /*printEntryBlockArgs=*/false,
                      /*printBlockTerminators=*/false);
}

#define GET_OP_CLASSES
#include "emit/EmitOps.cpp.inc"
