//===- Comb.td - Comb dialect stand-in ------------------------*- tablegen -*-===//

#ifndef VOREL_Comb_TD
#define VOREL_Comb_TD

include "mlir/IR/OpBase.td"

def CombDialect : Dialect {
  let name = "comb";
  let cppNamespace = "::vorel::comb";
  let summary = "Stand-in for the framework's comb dialect";
}

#endif // VOREL_Comb_TD
