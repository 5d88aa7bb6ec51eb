//===- sv-client.cpp - A client of the installed sv dialect ---------------===//
//
// Parses the design named on the command line and adds, through the C++
// API, a wire driven by the module's input and a probe of the client's own
// dialect on it. Verifies and prints the result, asks the dialect's free
// functions about it, and writes it as bytecode and reads it back.
//
//===----------------------------------------------------------------------===//

#include "ProbeDialect.h"

#include "hw/HWDialect.h"
#include "hw/HWOps.h"
#include "sv/SVAttributes.h"
#include "sv/SVDialect.h"
#include "sv/SVOps.h"
#include "sv/SVTypes.h"

#include "mlir/Bytecode/BytecodeWriter.h"
#include "mlir/IR/Builders.h"
#include "mlir/IR/BuiltinOps.h"
#include "mlir/IR/MLIRContext.h"
#include "mlir/IR/Verifier.h"
#include "mlir/Parser/Parser.h"
#include "llvm/Support/raw_ostream.h"

static std::string printed(mlir::Operation *op) {
  std::string text;
  llvm::raw_string_ostream os(text);
  op->print(os);
  return text;
}

int main(int argc, char **argv) {
  if (argc != 2) {
    llvm::errs() << "usage: sv-client FILE\n";
    return 2;
  }
  mlir::MLIRContext context;
  context.loadDialect<probe::ProbeDialect>();

  mlir::OwningOpRef<mlir::ModuleOp> module =
      mlir::parseSourceFile<mlir::ModuleOp>(argv[1], &context);
  if (!module)
    return 1;

  vorel::hw::HWModuleOp top;
  module->walk([&](vorel::hw::HWModuleOp op) { top = op; });
  if (!top) {
    llvm::errs() << "sv-client: no hw.module in " << argv[1] << "\n";
    return 1;
  }

  mlir::Block *body = top.getBodyBlock();
  mlir::OpBuilder builder(body->getTerminator());
  mlir::Location loc = builder.getUnknownLoc();
  mlir::Value input = body->getArgument(1);
  auto wire = vorel::sv::WireOp::create(builder, loc, input.getType(),
                                        builder.getStringAttr("tap"));
  auto assign = vorel::sv::AssignOp::create(builder, loc, wire, input);
  vorel::sv::setSVAttributes(
      assign, {vorel::sv::SVAttributeAttr::get(
                  &context, builder.getStringAttr("keep"), false)});
  probe::WatchOp::create(
      builder, loc, wire, vorel::sv::EventControl::AtPosEdge,
      vorel::sv::MacroIdentAttr::get(&context, "SYNTHESIS"));

  if (mlir::failed(mlir::verify(*module)))
    return 1;
  std::string text = printed(*module);
  llvm::outs() << text;

  llvm::outs() << "element type: "
               << vorel::sv::getInOutElementType(wire.getType()) << "\n"
               << "wire is an expression: "
               << vorel::sv::isExpression(wire) << "\n"
               << "assign has attributes: "
               << vorel::sv::hasSVAttributes(assign) << "\n"
               << "registered sv operations: "
               << context.getRegisteredOperationsByDialect("sv").size()
               << "\n";

  std::string bytecode;
  llvm::raw_string_ostream os(bytecode);
  if (mlir::failed(mlir::writeBytecodeToFile(*module, os)))
    return 1;
  mlir::OwningOpRef<mlir::ModuleOp> read =
      mlir::parseSourceString<mlir::ModuleOp>(bytecode, &context);
  if (!read || printed(*read) != text) {
    llvm::errs() << "sv-client: the bytecode does not read back\n";
    return 1;
  }
  llvm::outs() << "bytecode reads back the same\n";
  return 0;
}
