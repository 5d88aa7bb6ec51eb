//===- probe-opt.cpp - A downstream opt driver ----------------------------===//
//
// The opt driver of a client project: MLIR's own main over the sv dialect,
// the dialects it builds on, and the client's dialect.
//
//===----------------------------------------------------------------------===//

#include "ProbeDialect.h"

#include "comb/CombDialect.h"
#include "emit/EmitDialect.h"
#include "hw/HWDialect.h"
#include "ltl/LTLDialect.h"
#include "sv/SVDialect.h"

#include "mlir/IR/DialectRegistry.h"
#include "mlir/Tools/mlir-opt/MlirOptMain.h"
#include "mlir/Transforms/Passes.h"

int main(int argc, char **argv) {
  mlir::registerCanonicalizerPass();
  mlir::DialectRegistry registry;
  registry.insert<vorel::sv::SVDialect, vorel::hw::HWDialect,
                  vorel::comb::CombDialect, vorel::ltl::LTLDialect,
                  vorel::emit::EmitDialect, probe::ProbeDialect>();
  return mlir::asMainReturnCode(
      mlir::MlirOptMain(argc, argv, "probe driver\n", registry));
}
