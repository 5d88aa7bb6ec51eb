//===- Comb.td - Combinational dialect stand-in -------------*- tablegen -*-===//

#ifndef VOREL_COMB_TD
#define VOREL_COMB_TD

include "mlir/IR/OpBase.td"
include "mlir/Interfaces/InferTypeOpInterface.td"
include "mlir/Interfaces/SideEffectInterfaces.td"
include "support/SymbolNames.td"

def CombDialect : Dialect {
  let name = "comb";
  let cppNamespace = "::vorel::comb";
  let summary = "Stand-in for the framework's comb dialect";
  let dependentDialects = ["::vorel::hw::HWDialect"];
  let hasConstantMaterializer = 1;
}

class CombOp<string mnemonic, list<Trait> traits = []>
    : Op<CombDialect, mnemonic, !listconcat(traits, [NonEmptySymbolNames])>;

def Comb_XorOp : CombOp<"xor", [Pure, Commutative, SameOperandsAndResultType]> {
  let summary = "bitwise exclusive or";
  let description = [{
    `twoState` marks a result known to hold no X or Z bits.

    ```mlir
    %r = comb.xor %a, %b : i1
    %n = comb.xor bin %a, %ones : i8
    ```
  }];
  let arguments = (ins AnySignlessInteger:$lhs, AnySignlessInteger:$rhs,
                       UnitAttr:$twoState);
  let results = (outs AnySignlessInteger:$result);
  let assemblyFormat =
      "(`bin` $twoState^)? $lhs `,` $rhs attr-dict `:` type($result)";
  let hasFolder = 1;
}

#endif // VOREL_COMB_TD
