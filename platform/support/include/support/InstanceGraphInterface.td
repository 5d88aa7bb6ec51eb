//===- InstanceGraphInterface.td - Module interface --------*- tablegen -*-===//

#ifndef VOREL_SUPPORT_INSTANCEGRAPHINTERFACE_TD
#define VOREL_SUPPORT_INSTANCEGRAPHINTERFACE_TD

include "mlir/IR/OpBase.td"

def ModuleOpInterface : OpInterface<"ModuleOpInterface"> {
  let description = "A module that can be instantiated in the instance graph.";
  let cppNamespace = "::vorel::igraph";
  let methods = [
    InterfaceMethod<"The name of the module.", "::mlir::StringAttr",
      "getModuleNameAttr", (ins), [{}], [{
        return $_op->template getAttrOfType<::mlir::StringAttr>(
            ::mlir::SymbolTable::getSymbolAttrName());
      }]>,
    InterfaceMethod<"The name of the module.", "::llvm::StringRef",
      "getModuleName", (ins), [{}], [{
        auto name = $_op.getModuleNameAttr();
        return name ? name.getValue() : ::llvm::StringRef();
      }]>,
  ];
}

#endif // VOREL_SUPPORT_INSTANCEGRAPHINTERFACE_TD
