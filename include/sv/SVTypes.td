//===- SVTypes.td - sv types -------------------------------*- tablegen -*-===//
//
// The three types of the dialect. The generated parse messages name the
// TableGen record and the parameter's C++ type, so both are part of the
// textual interface.
//
//===----------------------------------------------------------------------===//

#ifndef VOREL_SV_SVTYPES_TD
#define VOREL_SV_SVTYPES_TD

include "sv/SVDialect.td"
include "mlir/IR/AttrTypeBase.td"

class SVTypeDef<string name, string typeMnemonic, list<Trait> traits = []>
    : TypeDef<SVDialect, name, traits> {
  let mnemonic = typeMnemonic;
}

def UnpackedOpenArrayTypeImpl : SVTypeDef<"UnpackedOpenArray", "open_uarray"> {
  let summary = "an unpacked array of unspecified size";
  let description = [{
    An unpacked array whose size is left open, over any element type; the
    result of `sv.unpacked_open_array_cast`. Written `!sv.open_uarray<i8>`.
  }];
  let parameters = (ins "::mlir::Type":$elementType);
  let assemblyFormat = "`<` $elementType `>`";
  let builders = [
    TypeBuilderWithInferredContext<(ins "::mlir::Type":$elementType), [{
      return $_get(elementType.getContext(), elementType);
    }]>
  ];
}

def InterfaceType : SVTypeDef<"Interface", "interface"> {
  let summary = "the type of an interface instance";
  let description = [{
    Names an `sv.interface` by flat symbol reference; the result of
    `sv.interface.instance`. Written `!sv.interface<@I>`.
  }];
  let parameters = (ins "::mlir::FlatSymbolRefAttr":$interface);
  let assemblyFormat = "`<` $interface `>`";
  let genVerifyDecl = 1;
}

def ModportType : SVTypeDef<"Modport", "modport"> {
  let summary = "the type of a modport of an interface instance";
  let description = [{
    Names a modport by nested symbol reference, interface then modport; the
    result of `sv.modport.get`. Written `!sv.modport<@I::@M>`.
  }];
  let parameters = (ins "::mlir::SymbolRefAttr":$modport);
  let assemblyFormat = "`<` $modport `>`";
  let genVerifyDecl = 1;
}

#endif // VOREL_SV_SVTYPES_TD
