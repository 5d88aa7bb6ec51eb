//===- HWOps.td - Operations of the hardware dialect --------*- tablegen -*-===//
//
// Modules, their output terminator, constants and array accesses. Records
// carry an `HW_` prefix so that dialects including this file may define
// constraints under the plain names.
//
//===----------------------------------------------------------------------===//

#ifndef VOREL_HW_HWOPS_TD
#define VOREL_HW_HWOPS_TD

include "hw/HWDialect.td"
include "hw/HWAttributes.td"
include "hw/HWInterfaces.td"
include "hw/HWTypes.td"
include "hw/InnerRefInterfaces.td"
include "support/InstanceGraphInterface.td"
include "support/Placement.td"
include "support/SymbolNames.td"
include "mlir/IR/OpAsmInterface.td"
include "mlir/IR/RegionKindInterface.td"
include "mlir/IR/SymbolInterfaces.td"
include "mlir/Interfaces/ControlFlowInterfaces.td"
include "mlir/Interfaces/InferTypeOpInterface.td"
include "mlir/Interfaces/SideEffectInterfaces.td"

class HWOp<string mnemonic, list<Trait> traits = []>
    : Op<HWDialect, mnemonic, !listconcat(traits, [NonEmptySymbolNames])>;

def HW_ArrayLike
    : Type<CPred<"::vorel::hw::type_isa<::vorel::hw::ArrayType>($_self)">,
           "an ArrayType", "::mlir::Type">;

def HW_ParamDeclArrayAttr
    : TypedArrayAttrBase<HW_ParamDeclAttr, "parameter array attribute">;

def HW_ModuleTypeAttr
    : TypeAttrOf<HW_ModuleType>;

//===----------------------------------------------------------------------===//
// ModuleOp
//===----------------------------------------------------------------------===//

def HW_HWModuleOp : HWOp<"module", [
    IsolatedFromAbove, Symbol, InnerSymbolTable, SingleBlock,
    SingleBlockImplicitTerminator<"OutputOp">, NonProceduralRegion,
    DeclareOpInterfaceMethods<RegionKindInterface>,
    DeclareOpInterfaceMethods<OpAsmOpInterface, ["getAsmBlockArgumentNames"]>,
    DeclareOpInterfaceMethods<PortList>,
    DeclareOpInterfaceMethods<HWModuleLike>,
    ModuleOpInterface, HWEmittableModuleLike]> {
  let summary = "a hardware module";
  let description = [{
    A module with ports and parameters. The non-output ports are the entry
    block's arguments (an inout port's argument is an `!hw.inout` of the
    port type); the body is a graph region ended by `hw.output`, which
    gives the outputs.

    ```mlir
    hw.module @M<N: i32 = 4>(in %a : i1, out y : i8, inout %b : i4) {
      hw.output %v : i8
    }
    ```

    Port attribute dictionaries are stored by port index in
    `per_port_attrs`; output locations by output index in `result_locs`;
    input locations are the block arguments' own.
  }];
  let arguments = (ins SymbolNameAttr:$sym_name,
                       HW_ModuleTypeAttr:$module_type,
                       OptionalAttr<DictArrayAttr>:$per_port_attrs,
                       OptionalAttr<LocationArrayAttr>:$result_locs,
                       HW_ParamDeclArrayAttr:$parameters);
  let regions = (region SizedRegion<1>:$body);
  let hasCustomAssemblyFormat = 1;
  let hasRegionVerifier = 1;
  let skipDefaultBuilders = 1;
  let builders = [
    OpBuilder<(ins "::mlir::StringAttr":$name,
                   "::llvm::ArrayRef<::vorel::hw::PortInfo>":$ports,
                   CArg<"::mlir::ArrayAttr", "{}">:$parameters)>
  ];
  let extraClassDeclaration = [{
    /// The entry block.
    ::mlir::Block *getBodyBlock() { return &getBody().front(); }
  }];
}

//===----------------------------------------------------------------------===//
// OutputOp
//===----------------------------------------------------------------------===//

def HW_OutputOp : HWOp<"output", [Terminator, HasParent<"HWModuleOp">, Pure,
                                  ReturnLike]> {
  let summary = "the outputs of a module";
  let arguments = (ins Variadic<AnyType>:$outputs);
  let assemblyFormat = "attr-dict ($outputs^ `:` qualified(type($outputs)))?";
  let builders = [OpBuilder<(ins), "build($_builder, $_state, {});">];
  let hasVerifier = 1;
}

//===----------------------------------------------------------------------===//
// ConstantOp
//===----------------------------------------------------------------------===//

def HW_ConstantOp : HWOp<"constant", [Pure, ConstantLike,
    DeclareOpInterfaceMethods<InferTypeOpInterface>]> {
  let summary = "an integer constant";
  let description = [{
    ```mlir
    %c = hw.constant 5 : i8
    %t = hw.constant true
    ```
  }];
  let arguments = (ins APIntAttr:$value);
  let results = (outs AnySignlessInteger:$result);
  let assemblyFormat = "$value attr-dict";
  let hasFolder = 1;
  let builders = [
    OpBuilder<(ins "const ::llvm::APInt &":$value)>,
    /// A 64-bit value fitted to `type` by truncation or sign extension.
    OpBuilder<(ins "::mlir::Type":$type, "int64_t":$value)>,
  ];
}

//===----------------------------------------------------------------------===//
// Array accesses
//===----------------------------------------------------------------------===//

def HW_ArrayGetOp : HWOp<"array_get", [Pure,
    DeclareOpInterfaceMethods<InferTypeOpInterface>]> {
  let summary = "one element of a packed array";
  let description = [{
    ```mlir
    %e = hw.array_get %a[%i] : !hw.array<4xi8>, i2
    ```
  }];
  let arguments = (ins HW_ArrayLike:$input, AnySignlessInteger:$index);
  let results = (outs AnyType:$result);
  let assemblyFormat = [{
    $input `[` $index `]` attr-dict `:` qualified(type($input)) `,`
    qualified(type($index))
  }];
}

def HW_ArraySliceOp : HWOp<"array_slice", [Pure]> {
  let summary = "consecutive elements of a packed array";
  let description = [{
    The result holds the result type's count of elements from the low index
    on. The low index has the width that numbers the input's elements.

    ```mlir
    %s = hw.array_slice %a[%lo] : (!hw.array<4xi8>) -> !hw.array<2xi8>
    ```
  }];
  let arguments = (ins HW_ArrayLike:$input, AnySignlessInteger:$lowIndex);
  let results = (outs HW_ArrayLike:$dst);
  let assemblyFormat = [{
    $input `[` $lowIndex `]` attr-dict `:`
    custom<SliceTypes>(type($input), type($lowIndex)) `->`
    qualified(type($dst))
  }];
  let hasVerifier = 1;
}

#endif // VOREL_HW_HWOPS_TD
