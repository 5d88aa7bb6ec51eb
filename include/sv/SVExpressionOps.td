//===- SVExpressionOps.td - sv expressions -----------------*- tablegen -*-===//
//
// Value-producing operations: X and Z constants, local parameters, strings,
// part selects, unpacked arrays and system functions.
//
//===----------------------------------------------------------------------===//

#ifndef VOREL_SV_SVEXPRESSIONOPS_TD
#define VOREL_SV_SVEXPRESSIONOPS_TD

include "sv/SVOpBase.td"
include "mlir/IR/OpAsmInterface.td"
include "mlir/Interfaces/InferTypeOpInterface.td"
include "mlir/Interfaces/SideEffectInterfaces.td"

//===----------------------------------------------------------------------===//
// Type constraints of this file
//===----------------------------------------------------------------------===//

// The string type of the hardware dialect, aliases seen through. It is
// buildable, so the generated inference of the string operations gives the
// plain string type.
def HWStringLike
    : Type<CPred<"::vorel::hw::type_isa<::vorel::hw::StringType>($_self)">,
           "a HW string", "::vorel::hw::StringType">,
      BuildableType<"::vorel::hw::StringType::get($_builder.getContext())">;

// An unpacked array of the hardware dialect, aliases seen through.
def UnpackedArrayLike
    : Type<CPred<"::vorel::hw::type_isa<::vorel::hw::UnpackedArrayType>($_self)">,
           "an Unpacked ArrayType",
           "::vorel::hw::TypeAliasOr<::vorel::hw::UnpackedArrayType>">;

// An unpacked array of open size, aliases seen through.
def UnpackedOpenArrayLike
    : Type<CPred<"::vorel::hw::type_isa<::vorel::sv::UnpackedOpenArrayType>($_self)">,
           "an Unpacked Open ArrayType",
           "::vorel::hw::TypeAliasOr<::vorel::sv::UnpackedOpenArrayType>">;

// Any type that holds no inout type anywhere inside it.
def TypeWithoutInOut
    : Type<CPred<"!::vorel::hw::hasHWInOutType($_self)">,
           "a type without inout", "::mlir::Type">;

// The result of a part select: checked as any hardware integer, typed as
// either kind of integer.
def PartSelectResultType
    : Type<HWIntegerType.predicate, HWIntegerType.summary,
           "::vorel::hw::TypeVariant<::mlir::IntegerType, ::vorel::hw::IntType>">;

//===----------------------------------------------------------------------===//
// X and Z constants
//===----------------------------------------------------------------------===//

class ConstantXZOp<string mnemonic>
    : SVOp<mnemonic, [Pure, DeclareOpInterfaceMethods<OpAsmOpInterface,
                                                        ["getAsmResultNames"]>]> {
  let results = (outs HWValueType:$result);
  let assemblyFormat = "attr-dict `:` type($result)";
  let hasVerifier = 1;
}

def ConstantXOp : ConstantXZOp<"constantX"> {
  let summary = "A constant of the given type whose every bit is X";
  let description = [{
    The all-X value of a hardware type whose bit width is at least one.

    ```mlir
    %x_i8 = sv.constantX : i8
    ```
  }];
}

def ConstantZOp : ConstantXZOp<"constantZ"> {
  let summary = "A constant of the given type whose every bit is Z";
  let description = [{
    The all-Z (high impedance) value of a hardware type whose bit width is at
    least one.

    ```mlir
    %z_i4 = sv.constantZ : i4
    ```
  }];
}

//===----------------------------------------------------------------------===//
// Local parameters
//===----------------------------------------------------------------------===//

def LocalParamOp
    : SVOp<"localparam", [Pure, FirstAttrDerivedResultType,
                          DeclareOpInterfaceMethods<OpAsmOpInterface,
                                                    ["getAsmResultNames"]>]> {
  let summary = "A named local parameter";
  let description = [{
    A SystemVerilog `localparam` whose result stands for `value`. The value
    is checked against the parameters of the enclosing `hw.module`. The name
    is carried by the result's SSA name when they agree.

    ```mlir
    %p = sv.localparam {value = 3 : i4} : i4
    ```
  }];
  // `value` comes first: the builders without a result type take the type of
  // the first attribute.
  let arguments = (ins AnyAttr:$value, StrAttr:$name);
  let results = (outs HWValueType:$result);
  let assemblyFormat = [{
    `` custom<ImplicitSSAName>($name) attr-dict `:` type($result)
  }];
  let hasVerifier = 1;
}

//===----------------------------------------------------------------------===//
// Strings
//===----------------------------------------------------------------------===//

def ConstantStrOp
    : SVOp<"constantStr",
           [Pure, DeclareOpInterfaceMethods<InferTypeOpInterface>]> {
  let summary = "A string literal";
  let description = [{
    ```mlir
    %s = sv.constantStr "hello"
    ```
  }];
  let arguments = (ins StrAttr:$str);
  let results = (outs HWStringLike:$result);
  let assemblyFormat = "$str attr-dict";
}

def ConcatStrOp
    : SVOp<"concat_str",
           [Pure, DeclareOpInterfaceMethods<InferTypeOpInterface>]> {
  let summary = "The concatenation of strings";
  let description = [{
    The concatenation of one or more strings, in order. A single input of
    the plain string type is the result itself.

    ```mlir
    %c = sv.concat_str(%a, %b) : !hw.string
    ```
  }];
  let arguments = (ins Variadic<HWStringLike>:$inputs);
  let results = (outs HWStringLike:$result);
  // An input typed as an alias of the string type carries its type, so that
  // the printed form reads back; plain strings are written bare.
  let assemblyFormat = [{
    `(` custom<StringInputs>($inputs, type($inputs)) `)` attr-dict `:`
    type($result)
  }];
  let hasVerifier = 1;
  let hasFolder = 1;
}

def SFormatFOp
    : SVOp<"sformatf",
           [Pure, DeclareOpInterfaceMethods<InferTypeOpInterface>]> {
  let summary = "A string formatted from a format text and values";
  let description = [{
    The string that `$sformatf` makes of the format text and the
    substitution values. The text is not interpreted here.

    ```mlir
    %f = sv.sformatf "v=%d"(%a) : i8
    %g = sv.sformatf "done"
    ```
  }];
  let arguments = (ins StrAttr:$format_string,
                       Variadic<AnyNonTokenType>:$substitutions);
  let results = (outs HWStringLike:$result);
  let assemblyFormat = [{
    $format_string attr-dict (`(` $substitutions^ `)` `:`
    type($substitutions))?
  }];
}

//===----------------------------------------------------------------------===//
// Part selects and unpacked arrays
//===----------------------------------------------------------------------===//

def IndexedPartSelectOp
    : SVOp<"indexed_part_select",
           [Pure, DeclareOpInterfaceMethods<InferTypeOpInterface>]> {
  let summary = "An indexed part-select of an integer";
  let description = [{
    `width` bits of `input`, taken from the dynamic index `base` upwards, or
    downwards when `decrement` is set. The result is an integer of `width`
    bits.

    ```mlir
    %r = sv.indexed_part_select %a[%i : 4] : i16, i4
    %d = sv.indexed_part_select %a[%i decrement : 4] : i16, i4
    ```
  }];
  let arguments = (ins HWIntegerType:$input, HWIntegerType:$base,
                       I32Attr:$width, UnitAttr:$decrement);
  let results = (outs PartSelectResultType:$result);
  let assemblyFormat = [{
    $input `[` $base (`decrement` $decrement^)? `:`
    custom<PartSelectWidth>($width) `]` attr-dict `:`
    type($input) `,` type($base)
  }];
  // The builders are the usual ones, written out so that those that infer
  // the result type do not end the process for a width that no integer type
  // has: they build an operation that fails verification instead.
  let skipDefaultBuilders = 1;
  let builders = [
    OpBuilder<(ins "::mlir::Type":$result, "::mlir::Value":$input,
                   "::mlir::Value":$base, "::mlir::IntegerAttr":$width,
                   CArg<"::mlir::UnitAttr", "{}">:$decrement)>,
    OpBuilder<(ins "::mlir::Value":$input, "::mlir::Value":$base,
                   "::mlir::IntegerAttr":$width,
                   CArg<"::mlir::UnitAttr", "{}">:$decrement)>,
    OpBuilder<(ins "::mlir::TypeRange":$resultTypes, "::mlir::Value":$input,
                   "::mlir::Value":$base, "::mlir::IntegerAttr":$width,
                   CArg<"::mlir::UnitAttr", "{}">:$decrement)>,
    OpBuilder<(ins "::mlir::Type":$result, "::mlir::Value":$input,
                   "::mlir::Value":$base, "uint32_t":$width,
                   CArg<"bool", "false">:$decrement)>,
    OpBuilder<(ins "::mlir::Value":$input, "::mlir::Value":$base,
                   "uint32_t":$width, CArg<"bool", "false">:$decrement)>,
    OpBuilder<(ins "::mlir::TypeRange":$resultTypes, "::mlir::Value":$input,
                   "::mlir::Value":$base, "uint32_t":$width,
                   CArg<"bool", "false">:$decrement)>,
    OpBuilder<(ins "::mlir::TypeRange":$resultTypes,
                   "::mlir::ValueRange":$operands,
                   CArg<"::llvm::ArrayRef<::mlir::NamedAttribute>",
                        "{}">:$attributes)>,
    OpBuilder<(ins "::mlir::ValueRange":$operands,
                   CArg<"::llvm::ArrayRef<::mlir::NamedAttribute>",
                        "{}">:$attributes)>,
    OpBuilder<(ins "::mlir::TypeRange":$resultTypes,
                   "::mlir::ValueRange":$operands,
                   "const Properties &":$properties,
                   CArg<"::llvm::ArrayRef<::mlir::NamedAttribute>",
                        "{}">:$discardableAttributes)>,
    OpBuilder<(ins "::mlir::ValueRange":$operands,
                   "const Properties &":$properties,
                   CArg<"::llvm::ArrayRef<::mlir::NamedAttribute>",
                        "{}">:$discardableAttributes)>,
  ];
  let hasVerifier = 1;
}

def UnpackedArrayCreateOp
    : SVOp<"unpacked_array_create", [Pure, SameTypeOperands]> {
  let summary = "An unpacked array made of values";
  let description = [{
    The unpacked array whose elements are `inputs`, which all have one type.

    ```mlir
    %u = sv.unpacked_array_create %a, %b : (i8, i8) -> !hw.uarray<2xi8>
    ```
  }];
  let arguments = (ins Variadic<TypeWithoutInOut>:$inputs);
  let results = (outs UnpackedArrayLike:$result);
  let assemblyFormat = "$inputs attr-dict `:` functional-type($inputs, $result)";
}

def UnpackedOpenArrayCastOp : SVOp<"unpacked_open_array_cast"> {
  let summary = "An unpacked array seen as one of open size";
  let description = [{
    ```mlir
    %o = sv.unpacked_open_array_cast %u
        : (!hw.uarray<2xi8>) -> !sv.open_uarray<i8>
    ```
  }];
  let arguments = (ins UnpackedArrayLike:$input);
  let results = (outs UnpackedOpenArrayLike:$result);
  let assemblyFormat = "$input attr-dict `:` functional-type($input, $result)";
}

//===----------------------------------------------------------------------===//
// System functions and time values
//===----------------------------------------------------------------------===//

def SystemFunctionOp : SVOp<"system"> {
  let summary = "A call of a system function";
  let description = [{
    A call of the system function `fnName` (without its `$`) with `args`.
    The name is not interpreted here.

    ```mlir
    %r = sv.system "clog2"(%a) : (i8) -> i32
    ```
  }];
  let arguments = (ins StrAttr:$fnName, Variadic<AnyNonTokenType>:$args);
  let results = (outs AnyNonTokenType:$result);
  let assemblyFormat = [{
    $fnName `(` $args `)` attr-dict `:` functional-type($args, $result)
  }];
}

def TimeOp : SVOp<"system.time",
                    [DeclareOpInterfaceMethods<InferTypeOpInterface>]> {
  let summary = "The current simulation time, as `$time` gives it";
  let description = [{
    ```mlir
    %t = sv.system.time : i64
    ```
  }];
  let results = (outs I64:$result);
  let assemblyFormat = "attr-dict `:` type($result)";
}

def STimeOp : SVOp<"system.stime",
                     [DeclareOpInterfaceMethods<InferTypeOpInterface>]> {
  let summary = "The simulation time, as `$stime` gives it";
  let description = [{
    ```mlir
    %s = sv.system.stime : i32
    ```
  }];
  let results = (outs I32:$result);
  let assemblyFormat = "attr-dict `:` type($result)";
}

def SampledOp
    : SVOp<"system.sampled", [Pure, SameOperandsAndResultType,
                              InferTypeOpInterface]> {
  let summary = "The sampled value of an expression, as `$sampled` gives it";
  let description = [{
    ```mlir
    %s = sv.system.sampled %x : i1
    ```
  }];
  let arguments = (ins AnyNonTokenType:$expression);
  let results = (outs AnyNonTokenType:$result);
  let assemblyFormat = "$expression attr-dict `:` type($expression)";
}

#endif // VOREL_SV_SVEXPRESSIONOPS_TD
