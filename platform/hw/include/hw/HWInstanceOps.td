//===- HWInstanceOps.td - Instances and hierarchical paths -*- tablegen -*-===//
//
// Module instances and the hierarchical paths that run through them. Records
// carry an `HW_` prefix, as those of HWOps.td do.
//
//===----------------------------------------------------------------------===//

#ifndef VOREL_HW_HWINSTANCEOPS_TD
#define VOREL_HW_HWINSTANCEOPS_TD

include "hw/HWDialect.td"
include "hw/HWAttributes.td"
include "hw/HWInterfaces.td"
include "hw/InnerRefInterfaces.td"
include "support/SymbolNames.td"
include "mlir/IR/SymbolInterfaces.td"

// Operations that describe the instance hierarchy.
class HW_HierarchyOp<string mnemonic, list<Trait> traits = []>
    : Op<HWDialect, mnemonic, !listconcat(traits, [NonEmptySymbolNames])>;

//===----------------------------------------------------------------------===//
// InstanceOp
//===----------------------------------------------------------------------===//

def HW_InstanceOp : HW_HierarchyOp<"instance", [
    DeclareOpInterfaceMethods<InnerSymbolOpInterface>,
    DeclareOpInterfaceMethods<SymbolUserOpInterface>]> {
  let summary = "an instance of a module";
  let description = [{
    Instantiates the module `moduleName` under the name `instanceName`: the
    operands feed its inputs, the results are its outputs. The optional inner
    symbol names the instance as a whole, so that `@Parent::@sym` reaches it;
    `doNotPrint` marks an instance that is written out only by a `bind`.

    ```mlir
    %y = hw.instance "u0" sym @u0 @Child(%a, %b) : (i1, i8) -> i8 {doNotPrint}
    ```
  }];

  let arguments = (ins StrAttr:$instanceName,
                       FlatSymbolRefAttr:$moduleName,
                       Variadic<AnyType>:$inputs,
                       OptionalAttr<HW_InnerSymAttr>:$inner_sym,
                       UnitAttr:$doNotPrint);
  let results = (outs Variadic<AnyType>:$results);

  let assemblyFormat = [{
    $instanceName (`sym` $inner_sym^)? custom<SymbolRef>($moduleName) ``
    `(` $inputs `)` `:`
    functional-type($inputs, results) attr-dict
  }];
}

//===----------------------------------------------------------------------===//
// HierPathOp
//===----------------------------------------------------------------------===//

def HW_NamePathAttr
    : ConfinedAttr<TypedArrayAttrBase<HW_InnerRefAttr,
                                      "array of inner references">,
                   [ArrayMinCount<1>]>;

def HW_HierPathOp : HW_HierarchyOp<"hierpath", [Symbol,
    DeclareOpInterfaceMethods<InnerRefUserOpInterface>,
    DeclareOpInterfaceMethods<SymbolUserOpInterface>]> {
  let summary = "a hierarchical path through instances";
  let description = [{
    A path from a module down through instances to a target: every element
    but the last names an `hw.instance` of the module that the element names,
    and that instance instantiates the module of the next element; the last
    element names the target, an inner symbol of its module. Other operations
    refer to the path by its symbol.

    ```mlir
    hw.hierpath @p [@Top::@u0, @Child::@w]
    ```
  }];

  let arguments = (ins SymbolNameAttr:$sym_name, HW_NamePathAttr:$namepath);

  let assemblyFormat = "custom<SymbolName>($sym_name) custom<NamePath>($namepath) attr-dict";
}

#endif // VOREL_HW_HWINSTANCEOPS_TD
