//===- HWAttributes.td - Attributes of the hardware dialect -*- tablegen -*-===//
//
// Inner symbols and references to them, enumeration fields, module
// parameters and output files. Records carry an `HW_` prefix so that dialects
// including this file may define constraints under the plain names.
//
//===----------------------------------------------------------------------===//

#ifndef VOREL_HW_HWATTRIBUTES_TD
#define VOREL_HW_HWATTRIBUTES_TD

include "hw/HWDialect.td"
include "mlir/IR/AttrTypeBase.td"
include "mlir/IR/BuiltinAttributeInterfaces.td"

class HWAttr<string name, string attrMnemonic, list<Trait> traits = []>
    : AttrDef<HWDialect, name, traits> {
  let mnemonic = attrMnemonic;
}

//===----------------------------------------------------------------------===//
// Inner symbols
//===----------------------------------------------------------------------===//

def HW_InnerSymPropertiesAttr : HWAttr<"InnerSymProperties", "innerSymProps"> {
  let summary = "the inner symbol of one field of a value";
  let parameters = (ins "::mlir::StringAttr":$name, "uint64_t":$fieldID,
                        "::mlir::StringAttr":$sym_visibility);
  let hasCustomAssemblyFormat = 1;
  let genVerifyDecl = 1;
  let builders = [
    AttrBuilderWithInferredContext<(ins "::mlir::StringAttr":$name), [{
      return $_get(name.getContext(), name, 0,
                   ::mlir::StringAttr::get(name.getContext(), "public"));
    }]>
  ];
}

def HW_InnerSymAttr : HWAttr<"InnerSym", "innerSym"> {
  let summary = "the inner symbols of a value and of its fields";
  let description = [{
    Written `@x` when it names field 0 publicly, otherwise as a list of
    `<@name,fieldID,visibility>` ordered by field ID. Standing alone it is
    `#hw<innerSym @x>`.
  }];
  let parameters = (ins
    ArrayRefParameter<"::vorel::hw::InnerSymPropertiesAttr">:$props);
  let hasCustomAssemblyFormat = 1;
  let genVerifyDecl = 1;
  let builders = [
    AttrBuilderWithInferredContext<(ins "::mlir::StringAttr":$sym), [{
      ::vorel::hw::InnerSymPropertiesAttr props =
          ::vorel::hw::InnerSymPropertiesAttr::get(sym);
      return $_get(sym.getContext(), ::llvm::ArrayRef(props));
    }]>
  ];
  let extraClassDeclaration = [{
    /// The symbol of field 0, null when it has none.
    ::mlir::StringAttr getSymName() const { return getSymIfExists(0); }
    /// The symbol of a field, null when it has none.
    ::mlir::StringAttr getSymIfExists(uint64_t fieldID) const;
    size_t size() const { return getProps().size(); }
    bool empty() const { return getProps().empty(); }
  }];
}

def HW_InnerRefAttr : HWAttr<"InnerRef", "innerRef"> {
  let summary = "a reference to an inner symbol of a module";
  let description = [{
    `#hw.innerRef<@Mod::@x>`; operations print the stripped `<@Mod::@x>`.
  }];
  let parameters = (ins "::mlir::StringAttr":$module,
                        "::mlir::StringAttr":$name);
  let hasCustomAssemblyFormat = 1;
  let genVerifyDecl = 1;
  let builders = [
    AttrBuilderWithInferredContext<(ins "::mlir::StringAttr":$module,
                                        "::mlir::StringAttr":$name), [{
      return $_get(module.getContext(), module, name);
    }]>
  ];
  let extraClassDeclaration = [{
    /// The module, as a flat symbol reference.
    ::mlir::FlatSymbolRefAttr getModuleRef() const {
      return ::mlir::FlatSymbolRefAttr::get(getModule());
    }
  }];
}

//===----------------------------------------------------------------------===//
// Enumeration fields
//===----------------------------------------------------------------------===//

def HW_EnumFieldAttr : HWAttr<"EnumField", "enum.field"> {
  let summary = "one field of an enumeration type";
  let parameters = (ins "::mlir::StringAttr":$field,
                        "::mlir::TypeAttr":$type);
  let hasCustomAssemblyFormat = 1;
  let genVerifyDecl = 1;
  let builders = [
    AttrBuilderWithInferredContext<(ins "::mlir::Location":$loc,
                                        "::mlir::StringAttr":$field,
                                        "::mlir::Type":$type), [{
      return getChecked([&] { return ::mlir::emitError(loc); },
                        field.getContext(), field,
                        ::mlir::TypeAttr::get(type));
    }]>
  ];
}

//===----------------------------------------------------------------------===//
// Module parameters
//===----------------------------------------------------------------------===//

def HW_ParamDeclAttr : HWAttr<"ParamDecl", "param.decl"> {
  let summary = "the declaration of a module parameter";
  let description = [{
    `#hw.param.decl<"N": i32 = 4>`, the default value being optional.
  }];
  let parameters = (ins "::mlir::StringAttr":$name, "::mlir::Type":$type,
                        OptionalParameter<"::mlir::Attribute">:$value);
  let hasCustomAssemblyFormat = 1;
  let genVerifyDecl = 1;
  let builders = [
    AttrBuilderWithInferredContext<(ins "::mlir::StringAttr":$name,
                                        "::mlir::Type":$type,
                                        CArg<"::mlir::Attribute", "{}">:$value), [{
      return $_get(name.getContext(), name, type, value);
    }]>
  ];
}

def HW_ParamRefAttr : HWAttr<"ParamRef", "param.ref",
                             [TypedAttrInterface]> {
  let summary = "a typed reference to a parameter of the enclosing module";
  let parameters = (ins "::mlir::StringAttr":$name,
                        AttributeSelfTypeParameter<"">:$type);
  let assemblyFormat = "`<` $name `>`";
  let builders = [
    AttrBuilderWithInferredContext<(ins "::mlir::StringAttr":$name,
                                        "::mlir::Type":$type), [{
      return $_get(name.getContext(), name, type);
    }]>
  ];
}

//===----------------------------------------------------------------------===//
// Output files
//===----------------------------------------------------------------------===//

def HW_OutputFileAttr : HWAttr<"OutputFile", "output_file"> {
  let summary = "the file that an operation is written to";
  let parameters = (ins "::mlir::StringAttr":$filename);
  let assemblyFormat = "`<` $filename `>`";
  let builders = [
    AttrBuilderWithInferredContext<(ins "::mlir::StringAttr":$filename), [{
      return $_get(filename.getContext(), filename);
    }]>
  ];
}

#endif // VOREL_HW_HWATTRIBUTES_TD
