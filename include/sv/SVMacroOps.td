//===- SVMacroOps.td - Macros, verbatim text, XMRs ---------*- tablegen -*-===//
//
// Verbatim text, macro declarations, definitions and references,
// hierarchical references, include directives and reserved names.
//
//===----------------------------------------------------------------------===//

#ifndef VOREL_SV_SVMACROOPS_TD
#define VOREL_SV_SVMACROOPS_TD

include "sv/SVOpBase.td"
include "hw/InnerRefInterfaces.td"
include "mlir/IR/OpAsmInterface.td"
include "mlir/IR/SymbolInterfaces.td"
include "mlir/Interfaces/SideEffectInterfaces.td"

//===----------------------------------------------------------------------===//
// Constraints of this subsystem
//===----------------------------------------------------------------------===//

// One name that verbatim text or a macro definition uses: a flat symbol
// reference or an inner reference.
def NameRefAttr
    : Attr<CPred<"::llvm::isa<::mlir::FlatSymbolRefAttr, "
                 "::vorel::hw::InnerRefAttr>($_self)">,
           "name reference attribute">;

def NameRefArrayAttr
    : TypedArrayAttrBase<NameRefAttr, "name reference array attribute">;

// The value that verbatim text or a macro expands to.
def HWValueOrInOutType : AnyTypeOf<[HWValueType, InOutType]>;

// A string attribute that reads as the empty string when it is absent, as it
// is after a caller removes it.
def EmptyIfAbsentStrAttr : StringBasedAttr<StrAttrPred, "string attribute"> {
  let convertFromStorage = "($_self ? $_self.getValue() : ::llvm::StringRef())";
}

//===----------------------------------------------------------------------===//
// Verbatim text
//===----------------------------------------------------------------------===//

def VerbatimOp : SVOp<"verbatim",
    [DeclareOpInterfaceMethods<InnerRefUserOpInterface>,
     DeclareOpInterfaceMethods<SymbolUserOpInterface>]> {
  let summary = "Verbatim SystemVerilog text";
  let description = [{
    Text that is written out as it stands. `substitutions` are the values
    the text uses and `symbols` the symbols and inner symbols it names.

    ```mlir
    sv.verbatim "text"(%a, %b) : i1, i8 {symbols = [@Top]}
    ```
  }];

  let arguments = (ins StrAttr:$format_string,
                       Variadic<AnyNonTokenType>:$substitutions,
                       DefaultValuedAttr<NameRefArrayAttr, "{}">:$symbols);

  let assemblyFormat = [{
    $format_string (`(` $substitutions^ `)` `:` type($substitutions))?
    attr-dict
  }];

  let builders = [
    OpBuilder<(ins "::llvm::StringRef":$text), [{
      build($_builder, $_state, $_builder.getStringAttr(text));
    }]>,
    OpBuilder<(ins "::mlir::StringAttr":$text), [{
      build($_builder, $_state, text, ::mlir::ValueRange(),
            $_builder.getArrayAttr({}));
    }]>
  ];
}

class VerbatimExprOpBase<string mnemonic, list<Trait> traits = []>
    : SVOp<mnemonic, !listconcat(traits, [
        DeclareOpInterfaceMethods<InnerRefUserOpInterface>,
        DeclareOpInterfaceMethods<SymbolUserOpInterface>,
        DeclareOpInterfaceMethods<OpAsmOpInterface, ["getAsmResultNames"]>])> {
  let arguments = (ins StrAttr:$format_string,
                       Variadic<AnyNonTokenType>:$substitutions,
                       DefaultValuedAttr<NameRefArrayAttr, "{}">:$symbols);
  let results = (outs HWValueOrInOutType:$result);

  let assemblyFormat = [{
    $format_string (`(` $substitutions^ `)`)? `:`
    functional-type($substitutions, results) attr-dict
  }];
}

def VerbatimExprOp : VerbatimExprOpBase<"verbatim.expr", [Pure]> {
  let summary = "Verbatim SystemVerilog expression without side effects";
  let description = [{
    An expression written out as verbatim text. It has no side effects, so
    it is removed when its result is unused.

    ```mlir
    %0 = sv.verbatim.expr "FOO"(%a) : (i8) -> i8
    ```
  }];

  let builders = [
    OpBuilder<(ins "::mlir::Type":$resultType, "::llvm::StringRef":$text,
                   "::mlir::ValueRange":$substitutions), [{
      build($_builder, $_state, resultType, $_builder.getStringAttr(text),
            substitutions, $_builder.getArrayAttr({}));
    }]>
  ];
}

def VerbatimExprSEOp : VerbatimExprOpBase<"verbatim.expr.se"> {
  let summary = "Verbatim SystemVerilog expression with side effects";
  let description = [{
    An expression written out as verbatim text whose evaluation may have
    side effects.

    ```mlir
    %1 = sv.verbatim.expr.se "BAR" : () -> i32 {symbols = [@Top]}
    ```
  }];

  let builders = [
    OpBuilder<(ins "::mlir::Type":$resultType, "::llvm::StringRef":$text), [{
      build($_builder, $_state, resultType, $_builder.getStringAttr(text),
            ::mlir::ValueRange(), $_builder.getArrayAttr({}));
    }]>
  ];
}

//===----------------------------------------------------------------------===//
// Macro declarations and definitions
//===----------------------------------------------------------------------===//

def MacroDeclOp : SVOp<"macro.decl", [Symbol]> {
  let summary = "Declaration of a SystemVerilog macro";
  let description = [{
    Declares a text macro as a symbol. `verilogName` replaces the symbol
    name in the output; `args` are the macro's arguments.

    ```mlir
    sv.macro.decl @FOO["FOO_V"] (["x", "y"])
    ```
  }];

  let arguments = (ins SymbolNameAttr:$sym_name,
                       OptionalAttr<StrArrayAttr>:$args,
                       OptionalAttr<StrAttr>:$verilogName);

  let assemblyFormat = [{
    custom<SymbolName>($sym_name) (`[` $verilogName^ `]`)? (` ` `(` $args^ `)`)? attr-dict
  }];

  let builders = [
    OpBuilder<(ins "::llvm::StringRef":$name), [{
      build($_builder, $_state, $_builder.getStringAttr(name),
            ::mlir::ArrayAttr(), ::mlir::StringAttr());
    }]>
  ];

  let extraClassDeclaration = [{
    /// The name that the output uses: `verilogName` when present, else the
    /// symbol name.
    ::llvm::StringRef getMacroIdentifier();
  }];
}

def MacroDefOp : SVOp<"macro.def",
    [DeclareOpInterfaceMethods<SymbolUserOpInterface>]> {
  let summary = "Definition of a declared SystemVerilog macro";
  let description = [{
    Gives the macro that `macroName` declares its definition text.
    `symbols` lists the names that the text uses.

    ```mlir
    sv.macro.def @FOO "text"([@BAR])
    ```
  }];

  let arguments = (ins FlatSymbolRefAttr:$macroName,
                       StrAttr:$format_string,
                       DefaultValuedAttr<NameRefArrayAttr, "{}">:$symbols);

  let assemblyFormat = [{
    custom<SymbolRef>($macroName) $format_string `` custom<MacroDefSymbols>($symbols) attr-dict
  }];

  let builders = [
    OpBuilder<(ins "::mlir::FlatSymbolRefAttr":$macroName), [{
      build($_builder, $_state, macroName, $_builder.getStringAttr(""),
            $_builder.getArrayAttr({}));
    }]>,
    OpBuilder<(ins "::llvm::StringRef":$macroName,
                   "::llvm::StringRef":$formatString), [{
      build($_builder, $_state,
            ::mlir::FlatSymbolRefAttr::get($_builder.getContext(), macroName),
            $_builder.getStringAttr(formatString), $_builder.getArrayAttr({}));
    }]>
  ];

  let extraClassDeclaration = [{
    /// The declaration that `macroName` names, or none.
    MacroDeclOp getReferencedMacro(const ::vorel::hw::HWSymbolCache *cache);
  }];
}

def MacroErrorOp : SVOp<"macro.error"> {
  let summary = "An error macro";
  let description = [{
    Stands for a macro whose use fails, named after the optional message.

    ```mlir
    sv.macro.error "not supported"
    ```
  }];

  let arguments = (ins OptionalAttr<StrAttr>:$message);

  let assemblyFormat = "($message^)? `` custom<MessageEnd>(ref($message)) attr-dict";

  let extraClassDeclaration = [{
    /// "_ERROR_" and the message with every byte that is no ASCII letter or
    /// digit replaced by an underscore, or "_ERROR" without a message.
    std::string getMacroIdentifier();
  }];
}

//===----------------------------------------------------------------------===//
// Macro references
//===----------------------------------------------------------------------===//

def MacroRefOp : SVOp<"macro.ref",
    [DeclareOpInterfaceMethods<SymbolUserOpInterface>]> {
  let summary = "Use of a macro as a statement";
  let description = [{
    Expands the macro that `macroName` declares, with `inputs` as its
    arguments.

    ```mlir
    sv.macro.ref @BAR(%a, %b) : i1, i8
    ```
  }];

  let arguments = (ins FlatSymbolRefAttr:$macroName,
                       Variadic<AnyNonTokenType>:$inputs);

  let assemblyFormat = [{
    custom<SymbolRef>($macroName) (`(` $inputs^ `)` `:` type($inputs))? attr-dict
  }];

  let builders = [
    OpBuilder<(ins "::llvm::StringRef":$macroName), [{
      build($_builder, $_state, macroName, ::mlir::ValueRange());
    }]>
  ];

  let extraClassDeclaration = [{
    /// The declaration that `macroName` names, or none.
    MacroDeclOp getReferencedMacro(const ::vorel::hw::HWSymbolCache *cache);
  }];
}

class MacroRefExprOpBase<string mnemonic, list<Trait> traits = []>
    : SVOp<mnemonic, !listconcat(traits, [
        DeclareOpInterfaceMethods<SymbolUserOpInterface>,
        DeclareOpInterfaceMethods<OpAsmOpInterface, ["getAsmResultNames"]>])> {
  let arguments = (ins FlatSymbolRefAttr:$macroName,
                       Variadic<AnyNonTokenType>:$inputs);
  let results = (outs HWValueOrInOutType:$result);

  let assemblyFormat = [{
    custom<SymbolRef>($macroName) `(` $inputs `)` attr-dict `:` functional-type($inputs, results)
  }];

  let builders = [
    OpBuilder<(ins "::mlir::Type":$resultType,
                   "::llvm::StringRef":$macroName), [{
      build($_builder, $_state, resultType, macroName, ::mlir::ValueRange());
    }]>
  ];

  let extraClassDeclaration = [{
    /// The declaration that `macroName` names, or none.
    MacroDeclOp getReferencedMacro(const ::vorel::hw::HWSymbolCache *cache);
  }];
}

def MacroRefExprOp : MacroRefExprOpBase<"macro.ref.expr", [Pure]> {
  let summary = "Use of a macro as an expression without side effects";
  let description = [{
    The value of the macro that `macroName` declares, expanded with
    `inputs`. It has no side effects, so it is removed when unused.

    ```mlir
    %FOO = sv.macro.ref.expr @FOO(%a, %b) : (i1, i8) -> i8
    ```
  }];
}

def MacroRefExprSEOp : MacroRefExprOpBase<"macro.ref.expr.se"> {
  let summary = "Use of a macro as an expression with side effects";
  let description = [{
    The value of the macro that `macroName` declares, expanded with
    `inputs`; its evaluation may have side effects.

    ```mlir
    %RND = sv.macro.ref.expr.se @RND() : () -> i32
    ```
  }];
}

//===----------------------------------------------------------------------===//
// Hierarchical references
//===----------------------------------------------------------------------===//

def XMROp : SVOp<"xmr"> {
  let summary = "A hierarchical reference spelled out by name";
  let description = [{
    Refers to `terminal` at the end of `path`; `isRooted` marks a path that
    starts at the root of the design.

    ```mlir
    %0 = sv.xmr isRooted "top", "u1", "sig" : !hw.inout<i1>
    ```
  }];

  let arguments = (ins UnitAttr:$isRooted, StrArrayAttr:$path,
                       StrAttr:$terminal);
  let results = (outs InOutType:$result);

  let assemblyFormat = [{
    (`isRooted` $isRooted^)? custom<XMRPath>($path, $terminal) attr-dict `:`
    type($result)
  }];
}

def XMRRefOp : SVOp<"xmr.ref",
    [Pure, DeclareOpInterfaceMethods<SymbolUserOpInterface>]> {
  let summary = "A hierarchical reference through a hierarchical path";
  let description = [{
    Refers to the location that the `hw.hierpath` named by `ref` leads to,
    followed by the verbatim `verbatimSuffix`.

    ```mlir
    %0 = sv.xmr.ref @p ".data" : !hw.inout<i8>
    ```
  }];

  let arguments = (ins FlatSymbolRefAttr:$ref,
                       DefaultValuedStrAttr<EmptyIfAbsentStrAttr, "">:
                           $verbatimSuffix);
  let results = (outs InOutType:$result);

  let assemblyFormat = [{
    custom<SymbolRef>($ref) `` custom<VerbatimSuffix>($verbatimSuffix) attr-dict `:` type($result)
  }];

  let extraClassDeclaration = [{
    /// The `hw.hierpath` that `ref` names, or none.
    ::vorel::hw::HierPathOp
    getReferencedPath(const ::vorel::hw::HWSymbolCache *cache);
  }];
}

//===----------------------------------------------------------------------===//
// Include directives and reserved names
//===----------------------------------------------------------------------===//

def IncludeOp : SVOp<"include"> {
  let summary = "An include directive";
  let description = [{
    Includes `target`, double-quoted for the `local` style and angle
    bracketed for the `system` style.

    ```mlir
    sv.include local "defs.svh"
    ```
  }];

  let arguments = (ins IncludeStyleAttr:$style, StrAttr:$target);

  let assemblyFormat = "$style $target attr-dict";
}

def ReserveNamesOp : SVOp<"reserve_names", [HasParent<"::mlir::ModuleOp">]> {
  let summary = "Names that the output must not use";
  let description = [{
    Reserves a list of names at the top level of a module.

    ```mlir
    sv.reserve_names ["tmp", "idx"]
    ```
  }];

  let arguments = (ins StrArrayAttr:$reservedNames);

  let assemblyFormat = "$reservedNames attr-dict";
}

#endif // VOREL_SV_SVMACROOPS_TD
