//===- SVProceduralOps.td - Procedural blocks, control flow -*- tablegen -*-===//
//
// The operations that open SystemVerilog's conditional, procedural, loop and
// generate regions.
//
//===----------------------------------------------------------------------===//

#ifndef VOREL_SV_SVPROCEDURALOPS_TD
#define VOREL_SV_SVPROCEDURALOPS_TD

include "sv/SVOpBase.td"
include "mlir/IR/BuiltinAttributeInterfaces.td"
include "mlir/IR/OpAsmInterface.td"
include "mlir/IR/RegionKindInterface.td"
include "mlir/IR/SymbolInterfaces.td"
include "mlir/Interfaces/SideEffectInterfaces.td"

/// A property with a default value whose getters give the default also when
/// the field was emptied (through `setInherentAttr` with a null or foreign
/// attribute), so that printers and callers never read a null attribute.
class DefaultWhenEmptyAttr<Attr attr, string val> : DefaultValuedAttr<attr, val> {
  let convertFromStorage = "($_self ? " # attr.convertFromStorage # " : "
                           # val # ")";
}

//===----------------------------------------------------------------------===//
// sv.ifdef, sv.ifdef.procedural
//===----------------------------------------------------------------------===//

/// The builders shared by both macro conditionals: the condition in any of
/// its four forms, then the then and else callbacks.
defvar IfDefBuilders = [
  OpBuilder<(ins "::llvm::StringRef":$cond,
                 CArg<"std::function<void()>", "{}">:$thenCtor,
                 CArg<"std::function<void()>", "{}">:$elseCtor)>,
  OpBuilder<(ins "::mlir::StringAttr":$cond,
                 CArg<"std::function<void()>", "{}">:$thenCtor,
                 CArg<"std::function<void()>", "{}">:$elseCtor)>,
  OpBuilder<(ins "::mlir::FlatSymbolRefAttr":$cond,
                 CArg<"std::function<void()>", "{}">:$thenCtor,
                 CArg<"std::function<void()>", "{}">:$elseCtor)>,
  OpBuilder<(ins "::vorel::sv::MacroIdentAttr":$cond,
                 CArg<"std::function<void()>", "{}">:$thenCtor,
                 CArg<"std::function<void()>", "{}">:$elseCtor)>
];

defvar IfDefBlockAccessors = [{
  /// The block of the then-region.
  ::mlir::Block *getThenBlock() { return &getThenRegion().front(); }
  /// Whether an else-block exists.
  bool hasElse() { return !getElseRegion().empty(); }
  /// The else-block; only valid when `hasElse()`.
  ::mlir::Block *getElseBlock() { return &getElseRegion().front(); }
}];

def IfDefOp : SVOp<"ifdef", [NoRegionArguments, NoTerminator, SingleBlock,
    NonProceduralOp, NonProceduralRegion, RegionKindInterface,
    HasOnlyGraphRegion, DeclareOpInterfaceMethods<SymbolUserOpInterface>]> {
  let summary = "'ifdef MACRO' block";
  let description = [{
    The macro conditional outside procedural code: the then-region applies
    when the macro is defined, the optional else-region when it is not. The
    macro must name an `sv.macro.decl`. Both regions are graph regions.

    ```mlir
    sv.ifdef @SIMULATION {
      sv.initial {
      }
    } else {
    }
    ```
  }];

  let arguments = (ins MacroIdentAttr:$cond);
  let regions = (region SizedRegion<1>:$thenRegion, AnyRegion:$elseRegion);
  let assemblyFormat = "$cond $thenRegion (`else` $elseRegion^)? attr-dict";

  let skipDefaultBuilders = 1;
  let builders = IfDefBuilders;
  let hasCanonicalizeMethod = 1;
  let extraClassDeclaration = IfDefBlockAccessors;
}

def IfDefProceduralOp : SVOp<"ifdef.procedural", [SingleBlock, NoTerminator,
    NoRegionArguments, ProceduralRegion, ProceduralOp,
    DeclareOpInterfaceMethods<SymbolUserOpInterface>]> {
  let summary = "'ifdef MACRO' block for procedural regions";
  let description = [{
    The macro conditional inside procedural code; otherwise as `sv.ifdef`.

    ```mlir
    sv.ifdef.procedural @SIMULATION {
      sv.bpassign %r, %a : i8
    }
    ```
  }];

  let arguments = (ins MacroIdentAttr:$cond);
  let regions = (region SizedRegion<1>:$thenRegion, AnyRegion:$elseRegion);
  let assemblyFormat = "$cond $thenRegion (`else` $elseRegion^)? attr-dict";

  let skipDefaultBuilders = 1;
  let builders = IfDefBuilders;
  let hasCanonicalizeMethod = 1;
  let extraClassDeclaration = IfDefBlockAccessors;
}

//===----------------------------------------------------------------------===//
// sv.if
//===----------------------------------------------------------------------===//

def IfOp : SVOp<"if", [SingleBlock, NoTerminator, NoRegionArguments,
                       ProceduralRegion, ProceduralOp]> {
  let summary = "'if (cond)' statement";
  let description = [{
    Runs the then-region when the 1-bit condition is true and the optional
    else-region otherwise. It stands in procedural code.

    ```mlir
    sv.if %en {
      sv.bpassign %r, %a : i8
    } else {
      sv.bpassign %r, %b : i8
    }
    ```
  }];

  let arguments = (ins I1:$cond);
  let regions = (region SizedRegion<1>:$thenRegion, AnyRegion:$elseRegion);
  let assemblyFormat = "$cond $thenRegion (`else` $elseRegion^)? attr-dict";

  let skipDefaultBuilders = 1;
  let builders = [
    OpBuilder<(ins "::mlir::Value":$cond,
                   CArg<"std::function<void()>", "{}">:$thenCtor,
                   CArg<"std::function<void()>", "{}">:$elseCtor)>
  ];

  let hasCanonicalizeMethod = 1;

  let extraClassDeclaration = [{
    /// The block of the then-region.
    ::mlir::Block *getThenBlock() { return &getThenRegion().front(); }
    /// Whether an else-block exists.
    bool hasElse() { return !getElseRegion().empty(); }
    /// The else-block; only valid when `hasElse()`.
    ::mlir::Block *getElseBlock() { return &getElseRegion().front(); }
  }];
}

//===----------------------------------------------------------------------===//
// sv.always, sv.alwaysff
//===----------------------------------------------------------------------===//

def AlwaysOp : SVOp<"always", [SingleBlock, NoTerminator, NoRegionArguments,
    RecursiveMemoryEffects, RecursivelySpeculatable, ProceduralRegion,
    NonProceduralOp]> {
  let summary = "'always @' block";
  let description = [{
    A procedural block that runs whenever one of its events happens: an edge
    of one of its 1-bit clocks, the i-th clock belonging to the i-th event.

    ```mlir
    sv.always posedge %clk, negedge %rst_n {
      sv.passign %r, %d : i8
    }
    ```
  }];

  let arguments = (ins TypedArrayAttrBase<EventControl, "events">:$events,
                       Variadic<I1>:$clocks);
  let regions = (region SizedRegion<1>:$body);
  let hasCustomAssemblyFormat = 1;
  let hasVerifier = 1;

  let skipDefaultBuilders = 1;
  let builders = [
    OpBuilder<(ins "::llvm::ArrayRef<::vorel::sv::EventControl>":$edges,
                   "::mlir::ValueRange":$clocks,
                   CArg<"std::function<void()>", "{}">:$bodyCtor)>
  ];

  let extraClassDeclaration = [{
    /// One event: its edge and its clock.
    struct Condition {
      ::vorel::sv::EventControl event;
      ::mlir::Value value;
    };

    /// The event at `index`, which must be below the number of events.
    Condition getCondition(size_t index);

    ::mlir::Block *getBodyBlock() { return &getBody().front(); }
  }];
}

def AlwaysFFOp : SVOp<"alwaysff", [SingleBlock, NoTerminator,
    NoRegionArguments, RecursiveMemoryEffects, RecursivelySpeculatable,
    ProceduralRegion, NonProceduralOp]> {
  let summary = "'alwaysff @' block with optional reset";
  let description = [{
    A clocked procedural block: the body runs on one edge of the clock. The
    optional reset clause gives the reset style, the reset edge, an optional
    reset value and the reset body.

    ```mlir
    sv.alwaysff(posedge %clk) {
      sv.passign %r, %d : i8
    }(syncreset : negedge %rst) {
      sv.passign %r, %zero : i8
    }
    ```
  }];

  let arguments = (ins EventControl:$clockEdge, I1:$clock,
                       DefaultWhenEmptyAttr<ResetType,
                                            "::vorel::sv::ResetType::NoReset">
                           :$resetStyle,
                       OptionalAttr<EventControl>:$resetEdge,
                       Optional<I1>:$reset);
  let regions = (region SizedRegion<1>:$bodyBlk, AnyRegion:$resetBlk);
  let assemblyFormat = [{
    `(` $clockEdge $clock `)` $bodyBlk
    (`(` $resetStyle `:` $resetEdge^ $reset `)` $resetBlk)?
    attr-dict
  }];
  let hasVerifier = 1;

  let skipDefaultBuilders = 1;
  let builders = [
    OpBuilder<(ins "::vorel::sv::EventControl":$clockEdge,
                   "::mlir::Value":$clock,
                   CArg<"std::function<void()>", "{}">:$bodyCtor)>,
    OpBuilder<(ins "::vorel::sv::EventControl":$clockEdge,
                   "::mlir::Value":$clock,
                   "::vorel::sv::ResetType":$resetStyle,
                   "::vorel::sv::EventControl":$resetEdge,
                   "::mlir::Value":$reset,
                   CArg<"std::function<void()>", "{}">:$bodyCtor,
                   CArg<"std::function<void()>", "{}">:$resetCtor)>
  ];

  let extraClassDeclaration = [{
    ::mlir::Block *getBodyBlock() { return &getBodyBlk().front(); }
  }];
}

//===----------------------------------------------------------------------===//
// sv.alwayscomb, sv.initial, sv.ordered
//===----------------------------------------------------------------------===//

/// The builder shared by the event-free blocks: a body callback only.
defvar BodyCallbackBuilders = [
  OpBuilder<(ins "std::function<void()>":$bodyCtor)>
];

def AlwaysCombOp : SVOp<"alwayscomb", [SingleBlock, NoTerminator,
    NoRegionArguments, RecursiveMemoryEffects, RecursivelySpeculatable,
    ProceduralRegion, NonProceduralOp]> {
  let summary = "'alwayscomb' block";
  let description = [{
    SystemVerilog's combinational always block: its body is procedural code
    that runs whenever a value it reads changes.

    ```mlir
    sv.alwayscomb {
      sv.bpassign %r, %a : i8
    }
    ```
  }];

  let regions = (region SizedRegion<1>:$body);
  let assemblyFormat = "$body attr-dict";

  let skipDefaultBuilders = 1;
  let builders = BodyCallbackBuilders;

  let extraClassDeclaration = [{
    ::mlir::Block *getBodyBlock() { return &getBody().front(); }
  }];
}

def InitialOp : SVOp<"initial", [SingleBlock, NoTerminator,
    NoRegionArguments, RecursiveMemoryEffects, RecursivelySpeculatable,
    ProceduralRegion, NonProceduralOp]> {
  let summary = "'initial' block";
  let description = [{
    SystemVerilog's initial block: its body is procedural code that runs once
    at the start of simulation.

    ```mlir
    sv.initial {
      sv.bpassign %r, %zero : i8
    }
    ```
  }];

  let regions = (region SizedRegion<1>:$body);
  let assemblyFormat = "$body attr-dict";

  let skipDefaultBuilders = 1;
  let builders = BodyCallbackBuilders;

  let extraClassDeclaration = [{
    ::mlir::Block *getBodyBlock() { return &getBody().front(); }
  }];
}

def OrderedOutputOp : SVOp<"ordered", [SingleBlock, NoTerminator,
    NoRegionArguments, NonProceduralOp]> {
  let summary = "a sub-graph region which guarantees to output statements "
                "in-order";
  let description = [{
    A block of statements outside procedural code whose order is kept as
    written.

    ```mlir
    sv.ordered {
      sv.ifdef @A {
      }
    }
    ```
  }];

  let regions = (region SizedRegion<1>:$body);
  let assemblyFormat = "$body attr-dict";

  let builders = BodyCallbackBuilders;

  let extraClassDeclaration = [{
    ::mlir::Block *getBodyBlock() { return &getBody().front(); }
  }];
}

//===----------------------------------------------------------------------===//
// sv.case
//===----------------------------------------------------------------------===//

def CaseOp : SVOp<"case", [SingleBlock, NoTerminator, NoRegionArguments,
                           ProceduralRegion, ProceduralOp]> {
  let summary = "'case (cond)' block";
  let description = [{
    A case statement: the condition is compared with each label in turn. A
    label is a bit pattern (whose bits may be x or z), a field of the
    condition's enumeration type, a value (one case value per such label,
    in label order), or the default label.

    ```mlir
    sv.case casez priority %sel : i3
    case b1z0: {
      sv.bpassign %r, %a : i8
    }
    case %other: {
    }
    default: {
    }
    ```
  }];

  let arguments = (ins
      DefaultWhenEmptyAttr<CaseStmtType, "::CaseStmtType::CaseStmt">:$caseStyle,
      AnyNonTokenType:$cond, ArrayAttr:$casePatterns,
      Variadic<AnyNonTokenType>:$caseValues,
      DefaultWhenEmptyAttr<ValidationQualifierTypeAttr,
          "::vorel::sv::ValidationQualifierTypeEnum::ValidationQualifierPlain">
          :$validationQualifier);
  let regions = (region VariadicRegion<SizedRegion<1>>:$caseRegions);
  let hasCustomAssemblyFormat = 1;
  let hasVerifier = 1;
  let hasCanonicalizeMethod = 1;

  let builders = [
    OpBuilder<(ins "::CaseStmtType":$caseStyle,
                   "::vorel::sv::ValidationQualifierTypeEnum":$qualifier,
                   "::mlir::Value":$cond, "size_t":$numCases,
                   "std::function<std::unique_ptr<class CasePattern>"
                   "(size_t)>":$caseCtor)>,
    OpBuilder<(ins "::CaseStmtType":$caseStyle, "::mlir::Value":$cond,
                   "size_t":$numCases,
                   "std::function<std::unique_ptr<class CasePattern>"
                   "(size_t)>":$caseCtor)>
  ];

  let extraClassDeclaration = [{
    /// The cases in label order, each with its decoded label and its block.
    /// `CaseInfo` is defined in "sv/SVProcedural.h".
    ::llvm::SmallVector<struct CaseInfo, 4> getCases();
  }];
}

//===----------------------------------------------------------------------===//
// sv.for
//===----------------------------------------------------------------------===//

def ForOp : SVOp<"for", [SingleBlock, NoTerminator, ProceduralRegion,
    ProceduralOp, DeclareOpInterfaceMethods<OpAsmOpInterface,
                                            ["getAsmBlockArgumentNames"]>,
    AllTypesMatch<["lowerBound", "upperBound", "step"]>]> {
  let summary = "'for' statement";
  let description = [{
    A procedural loop over an induction variable that runs from the lower
    bound, by the step, while it is below the upper bound. The body block's
    only argument is the induction variable; the name it had in the text is
    kept in `inductionVarName` and used again when printing.

    ```mlir
    sv.for %i = %lo to %hi step %one : i8 {
      sv.bpassign %r, %i : i8
    }
    ```
  }];

  let arguments = (ins HWIntegerType:$lowerBound, HWIntegerType:$upperBound,
                       HWIntegerType:$step,
                       DefaultWhenEmptyAttr<StrAttr, "\"\"">:$inductionVarName);
  let regions = (region SizedRegion<1>:$body);
  let hasCustomAssemblyFormat = 1;
  let hasVerifier = 1;
  let hasCanonicalizeMethod = 1;

  let builders = [
    OpBuilder<(ins "::mlir::Value":$lowerBound, "::mlir::Value":$upperBound,
                   "::mlir::Value":$step, "::llvm::StringRef":$name,
                   "std::function<void(::mlir::BlockArgument)>":$body)>,
    OpBuilder<(ins "int64_t":$lowerBound, "int64_t":$upperBound,
                   "int64_t":$step, "::mlir::IntegerType":$type,
                   "::llvm::StringRef":$name,
                   "std::function<void(::mlir::BlockArgument)>":$body)>
  ];

  let extraClassDeclaration = [{
    /// The body block.
    ::mlir::Block *getBodyBlock() { return &getBody().front(); }
    /// The induction variable: the first argument of the body block.
    ::mlir::BlockArgument getInductionVar() {
      return getBodyBlock()->getArgument(0);
    }
  }];
}

//===----------------------------------------------------------------------===//
// sv.generate, sv.generate.case, sv.generate.for
//===----------------------------------------------------------------------===//

def GenerateOp : SVOp<"generate", [SingleBlock, NoTerminator,
                                   NoRegionArguments]> {
  let summary = "A generate block";
  let description = [{
    A named container for compile-time structure. `sv.generate.case` and
    `sv.generate.for` stand directly in its body.

    ```mlir
    sv.generate "gen" : {
      sv.generate.case 1 : i32 [
      ]
    }
    ```
  }];

  let arguments = (ins StrAttr:$sym_name);
  let regions = (region SizedRegion<1>:$body);
  let assemblyFormat = "$sym_name attr-dict `:` $body";
}

/// An array whose every element is a typed attribute or the unit attribute.
def CasePatternArrayAttr : TypedArrayAttrBase<
    AnyAttrOf<[TypedAttrInterface, UnitAttr]>, "case pattern array">;

def GenerateCaseOp : SVOp<"generate.case", [SingleBlock, NoTerminator,
    NoRegionArguments, HasParent<"GenerateOp">]> {
  let summary = "A 'case' statement inside of a generate block";
  let description = [{
    A compile-time case on a typed attribute. Each case has a pattern (a
    typed attribute, or `unit` for the default case), a name that is unique
    among the cases, and a region.

    ```mlir
    sv.generate.case 1 : i32 [
      case (0 : i32, "zero") {
      }
      case (unit, "other") {
      }
    ]
    ```
  }];

  let arguments = (ins TypedAttrInterface:$cond,
                       CasePatternArrayAttr:$casePatterns,
                       StrArrayAttr:$caseNames);
  let regions = (region VariadicRegion<SizedRegion<1>>:$caseRegions);
  let assemblyFormat = [{
    $cond attr-dict ` ` `[`
    custom<CaseRegions>($casePatterns, $caseNames, $caseRegions)
    `]`
  }];
  let hasVerifier = 1;
}

def GenerateForOp : SVOp<"generate.for", [SingleBlock, NoTerminator,
    HasParent<"GenerateOp">,
    DeclareOpInterfaceMethods<OpAsmOpInterface, ["getAsmBlockArgumentNames"]>,
    AllTypesMatch<["lowerBound", "upperBound", "step"]>]> {
  let summary = "A generate for loop";
  let description = [{
    The loop of a generate construct. Its bounds are typed attributes of one
    builtin integer type; the body block's only argument is the induction
    variable.

    ```mlir
    sv.generate.for %i : i32 = 0 : i32 to 4 : i32 step 1 : i32 name "gen" {
    }
    ```
  }];

  let arguments = (ins TypedAttrInterface:$lowerBound,
                       TypedAttrInterface:$upperBound,
                       TypedAttrInterface:$step,
                       StrAttr:$genBlockName,
                       OptionalAttr<StrAttr>:$inductionVarName);
  let regions = (region SizedRegion<1>:$body);
  let hasCustomAssemblyFormat = 1;
  let hasVerifier = 1;

  let extraClassDeclaration = [{
    /// The body block.
    ::mlir::Block *getBodyBlock() { return &getBody().front(); }
  }];
}

#endif // VOREL_SV_SVPROCEDURALOPS_TD
