//===- vorel-opt.cpp - The sv dialect's opt driver ------------------------===//
//
// Parses, verifies, transforms and prints IR of the sv dialect and of the
// dialects it builds on.
//
//===----------------------------------------------------------------------===//

#include "comb/CombDialect.h"
#include "emit/EmitDialect.h"
#include "hw/HWDialect.h"
#include "ltl/LTLDialect.h"
#include "sv/SVDialect.h"

#include "mlir/Dialect/Func/IR/FuncOps.h"
#include "mlir/IR/DialectRegistry.h"
#include "mlir/Tools/mlir-opt/MlirOptMain.h"
#include "mlir/Transforms/Passes.h"

int main(int argc, char **argv) {
  mlir::registerCanonicalizerPass();
  mlir::registerCSEPass();

  mlir::DialectRegistry registry;
  registry.insert<vorel::sv::SVDialect, vorel::hw::HWDialect,
                  vorel::comb::CombDialect, vorel::ltl::LTLDialect,
                  vorel::emit::EmitDialect, mlir::func::FuncDialect>();
  return mlir::asMainReturnCode(
      mlir::MlirOptMain(argc, argv, "sv dialect driver\n", registry));
}
