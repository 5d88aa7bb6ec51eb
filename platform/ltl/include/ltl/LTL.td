//===- LTL.td - LTL dialect stand-in ------------------------*- tablegen -*-===//

#ifndef VOREL_LTL_TD
#define VOREL_LTL_TD

include "mlir/IR/OpBase.td"

def LTLDialect : Dialect {
  let name = "ltl";
  let cppNamespace = "::vorel::ltl";
  let summary = "Stand-in for the framework's ltl dialect";
}

#endif // VOREL_LTL_TD
