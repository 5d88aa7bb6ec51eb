//===- Emit.td - Emit dialect stand-in ------------------------*- tablegen -*-===//

#ifndef VOREL_Emit_TD
#define VOREL_Emit_TD

include "mlir/IR/OpBase.td"

def EmitDialect : Dialect {
  let name = "emit";
  let cppNamespace = "::vorel::emit";
  let summary = "Stand-in for the framework's emit dialect";
}

#endif // VOREL_Emit_TD
