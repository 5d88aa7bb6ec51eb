//===- SVStorageOps.td - Declarations, accesses, assignments -*- tablegen -*-===//
//
// Nets and variables, the inout accesses into them, aliases, and the
// continuous and procedural assignments that write them.
//
//===----------------------------------------------------------------------===//

#ifndef VOREL_SV_SVSTORAGEOPS_TD
#define VOREL_SV_SVSTORAGEOPS_TD

include "sv/SVOpBase.td"
include "hw/HWInterfaces.td"
include "mlir/IR/OpAsmInterface.td"
include "mlir/Interfaces/InferTypeOpInterface.td"
include "mlir/Interfaces/SideEffectInterfaces.td"

//===----------------------------------------------------------------------===//
// Traits and constraints of this file
//===----------------------------------------------------------------------===//

// Marks an operation that lies outside the SystemVerilog standard.
def VendorExtension : NativeOpTrait<"VendorExtension"> {
  let cppNamespace = "::vorel::sv";
}

// A type a net or variable may hold: what an assignment may write.
def InOutElementType : Type<CPred<"::vorel::hw::isHWValueType($_self)">,
                            "a valid inout element", "::mlir::Type">;

// An exact inout type whose element is a packed or unpacked array.
def InOutArrayType
    : Type<CPred<"::vorel::sv::hasInOutArrayElement($_self)">,
           "an inout type with array element", "::mlir::Type">;

// An exact inout type whose element is a struct, type aliases seen through.
def InOutStructType
    : Type<CPred<"::vorel::sv::hasInOutStructElement($_self)">,
           "an inout type with struct field", "::mlir::Type">;

// The result type is the one `fn` derives from the input type. The type
// inference derives it the same way but also reports inputs it cannot use.
class InOutElementOfInput<string fn>
    : PredOpTrait<"type should be element of inout type",
        CPred<"::vorel::sv::" # fn # "($input.getType()) == $result.getType()">>;

//===----------------------------------------------------------------------===//
// Declarations
//===----------------------------------------------------------------------===//

// What `sv.wire`, `sv.reg` and `sv.logic` share: a name that doubles as the
// result's name, an optional inner symbol and an inout result.
class SVDeclOp<string mnemonic, list<Trait> traits = []>
    : SVOp<mnemonic, traits # [
        DeclareOpInterfaceMethods<OpAsmOpInterface, ["getAsmResultNames"]>,
        DeclareOpInterfaceMethods<InnerSymbolOpInterface>]> {
  let results = (outs InOutType:$result);
  let skipDefaultBuilders = 1;
  // The empty literal keeps ODS from writing a blank before the implicit
  // name: what the name routine writes starts with its own separator.
  let assemblyFormat = [{
    (`sym` $inner_sym^)? `` custom<ImplicitSSAName>($name) attr-dict `:`
    type($result)
  }];
  let builders = [
    OpBuilder<(ins "::mlir::Type":$elementType,
                   CArg<"::mlir::StringAttr", "{}">:$name,
                   CArg<"::vorel::hw::InnerSymAttr", "{}">:$innerSym)>,
    OpBuilder<(ins "::mlir::Type":$elementType, "::llvm::StringRef":$name),
    [{ build($_builder, $_state, elementType,
             $_builder.getStringAttr(name)); }]>
  ];
}

def WireOp : SVDeclOp<"wire", [NonProceduralOp]> {
  let summary = "Declare a SystemVerilog net";
  let description = [{
    Declares a net holding values of the element type of its inout result.
    The name is also offered as the name of the result; an empty name means
    the net is unnamed. Nets may not be declared in procedural regions.

    ```mlir
    %w = sv.wire sym @w : !hw.inout<i8>
    ```
  }];
  let arguments = (ins OptionalAttr<InnerSymAttr>:$inner_sym, StrAttr:$name);
  let hasCanonicalizeMethod = 1;
}

def RegOp : SVDeclOp<"reg"> {
  let summary = "Declare a SystemVerilog variable";
  let description = [{
    Declares a variable holding values of the element type of its inout
    result, with an optional initial value. When `init` is written, the
    result type must be an inout type itself and the initial value has its
    element type.

    ```mlir
    %r = sv.reg init %c : !hw.inout<i8>
    ```
  }];
  let arguments = (ins OptionalAttr<InnerSymAttr>:$inner_sym, StrAttr:$name,
                       Optional<AnyNonTokenType>:$init);
  // The trailing directive ties the type of `init` to the element type; it
  // prints nothing but the blank in front of it.
  let assemblyFormat = [{
    (`init` $init^)? (`sym` $inner_sym^)? `` custom<ImplicitSSAName>($name)
    attr-dict `:` type($result)
    custom<ImplicitInitType>(ref(type($result)), ref($init), type($init))
  }];
  let builders = [
    OpBuilder<(ins "::mlir::Type":$elementType,
                   CArg<"::mlir::StringAttr", "{}">:$name,
                   CArg<"::vorel::hw::InnerSymAttr", "{}">:$innerSym,
                   CArg<"::mlir::Value", "{}">:$init)>
  ];
  // Keeps to the states that the textual form can express.
  let hasVerifier = 1;
  let hasCanonicalizeMethod = 1;
}

def LogicOp : SVDeclOp<"logic"> {
  let summary = "Declare SystemVerilog storage of the logic kind";
  let description = [{
    Declares storage of the `logic` kind holding values of the element type
    of its inout result; allowed in any region.

    ```mlir
    %l = sv.logic : !hw.inout<i4>
    ```
  }];
  let arguments = (ins OptionalAttr<InnerSymAttr>:$inner_sym, StrAttr:$name);
}

//===----------------------------------------------------------------------===//
// Inout accesses and aliases
//===----------------------------------------------------------------------===//

def ReadInOutOp
    : SVOp<"read_inout", [Pure, DeclareOpInterfaceMethods<InferTypeOpInterface>,
                          InOutElementOfInput<"getInOutElementType">]> {
  let summary = "Read the current value of an inout";
  let description = [{
    Yields the value held by a net or variable, of its element type.

    ```mlir
    %v = sv.read_inout %w : !hw.inout<i8>
    ```
  }];
  let arguments = (ins InOutType:$input);
  let results = (outs HWValueType:$result);
  let assemblyFormat = "$input attr-dict `:` type($input)";
}

def ArrayIndexInOutOp
    : SVOp<"array_index_inout", [Pure,
          DeclareOpInterfaceMethods<InferTypeOpInterface>,
          InOutElementOfInput<"getInOutArrayElementType">]> {
  let summary = "The inout of one element of an inout array";
  let description = [{
    Yields the inout of the element at `index` of an inout packed or
    unpacked array.

    ```mlir
    %e = sv.array_index_inout %mem[%i] : !hw.inout<uarray<4xi8>>, i2
    ```
  }];
  let arguments = (ins InOutArrayType:$input, HWIntegerType:$index);
  let results = (outs InOutType:$result);
  let assemblyFormat = [{
    $input `[` $index `]` attr-dict `:` type($input) `,` type($index)
  }];
}

def IndexedPartSelectInOutOp
    : SVOp<"indexed_part_select_inout", [Pure,
          DeclareOpInterfaceMethods<InferTypeOpInterface,
                                    ["refineReturnTypes"]>]> {
  let summary = "The inout of a range of bits or elements of an inout";
  let description = [{
    Yields the inout of `width` bits of an inout integer, or of `width`
    elements of an inout packed array, starting at `base`; upwards, or
    downwards when `decrement` is set.

    ```mlir
    %s = sv.indexed_part_select_inout %w[%b decrement : 8]
        : !hw.inout<i16>, i4
    ```
  }];
  let arguments = (ins InOutType:$input, HWIntegerType:$base,
                       I32Attr:$width, UnitAttr:$decrement);
  let results = (outs InOutType:$result);
  let assemblyFormat = [{
    $input `[` $base (`decrement` $decrement^)? `:`
    custom<PartSelectWidth>($width) `]` attr-dict `:`
    type($input) `,` type($base)
  }];
  let hasVerifier = 1;
  let hasFolder = 1;
}

def StructFieldInOutOp
    : SVOp<"struct_field_inout", [Pure,
          DeclareOpInterfaceMethods<InferTypeOpInterface,
                                    ["refineReturnTypes"]>]> {
  let summary = "The inout of one field of an inout struct";
  let description = [{
    Yields the inout of the field named `field` of an inout struct.

    ```mlir
    %f = sv.struct_field_inout %s["valid"] : !hw.inout<struct<valid: i1>>
    ```
  }];
  let arguments = (ins InOutStructType:$input, StrAttr:$field);
  let results = (outs InOutType:$result);
  let assemblyFormat = "$input `[` $field `]` attr-dict `:` type($input)";
}

def AliasOp : SVOp<"alias"> {
  let summary = "Declare inouts to be aliases of each other";
  let description = [{
    States that two or more nets denote the same storage.

    ```mlir
    sv.alias %a, %b : !hw.inout<i8>, !hw.inout<i8>
    ```
  }];
  let arguments = (ins Variadic<InOutType>:$aliases);
  let assemblyFormat = "$aliases attr-dict `:` type($aliases)";
  let hasVerifier = 1;
}

//===----------------------------------------------------------------------===//
// Assignments
//===----------------------------------------------------------------------===//

// A statement that writes `src` to `dest`; only the source type is written,
// the destination is the inout of it.
class SVAssignOp<string mnemonic, list<Trait> traits = []>
    : SVOp<mnemonic, traits # [
        TypesMatchWith<"type should be element of inout type", "src", "dest",
            "::vorel::hw::InOutType::get($_self.getContext(), $_self)">]> {
  let arguments = (ins InOutType:$dest, InOutElementType:$src);
  let assemblyFormat = "$dest `,` $src attr-dict `:` type($src)";
}

def AssignOp : SVAssignOp<"assign", [NonProceduralOp]> {
  let summary = "Continuous assignment";
  let description = [{
    Continuously drives `dest` with `src`, outside procedural regions.

    ```mlir
    sv.assign %w, %v : i8
    ```
  }];
}

def BPAssignOp : SVAssignOp<"bpassign", [ProceduralOp]> {
  let summary = "Blocking procedural assignment";
  let description = [{
    Writes `src` to the variable `dest` at once, inside a procedural region;
    nets may not be its destination.

    ```mlir
    sv.bpassign %r, %v : i8
    ```
  }];
  let hasVerifier = 1;
  let hasCanonicalizeMethod = 1;
}

def PAssignOp : SVAssignOp<"passign", [ProceduralOp]> {
  let summary = "Non-blocking procedural assignment";
  let description = [{
    Schedules the write of `src` to the variable `dest`, inside a procedural
    region; nets may not be its destination.

    ```mlir
    sv.passign %r, %v : i8
    ```
  }];
  let hasVerifier = 1;
  let hasCanonicalizeMethod = 1;
}

def ForceOp : SVAssignOp<"force", [ProceduralOp]> {
  let summary = "Force a value onto a destination";
  let description = [{
    Forces `src` onto `dest` until it is released, inside a procedural
    region.

    ```mlir
    sv.force %w, %v : i8
    ```
  }];
}

def DepositOp : SVAssignOp<"nonstandard.deposit", [ProceduralOp,
                                                    VendorExtension]> {
  let summary = "Deposit a value, outside the language standard";
  let description = [{
    Deposits `src` into `dest`, inside a procedural region; a vendor
    extension of SystemVerilog.

    ```mlir
    sv.nonstandard.deposit %w, %v : i8
    ```
  }];
}

def ReleaseOp : SVOp<"release", [ProceduralOp]> {
  let summary = "Release a forced destination";
  let description = [{
    Ends the effect of an earlier `sv.force` on `dest`.

    ```mlir
    sv.release %w : !hw.inout<i8>
    ```
  }];
  let arguments = (ins InOutType:$dest);
  let assemblyFormat = "$dest attr-dict `:` type($dest)";
}

#endif // VOREL_SV_SVSTORAGEOPS_TD
