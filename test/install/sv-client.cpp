//===- sv-client.cpp - A client of the installed sv dialect ---------------===//
//
// Parses the design named on the command line, adds a wire driven by the
// module's input through the C++ API, verifies the result and prints it.
//
//===----------------------------------------------------------------------===//

#include "hw/HWDialect.h"
#include "hw/HWOps.h"
#include "sv/SVDialect.h"
#include "sv/SVOps.h"

#include "mlir/IR/Builders.h"
#include "mlir/IR/BuiltinOps.h"
#include "mlir/IR/MLIRContext.h"
#include "mlir/IR/Verifier.h"
#include "mlir/Parser/Parser.h"
#include "llvm/Support/raw_ostream.h"

int main(int argc, char **argv) {
  if (argc != 2) {
    llvm::errs() << "usage: sv-client FILE\n";
    return 2;
  }
  mlir::MLIRContext context;
  context.loadDialect<vorel::sv::SVDialect, vorel::hw::HWDialect>();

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
  vorel::sv::AssignOp::create(builder, loc, wire, input);

  if (mlir::failed(mlir::verify(*module)))
    return 1;
  module->print(llvm::outs());
  return 0;
}
