//===- SVOps.cpp - Classification of sv operations ------------------------===//

#include "sv/SVOps.h"

using namespace mlir;
using namespace vorel::sv;

//===----------------------------------------------------------------------===//
// Expression classification
//===----------------------------------------------------------------------===//

bool vorel::sv::isExpression(Operation *op) {
  // The operations that SystemVerilog writes as expressions. Each subsystem
  // adds its classes to this list as they land: sv.verbatim.expr,
  // sv.verbatim.expr.se, sv.modport.get, sv.interface.signal.read,
  // sv.constantX, sv.constantZ, sv.constantStr, sv.macro.ref.expr and
  // sv.macro.ref.expr.se.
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
