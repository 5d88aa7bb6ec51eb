//===- HWTypes.td - Types of the hardware dialect -----------*- tablegen -*-===//
//
// The value, aggregate, alias, module and token types of the hardware
// dialect. Records carry an `HW_` prefix so that dialects including this file
// may define constraints of their own under the plain names.
//
//===----------------------------------------------------------------------===//

#ifndef VOREL_HW_HWTYPES_TD
#define VOREL_HW_HWTYPES_TD

include "hw/HWDialect.td"
include "mlir/IR/AttrTypeBase.td"
include "mlir/IR/BuiltinTypeInterfaces.td"

class HWType<string name, string typeMnemonic, list<Trait> traits = []>
    : TypeDef<HWDialect, name, traits> {
  let mnemonic = typeMnemonic;
}

//===----------------------------------------------------------------------===//
// InOutType
//===----------------------------------------------------------------------===//

def HW_InOutType : HWType<"InOut", "inout"> {
  let summary = "a net or variable that can be read and assigned";
  let parameters = (ins "::mlir::Type":$elementType);
  let assemblyFormat = "`<` $elementType `>`";
  let builders = [
    TypeBuilderWithInferredContext<(ins "::mlir::Type":$elementType), [{
      return $_get(elementType.getContext(), elementType);
    }]>
  ];
}

//===----------------------------------------------------------------------===//
// ArrayType, UnpackedArrayType
//===----------------------------------------------------------------------===//

class HWArrayLikeType<string name, string typeMnemonic, string what>
    : HWType<name, typeMnemonic> {
  let summary = what # " array of a fixed number of elements";
  let parameters = (ins "::mlir::Type":$elementType,
                        "uint64_t":$numElements);
  let hasCustomAssemblyFormat = 1;
  let builders = [
    TypeBuilderWithInferredContext<(ins "::mlir::Type":$elementType,
                                        "uint64_t":$numElements), [{
      return $_get(elementType.getContext(), elementType, numElements);
    }]>
  ];
}

def HW_ArrayType : HWArrayLikeType<"Array", "array", "a packed">;
def HW_UnpackedArrayType
    : HWArrayLikeType<"UnpackedArray", "uarray", "an unpacked">;

//===----------------------------------------------------------------------===//
// StructType
//===----------------------------------------------------------------------===//

def HW_StructType : HWType<"Struct", "struct"> {
  let summary = "a packed structure of named fields";
  let parameters = (ins
    ArrayRefParameter<"::vorel::hw::StructType::FieldInfo", "fields">:$elements);
  let hasCustomAssemblyFormat = 1;
  let genVerifyDecl = 1;
  // The storage also indexes the fields by name.
  let genStorageClass = 0;
  let extraClassDeclaration = [{
    struct FieldInfo {
      ::mlir::StringAttr name;
      ::mlir::Type type;
      bool operator==(const FieldInfo &other) const {
        return name == other.name && type == other.type;
      }
    };
    /// The type of the field called `name`, null when there is none.
    ::mlir::Type getFieldType(::llvm::StringRef name) const;
    /// The index of the field called `name`, none when there is none.
    std::optional<unsigned> getFieldIndex(::llvm::StringRef name) const;
  }];
}

//===----------------------------------------------------------------------===//
// TypeAliasType
//===----------------------------------------------------------------------===//

def HW_TypeAliasType : HWType<"TypeAlias", "alias"> {
  let summary = "a named alias of another type";
  let parameters = (ins "::mlir::StringAttr":$name,
                        "::mlir::Type":$innerType);
  let assemblyFormat = "`<` $name `,` $innerType `>`";
  let extraClassDeclaration = [{
    /// The aliased type with every alias resolved, also inside aggregates.
    ::mlir::Type getCanonicalType() const;
  }];
}

//===----------------------------------------------------------------------===//
// StringType, TokenType
//===----------------------------------------------------------------------===//

def HW_StringType : HWType<"String", "string"> {
  let summary = "a SystemVerilog string";
}

def HW_TokenType : HWType<"Token", "token"> {
  let summary = "a value that carries control only, never data";
}

//===----------------------------------------------------------------------===//
// EnumType
//===----------------------------------------------------------------------===//

def HW_EnumType : HWType<"Enum", "enum"> {
  let summary = "an enumeration of named fields";
  let parameters = (ins "::mlir::ArrayAttr":$fields);
  let hasCustomAssemblyFormat = 1;
  let genVerifyDecl = 1;
  // The storage also keeps the field names sorted, for `contains`.
  let genStorageClass = 0;
  let extraClassDeclaration = [{
    /// True when a field is called `name`.
    bool contains(::llvm::StringRef name) const;
    /// The number of bits needed to number every field.
    unsigned getBitWidth() const;
  }];
}

//===----------------------------------------------------------------------===//
// IntType
//===----------------------------------------------------------------------===//

def HW_IntType : HWType<"Int", "int"> {
  let summary = "an integer whose width is given by an attribute";
  let description = [{
    The width is a typed attribute: an integer, or a reference to a module
    parameter (`!hw.int<#hw.param.ref<"W"> : i32>`).
  }];
  let parameters = (ins "::mlir::TypedAttr":$width);
  let hasCustomAssemblyFormat = 1;
  let genVerifyDecl = 1;
}

//===----------------------------------------------------------------------===//
// ModuleType
//===----------------------------------------------------------------------===//

def HW_ModuleType : HWType<"Module", "modty"> {
  let summary = "the ordered ports of a module";
  let description = [{
    Each port has a name, a type and a direction:
    `!hw.modty<in a : i1, out b : i8, inout c : i4>`. Ports are numbered in
    order (the port index); outputs also by their position among the outputs
    (the output index), the other ports by their position among the
    non-outputs (the input index). The index maps are built once, with the
    type.
  }];
  let parameters = (ins ArrayRefParameter<"::vorel::hw::ModulePort">:$ports);
  let hasCustomAssemblyFormat = 1;
  let genStorageClass = 0;
  let extraClassDeclaration = [{
    size_t getNumPorts() const { return getPorts().size(); }
    size_t getNumInputs() const;
    size_t getNumOutputs() const;
    bool isOutput(size_t portId) const;

    size_t getInputIdForPortId(size_t portId) const;
    size_t getOutputIdForPortId(size_t portId) const;
    size_t getPortIdForInputId(size_t inputId) const;
    size_t getPortIdForOutputId(size_t outputId) const;

    /// The type a port's value has in a body: `!hw.inout` for inout ports.
    ::mlir::Type getPortType(size_t portId) const;
    ::mlir::Type getInputType(size_t inputId) const;
    ::mlir::Type getOutputType(size_t outputId) const;
    ::llvm::SmallVector<::mlir::Type> getInputTypes() const;
    ::llvm::SmallVector<::mlir::Type> getOutputTypes() const;

    ::mlir::StringAttr getInputNameAttr(size_t inputId) const;
    ::mlir::StringAttr getOutputNameAttr(size_t outputId) const;
    /// The non-output ports' names, in input order.
    ::llvm::SmallVector<::mlir::Attribute> getInputNames() const;
    /// The output ports' names, in output order.
    ::llvm::SmallVector<::mlir::Attribute> getOutputNames() const;

    /// From the non-output port types to the output port types.
    ::mlir::FunctionType getFuncType() const;
  }];
}

#endif // VOREL_HW_HWTYPES_TD
