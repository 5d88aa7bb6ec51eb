//===- LTL.td - LTL dialect stand-in ------------------------*- tablegen -*-===//

#ifndef VOREL_LTL_TD
#define VOREL_LTL_TD

include "mlir/IR/OpBase.td"
include "mlir/IR/AttrTypeBase.td"

def LTLDialect : Dialect {
  let name = "ltl";
  let cppNamespace = "::vorel::ltl";
  let summary = "Stand-in for the framework's ltl dialect";
  let useDefaultTypePrinterParser = 1;
}

class LTLType<string name, string typeMnemonic>
    : TypeDef<LTLDialect, name> {
  let mnemonic = typeMnemonic;
}

def LTL_SequenceType : LTLType<"Sequence", "sequence"> {
  let summary = "a sequence of values over time";
}

def LTL_PropertyType : LTLType<"Property", "property"> {
  let summary = "a temporal property";
}

#endif // VOREL_LTL_TD
