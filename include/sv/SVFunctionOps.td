//===- SVFunctionOps.td - Functions, DPI, verbatim modules -*- tablegen -*-===//
//
// SystemVerilog functions, their returns and calls, DPI imports, and modules
// whose definition is verbatim source text.
//
//===----------------------------------------------------------------------===//

#ifndef VOREL_SV_SVFUNCTIONOPS_TD
#define VOREL_SV_SVFUNCTIONOPS_TD

include "sv/SVOpBase.td"
include "hw/HWAttributes.td"
include "hw/HWInterfaces.td"
include "hw/HWTypes.td"
include "support/InstanceGraphInterface.td"
include "mlir/IR/OpAsmInterface.td"
include "mlir/IR/SymbolInterfaces.td"
include "mlir/Interfaces/CallInterfaces.td"
include "mlir/Interfaces/ControlFlowInterfaces.td"
include "mlir/Interfaces/FunctionInterfaces.td"
include "mlir/Interfaces/SideEffectInterfaces.td"

//===----------------------------------------------------------------------===//
// Constraints of this subsystem
//===----------------------------------------------------------------------===//

// The emission dialect's marker of operations written out as a unit. Its C++
// class comes with "emit/EmitOps.h"; its definition file also defines
// operations, so it is named here rather than included.
def SV_Emittable : OpInterface<"Emittable"> {
  let cppNamespace = "::vorel::emit";
}

def SV_ModuleTypeAttr
    : TypeAttrBase<"::vorel::hw::ModuleType", "type attribute of a module"> {
  let constBuilderCall = "::mlir::TypeAttr::get($0)";
}

def SV_ParamDeclArrayAttr
    : TypedArrayAttrBase<HW_ParamDeclAttr, "parameter array attribute">;

def SV_OutputFileAttr
    : Attr<CPred<"::llvm::isa<::vorel::hw::OutputFileAttr>($_self)">,
           "Output file attribute"> {
  let storageType = "::vorel::hw::OutputFileAttr";
  let returnType = "::vorel::hw::OutputFileAttr";
  let convertFromStorage = "$_self";
}

//===----------------------------------------------------------------------===//
// FuncOp
//===----------------------------------------------------------------------===//

def FuncOp : SVOp<"func", [
    HasParent<"::mlir::ModuleOp">, IsolatedFromAbove, Symbol,
    DeclareOpInterfaceMethods<OpAsmOpInterface, ["getAsmBlockArgumentNames"]>,
    ProceduralRegion,
    DeclareOpInterfaceMethods<PortList>,
    ModuleOpInterface,
    DeclareOpInterfaceMethods<HWModuleLike>,
    DeclareOpInterfaceMethods<ArgAndResultAttrsOpInterface>,
    DeclareOpInterfaceMethods<CallableOpInterface>,
    DeclareOpInterfaceMethods<FunctionOpInterface, ["cloneTypeWith"]>,
    SV_Emittable, HWEmittableModuleLike]> {
  let summary = "A SystemVerilog function";
  let description = [{
    A function whose signature is a module type: the non-output ports are
    the arguments of the body's entry block, the outputs are handed back by
    `sv.return` in output order. Without a block the function is a
    declaration. The last port, an output, is the value the function returns
    explicitly when its attribute dictionary holds the unit attribute
    `sv.func.explicitly_returned`.

    `per_argument_attrs` holds one dictionary per port, `result_locs` one
    location per output and, while there is no body, `input_locs` one
    location per non-output port; with a body the input locations are the
    entry block arguments' own.

    ```mlir
    sv.func private @ext(in %a : i32, out r : i32 {sv.func.explicitly_returned})
    sv.func @pass(in %a : i32, out r : i32) {
      sv.return %a : i32
    }
    ```
  }];

  let arguments = (ins SymbolNameAttr:$sym_name,
                       SV_ModuleTypeAttr:$module_type,
                       OptionalAttr<DictArrayAttr>:$per_argument_attrs,
                       OptionalAttr<LocationArrayAttr>:$input_locs,
                       OptionalAttr<LocationArrayAttr>:$result_locs,
                       OptionalAttr<StrAttr>:$verilogName);
  let regions = (region AnyRegion:$body);

  let hasCustomAssemblyFormat = 1;
  let hasVerifier = 1;

  let extraClassDeclaration = [{
    /// The attribute of the last port that marks it as explicitly returned.
    static ::llvm::StringRef getExplicitlyReturnedAttrName() {
      return "sv.func.explicitly_returned";
    }
    /// The type of the explicitly returned port, or null without one.
    ::mlir::Type getExplicitlyReturnedType();
    /// The ports in port order, leaving out the explicitly returned port when
    /// `excludeExplicitReturn` is set.
    ::llvm::SmallVector<::vorel::hw::PortInfo>
    getPortList(bool excludeExplicitReturn);

    /// A function without a block is a declaration.
    bool isDeclaration() { return isExternal(); }
  }];
}

//===----------------------------------------------------------------------===//
// ReturnOp
//===----------------------------------------------------------------------===//

def ReturnOp : SVOp<"return", [HasParent<"FuncOp">, Pure, ReturnLike,
                               Terminator]> {
  let summary = "Hands back the outputs of a function";
  let description = [{
    Ends a block of an `sv.func` body; operand j is the value of the output
    with output index j.

    ```mlir
    sv.return %sum, %carry : i32, i1
    ```
  }];

  let arguments = (ins Variadic<AnyNonTokenType>:$operands);
  let assemblyFormat = "attr-dict ($operands^ `:` type($operands))?";
  let hasVerifier = 1;
}

//===----------------------------------------------------------------------===//
// Function calls
//===----------------------------------------------------------------------===//

class FuncCallBase<string mnemonic, Trait placement>
    : SVOp<mnemonic, [placement,
                      DeclareOpInterfaceMethods<ArgAndResultAttrsOpInterface>,
                      DeclareOpInterfaceMethods<CallOpInterface>,
                      DeclareOpInterfaceMethods<SymbolUserOpInterface>]> {
  let arguments = (ins FlatSymbolRefAttr:$callee,
                       Variadic<AnyNonTokenType>:$inputs);
  let results = (outs Variadic<AnyNonTokenType>);

  // `$callee ( $inputs ) attr-dict : functional-type`, with a parser that
  // refuses a "callee" in the dictionary, which would replace the written
  // one.
  let hasCustomAssemblyFormat = 1;

  let extraClassDeclaration = [{
    /// The call's last result when `callee` has an explicitly returned port
    /// and the call has a result; null otherwise.
    ::mlir::Value getExplicitlyReturnedValue(FuncOp callee);
  }];
}

def FuncCallOp : FuncCallBase<"func.call", NonProceduralOp> {
  let summary = "Calls a function outside procedural code";
  let description = [{
    The callee must be an `sv.func` with exactly one output, its explicitly
    returned port.

    ```mlir
    %r = sv.func.call @add(%a, %b) : (i8, i8) -> i8
    ```
  }];
}

def FuncCallProceduralOp
    : FuncCallBase<"func.call.procedural", ProceduralOp> {
  let summary = "Calls a function inside procedural code";
  let description = [{
    The callee must be an `sv.func`; the call may have any number of results.

    ```mlir
    sv.func.call.procedural @log(%a) : (i8) -> ()
    ```
  }];
}

//===----------------------------------------------------------------------===//
// FuncDPIImportOp
//===----------------------------------------------------------------------===//

def FuncDPIImportOp : SVOp<"func.dpi.import",
    [DeclareOpInterfaceMethods<SymbolUserOpInterface>]> {
  let summary = "Imports a function declaration through the DPI";
  let description = [{
    States that the `sv.func` declaration `callee` is imported through the
    SystemVerilog Direct Programming Interface, optionally under a linkage
    name.

    ```mlir
    sv.func.dpi.import linkage "c_add" @add
    ```
  }];

  let arguments = (ins FlatSymbolRefAttr:$callee,
                       OptionalAttr<StrAttr>:$linkage_name);
  // `(linkage $linkage_name)? $callee attr-dict`, with a parser that
  // refuses a dictionary entry replacing what the syntax gave.
  let hasCustomAssemblyFormat = 1;
}

//===----------------------------------------------------------------------===//
// SVVerbatimSourceOp
//===----------------------------------------------------------------------===//

def SVVerbatimSourceOp : SVOp<"verbatim.source", [
    HasParent<"::mlir::ModuleOp">, Symbol,
    DeclareOpInterfaceMethods<SymbolUserOpInterface>]> {
  let summary = "The SystemVerilog source text of an external module";
  let description = [{
    Carries the complete text of a module supplied from outside, the output
    file it belongs to, the module's SystemVerilog name, its parameters and
    the further `emit.file` outputs that the text needs. `sv.verbatim.module`
    operations name it as their source.

    ```mlir
    sv.verbatim.source @AdderText<W: i32 = 8> attributes {
      content = "module adder; endmodule",
      output_file = #hw.output_file<"adder.sv">, verilogName = "adder"}
    ```
  }];

  let arguments = (ins SymbolNameAttr:$sym_name,
                       StrAttr:$content,
                       SV_OutputFileAttr:$output_file,
                       SV_ParamDeclArrayAttr:$parameters,
                       OptionalAttr<SymbolRefArrayAttr>:$additional_files,
                       StrAttr:$verilogName);

  let hasCustomAssemblyFormat = 1;
  let hasVerifier = 1;
}

//===----------------------------------------------------------------------===//
// SVVerbatimModuleOp
//===----------------------------------------------------------------------===//

def SVVerbatimModuleOp : SVOp<"verbatim.module", [
    HasParent<"::mlir::ModuleOp">,
    DeclareOpInterfaceMethods<PortList>,
    Symbol,
    ModuleOpInterface,
    DeclareOpInterfaceMethods<HWModuleLike>,
    DeclareOpInterfaceMethods<SymbolUserOpInterface>]> {
  let summary = "A module defined by verbatim source text";
  let description = [{
    Declares a hardware module, with its ports and parameters, whose
    definition is the text of the `sv.verbatim.source` named by `source`.
    `per_port_attrs` and `port_locs` are indexed by port.

    ```mlir
    sv.verbatim.module @Adder<W: i32 = 8>(in %a : i8, out s : i8)
        attributes {source = @AdderText, verilogName = "adder"}
    ```
  }];

  let arguments = (ins SymbolNameAttr:$sym_name,
                       SV_ModuleTypeAttr:$module_type,
                       OptionalAttr<DictArrayAttr>:$per_port_attrs,
                       OptionalAttr<LocationArrayAttr>:$port_locs,
                       SV_ParamDeclArrayAttr:$parameters,
                       FlatSymbolRefAttr:$source,
                       OptionalAttr<StrAttr>:$verilogName);

  let builders = [
    /// Ports of an inout type become ports of its element type with the
    /// direction inout.
    OpBuilder<(ins "::mlir::StringAttr":$name,
                   "::llvm::ArrayRef<::vorel::hw::PortInfo>":$ports,
                   "::mlir::FlatSymbolRefAttr":$source,
                   "::mlir::ArrayAttr":$parameters,
                   CArg<"::mlir::StringAttr", "{}">:$verilogName)>
  ];

  let hasCustomAssemblyFormat = 1;
  let hasVerifier = 1;
}

#endif // VOREL_SV_SVFUNCTIONOPS_TD
