//===- SVAttributes.td - sv attributes ---------------------*- tablegen -*-===//
//
// The seven attributes that the dialect registers. The generated parse
// messages name the TableGen record and the parameter's C++ type, so record
// names and parameter types are part of the textual interface.
//
//===----------------------------------------------------------------------===//

#ifndef VOREL_SV_SVATTRIBUTES_TD
#define VOREL_SV_SVATTRIBUTES_TD

include "sv/SVDialect.td"
include "sv/SVEnums.td"
include "mlir/IR/AttrTypeBase.td"
include "mlir/IR/BuiltinAttributeInterfaces.td"

class SVAttrDef<string name, string attrMnemonic, list<Trait> traits = []>
    : AttrDef<SVDialect, name, traits> {
  let mnemonic = attrMnemonic;
}

//===----------------------------------------------------------------------===//
// MacroIdentAttr
//===----------------------------------------------------------------------===//

def MacroIdentAttr : SVAttrDef<"MacroIdent", "macro.ident"> {
  let summary = "Macro identifier";
  let description = [{
    Names an `sv.macro.decl` by its flat symbol reference; the condition of
    `sv.ifdef` and `sv.ifdef.procedural`. Written `#sv<macro.ident @FOO>`.
  }];
  let parameters = (ins "::mlir::FlatSymbolRefAttr":$ident);
  // The dialect printer writes the blank after the mnemonic; an operation
  // printing the short form places its own.
  let assemblyFormat = "`` $ident";
  let genVerifyDecl = 1;
  let builders = [
    AttrBuilder<(ins "::llvm::StringRef":$macroName), [{
      return $_get($_ctxt, ::mlir::FlatSymbolRefAttr::get($_ctxt, macroName));
    }]>,
    AttrBuilderWithInferredContext<(ins "::mlir::StringAttr":$macroName), [{
      return $_get(macroName.getContext(),
                   ::mlir::FlatSymbolRefAttr::get(macroName));
    }]>
  ];
}

//===----------------------------------------------------------------------===//
// SVAttributeAttr
//===----------------------------------------------------------------------===//

def SVAttributeAttr : SVAttrDef<"SVAttribute", "attribute"> {
  let summary = "a SystemVerilog attribute";
  let description = [{
    One SystemVerilog attribute: a name, an optional value expression (an
    empty expression differs from none) and whether it is emitted as a
    comment. Written `#sv.attribute<"name" = "expr", emitAsComment>`; an
    array of them sits on any operation under "sv.attributes".
  }];
  let parameters = (ins "::mlir::StringAttr":$name,
                        OptionalParameter<"::mlir::StringAttr">:$expression,
                        "::mlir::BoolAttr":$emitAsComment);
  let hasCustomAssemblyFormat = 1;
  // Every builder goes through the first one, which turns a missing flag
  // into false so that no attribute of this class holds a null flag.
  let skipDefaultBuilders = 1;
  let builders = [
    AttrBuilder<(ins "::mlir::StringAttr":$name,
                     "::mlir::StringAttr":$expression,
                     "::mlir::BoolAttr":$emitAsComment), [{
      if (!emitAsComment)
        emitAsComment = ::mlir::BoolAttr::get($_ctxt, false);
      return $_get($_ctxt, name, expression, emitAsComment);
    }]>,
    AttrBuilder<(ins "::mlir::StringAttr":$name, "bool":$emitAsComment), [{
      return get($_ctxt, name, ::mlir::StringAttr(),
                 ::mlir::BoolAttr::get($_ctxt, emitAsComment));
    }]>,
    AttrBuilder<(ins "::llvm::StringRef":$name, "bool":$emitAsComment), [{
      return get($_ctxt, ::mlir::StringAttr::get($_ctxt, name),
                 ::mlir::StringAttr(),
                 ::mlir::BoolAttr::get($_ctxt, emitAsComment));
    }]>,
    AttrBuilder<(ins "::mlir::StringAttr":$name,
                     "::mlir::StringAttr":$expression,
                     "bool":$emitAsComment), [{
      return get($_ctxt, name, expression,
                 ::mlir::BoolAttr::get($_ctxt, emitAsComment));
    }]>,
    AttrBuilder<(ins "::llvm::StringRef":$name, "::llvm::StringRef":$expression,
                     "bool":$emitAsComment), [{
      return get($_ctxt, ::mlir::StringAttr::get($_ctxt, name),
                 ::mlir::StringAttr::get($_ctxt, expression),
                 ::mlir::BoolAttr::get($_ctxt, emitAsComment));
    }]>
  ];
}

//===----------------------------------------------------------------------===//
// CaseExprPatternAttr
//===----------------------------------------------------------------------===//

def CaseExprPatternAttr : SVAttrDef<"CaseExprPattern", "expr"> {
  let summary = "the marker of an expression pattern of sv.case";
  let description = [{
    Stands among the case patterns of `sv.case` for a case whose label is
    an expression operand. Written `#sv.expr`; one per context.
  }];
}

//===----------------------------------------------------------------------===//
// Registered enumeration attributes
//===----------------------------------------------------------------------===//

// As for MacroIdentAttr, the body is the bare keyword without a leading
// blank.
class SVEnumAttr<EnumInfo enumInfo, string name>
    : EnumAttr<SVDialect, enumInfo, name> {
  let assemblyFormat = "`` $value";
}

def ValidationQualifierTypeAttr
    : SVEnumAttr<ValidationQualifierTypeEnum, "validation_qualifier">;

// The enumeration lives in the global namespace, its attribute in the
// dialect's.
def IncludeStyleAttr : SVEnumAttr<IncludeStyle, "include_style"> {
  let cppNamespace = "::vorel::sv";
}

def ModportDirectionAttr
    : SVEnumAttr<ModportDirection, "modport_direction">;

//===----------------------------------------------------------------------===//
// ModportStructAttr
//===----------------------------------------------------------------------===//

def ModportStruct : SVAttrDef<"ModportStruct", "mod_port"> {
  let summary = "one port of a modport";
  let description = [{
    A modport port: its direction and the interface signal it exposes.
    Written `#sv.mod_port<direction = input, signal = @s>`; the entries may
    come in either order when parsed.
  }];
  let parameters = (ins "::vorel::sv::ModportDirectionAttr":$direction,
                        "mlir::FlatSymbolRefAttr":$signal);
  let assemblyFormat = "`<` struct(params) `>`";
  let genVerifyDecl = 1;
  let builders = [
    AttrBuilder<(ins "::vorel::sv::ModportDirection":$direction,
                     "::mlir::FlatSymbolRefAttr":$signal), [{
      return $_get($_ctxt,
                   ::vorel::sv::ModportDirectionAttr::get($_ctxt, direction),
                   signal);
    }]>
  ];
}

#endif // VOREL_SV_SVATTRIBUTES_TD
