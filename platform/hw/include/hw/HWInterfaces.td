//===- HWInterfaces.td - Interfaces of the hardware dialect -*- tablegen -*-===//
//
// Inner symbols, and the interfaces of operations that look like modules:
// ports (`PortList`), the module type and per-port data (`HWModuleLike`),
// and the marker of modules that are written out (`HWEmittableModuleLike`).
//
//===----------------------------------------------------------------------===//

#ifndef VOREL_HW_HWINTERFACES_TD
#define VOREL_HW_HWINTERFACES_TD

include "mlir/IR/OpBase.td"

//===----------------------------------------------------------------------===//
// InnerSymbolOpInterface
//===----------------------------------------------------------------------===//

def InnerSymbolOpInterface : OpInterface<"InnerSymbolOpInterface"> {
  let description = [{
    An operation that may define inner symbols, held by its "inner_sym"
    attribute, for itself or for fields of one of its results. Operations
    supply `getTargetResultIndex`; the rest defaults over the attribute.
    Symbols of fields other than 0 are supported exactly when there is a
    target result. An inner reference pairs the symbol with the name of the
    nearest enclosing operation that carries the `InnerSymbolTable` trait;
    it is null without a symbol of field 0, without such an ancestor, or
    when that ancestor has no symbol name.
  }];
  let cppNamespace = "::vorel::hw";
  let methods = [
    InterfaceMethod<"The inner symbol of field 0, null when there is none.",
      "::mlir::StringAttr", "getInnerNameAttr", (ins), [{}], [{
        if (auto sym = this->getInnerSymAttr())
          return sym.getSymName();
        return {};
      }]>,
    InterfaceMethod<"The inner symbol of field 0, none when there is none.",
      "std::optional<::llvm::StringRef>", "getInnerName", (ins), [{}], [{
        if (auto name = this->getInnerNameAttr())
          return name.getValue();
        return std::nullopt;
      }]>,
    InterfaceMethod<"Sets field 0's inner symbol, dropping any other.",
      "void", "setInnerSymbol", (ins "::mlir::StringAttr":$name), [{}], [{
        this->setInnerSymbolAttr(::vorel::hw::InnerSymAttr::get(name));
      }]>,
    InterfaceMethod<"Sets the inner symbols; a null attribute, or one "
                    "without entries, removes them.",
      "void", "setInnerSymbolAttr", (ins "::vorel::hw::InnerSymAttr":$sym),
      [{}], [{
        // An attribute without entries would print as `sym []`.
        if (sym && !sym.empty())
          $_op->setAttr("inner_sym", sym);
        else
          $_op->removeAttr("inner_sym");
      }]>,
    InterfaceMethod<"The reference to field 0's inner symbol from the "
                    "nearest enclosing inner symbol table; null without a "
                    "symbol, without such a table, or when the table has no "
                    "symbol name.",
      "::vorel::hw::InnerRefAttr", "getInnerRef", (ins), [{}], [{
        auto name = this->getInnerNameAttr();
        ::mlir::Operation *table =
            ::vorel::hw::getParentInnerSymbolTable($_op.getOperation());
        if (!name || !table)
          return {};
        auto tableName = table->getAttrOfType<::mlir::StringAttr>(
            ::mlir::SymbolTable::getSymbolAttrName());
        if (!tableName)
          return {};
        return ::vorel::hw::InnerRefAttr::get(tableName, name);
      }]>,
    InterfaceMethod<"The inner symbols, null when there are none.",
      "::vorel::hw::InnerSymAttr", "getInnerSymAttr", (ins), [{}], [{
        return $_op->template getAttrOfType<::vorel::hw::InnerSymAttr>(
            "inner_sym");
      }]>,
    InterfaceMethod<"The index of the result whose fields the symbols name, "
                    "none when they name the operation itself.",
      "std::optional<size_t>", "getTargetResultIndex", (ins)>,
    InterfaceMethod<"True when the symbols may name fields of the target "
                    "result, not only the operation.",
      "bool", "supportsPerFieldSymbols", (ins), [{}], [{
        return $_op.getTargetResultIndex().has_value();
      }]>,
    InterfaceMethod<"The result whose fields the symbols name, or null.",
      "::mlir::OpResult", "getTargetResult", (ins), [{}], [{
        auto index = $_op.getTargetResultIndex();
        if (!index)
          return {};
        return $_op->getResult(*index);
      }]>,
  ];
  let extraSharedClassDeclaration = [{
    /// The name of the attribute holding the symbols.
    static ::llvm::StringRef getInnerSymAttrName() { return "inner_sym"; }
  }];
  let verify = [{ return ::vorel::hw::verifyInnerSymOp($_op); }];
}

//===----------------------------------------------------------------------===//
// PortList
//===----------------------------------------------------------------------===//

def PortList : OpInterface<"PortList"> {
  let description = "An operation with ports, listed in port order.";
  let cppNamespace = "::vorel::hw";
  let methods = [
    InterfaceMethod<"All ports, in port order.",
      "::llvm::SmallVector<::vorel::hw::PortInfo>", "getPortList">,
    InterfaceMethod<"The port at a port index.",
      "::vorel::hw::PortInfo", "getPort", (ins "size_t":$portId)>,
    InterfaceMethod<"The port index of an input index.",
      "size_t", "getPortIdForInputId", (ins "size_t":$inputId)>,
    InterfaceMethod<"The port index of an output index.",
      "size_t", "getPortIdForOutputId", (ins "size_t":$outputId)>,
    InterfaceMethod<"The number of ports.", "size_t", "getNumPorts">,
    InterfaceMethod<"The number of non-output ports.",
      "size_t", "getNumInputPorts">,
    InterfaceMethod<"The number of output ports.",
      "size_t", "getNumOutputPorts">,
  ];
}

//===----------------------------------------------------------------------===//
// HWModuleLike
//===----------------------------------------------------------------------===//

def HWModuleLike : OpInterface<"HWModuleLike"> {
  let description = [{
    A module: a module type, and one attribute dictionary and one location
    per port.
  }];
  let cppNamespace = "::vorel::hw";
  let methods = [
    InterfaceMethod<"The module type.",
      "::vorel::hw::ModuleType", "getHWModuleType">,
    InterfaceMethod<"The attribute dictionaries of the ports, as stored.",
      "::llvm::SmallVector<::mlir::Attribute>", "getAllPortAttrs">,
    InterfaceMethod<"Replaces the attribute dictionaries of the ports.",
      "void", "setAllPortAttrs",
      (ins "::llvm::ArrayRef<::mlir::Attribute>":$attrs)>,
    InterfaceMethod<"Removes the attribute dictionaries of the ports.",
      "void", "removeAllPortAttrs">,
    InterfaceMethod<"The locations of the ports.",
      "::llvm::SmallVector<::mlir::Location>", "getAllPortLocs">,
    InterfaceMethod<"Replaces the locations of the ports.",
      "void", "setAllPortLocsAttrs",
      (ins "::llvm::ArrayRef<::mlir::Attribute>":$locs)>,
    InterfaceMethod<"Replaces the module type.",
      "void", "setHWModuleType", (ins "::vorel::hw::ModuleType":$type)>,
    InterfaceMethod<"Renames the ports, one string attribute per port.",
      "void", "setAllPortNames",
      (ins "::llvm::ArrayRef<::mlir::Attribute>":$names)>,
  ];
}

//===----------------------------------------------------------------------===//
// HWEmittableModuleLike
//===----------------------------------------------------------------------===//

def HWEmittableModuleLike : OpInterface<"HWEmittableModuleLike"> {
  let description = "A module that is written out; no methods.";
  let cppNamespace = "::vorel::hw";
}

#endif // VOREL_HW_HWINTERFACES_TD
