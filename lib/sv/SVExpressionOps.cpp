//===- SVExpressionOps.cpp - sv expressions -------------------------------===//
//
// Verifiers, result-type inference, result names and folding of the
// value-producing operations: X and Z constants, local parameters, strings,
// part selects, unpacked arrays and system functions.
//
//===----------------------------------------------------------------------===//

#include "sv/SVOps.h"

#include "SVParseUtils.h"

using namespace mlir;
using namespace vorel;
using namespace vorel::sv;

//===----------------------------------------------------------------------===//
// X and Z constants
//===----------------------------------------------------------------------===//

/// Constants of a type without bits have no X or Z value to stand for.
static LogicalResult verifyConstantXZ(Operation *op, Type type) {
  if (hw::getBitWidth(type) <= 0)
    return op->emitError("unsupported type");
  return success();
}

/// Names the result `<prefix><width>`, as in `%x_i8`.
static void setConstantXZName(OpAsmSetValueNameFn setNameFn, Value result,
                              StringRef prefix) {
  setNameFn(result, (prefix + Twine(hw::getBitWidth(result.getType()))).str());
}

LogicalResult ConstantXOp::verify() {
  return verifyConstantXZ(*this, getType());
}

void ConstantXOp::getAsmResultNames(OpAsmSetValueNameFn setNameFn) {
  setConstantXZName(setNameFn, getResult(), "x_i");
}

LogicalResult ConstantZOp::verify() {
  return verifyConstantXZ(*this, getType());
}

void ConstantZOp::getAsmResultNames(OpAsmSetValueNameFn setNameFn) {
  setConstantXZName(setNameFn, getResult(), "z_i");
}

//===----------------------------------------------------------------------===//
// Local parameters
//===----------------------------------------------------------------------===//

LogicalResult LocalParamOp::verify() {
  // The value may name parameters of the enclosing module, however deeply
  // the operation is nested inside it.
  Operation *module = (*this)->getParentOfType<hw::HWModuleOp>();
  return hw::checkParameterInContext(getValue(), module, *this,
                                     /*disallowParamRefs=*/false);
}

void LocalParamOp::getAsmResultNames(OpAsmSetValueNameFn setNameFn) {
  // An operation that failed verification may lack its name and still be
  // printed.
  auto name = dyn_cast_or_null<StringAttr>(getProperties().name);
  if (name && !name.getValue().empty())
    setNameFn(getResult(), name.getValue());
}

//===----------------------------------------------------------------------===//
// Strings
//===----------------------------------------------------------------------===//

/// Reads the inputs of `sv.concat_str`: operands separated by commas, each
/// followed by `: type` when its type is not the plain string type.
static ParseResult
parseStringInputs(OpAsmParser &parser,
                  SmallVectorImpl<OpAsmParser::UnresolvedOperand> &inputs,
                  SmallVectorImpl<Type> &types) {
  OpAsmParser::UnresolvedOperand input;
  OptionalParseResult first = parser.parseOptionalOperand(input);
  if (!first.has_value())
    return success();
  if (failed(*first))
    return failure();
  while (true) {
    inputs.push_back(input);
    Type type = hw::StringType::get(parser.getContext());
    if (succeeded(parser.parseOptionalColon()) && parser.parseType(type))
      return failure();
    types.push_back(type);
    if (failed(parser.parseOptionalComma()))
      return success();
    if (parser.parseOperand(input))
      return failure();
  }
}

/// Writes what `parseStringInputs` reads.
static void printStringInputs(OpAsmPrinter &printer, Operation *,
                              OperandRange inputs, TypeRange types) {
  llvm::interleaveComma(llvm::zip(inputs, types), printer, [&](auto input) {
    auto [value, type] = input;
    printer << value;
    if (!isa<hw::StringType>(type))
      printer << " : " << type;
  });
}

LogicalResult ConcatStrOp::verify() {
  if (getInputs().empty())
    return emitError("sv.concat_str requires at least one operand");
  return success();
}

OpFoldResult ConcatStrOp::fold(FoldAdaptor) {
  // A lone input typed as an alias of the string type cannot replace the
  // result, whose type is the plain string type.
  if (getInputs().size() == 1 &&
      getInputs().front().getType() == getResult().getType())
    return getInputs().front();
  return {};
}

//===----------------------------------------------------------------------===//
// Part selects
//===----------------------------------------------------------------------===//

/// The number of bits a part select takes: the low 32 bits of `width` read
/// as an unsigned number, whatever the attribute's integer type.
static uint32_t readSliceWidth(IntegerAttr width) {
  return static_cast<uint32_t>(width.getValue().zextOrTrunc(32).getZExtValue());
}

/// The integer type of a part select `width` bits wide. Fails, with a
/// diagnostic at `loc` when one is given, when `width` is missing or wider
/// than any integer type.
static FailureOr<IntegerType>
inferPartSelectType(MLIRContext *context, std::optional<Location> loc,
                    IntegerAttr width) {
  if (!width)
    return failure();
  uint32_t bits = readSliceWidth(width);
  if (bits > IntegerType::kMaxWidth) {
    (void)emitOptionalError(loc, "part select width ", bits,
                            " exceeds the largest integer width ",
                            IntegerType::kMaxWidth);
    return failure();
  }
  return IntegerType::get(context, bits);
}

LogicalResult IndexedPartSelectOp::inferReturnTypes(
    MLIRContext *context, std::optional<Location> loc, ValueRange,
    DictionaryAttr, OpaqueProperties properties, RegionRange,
    SmallVectorImpl<Type> &results) {
  auto *props = properties.as<Properties *>();
  if (!props)
    return failure();
  FailureOr<IntegerType> type = inferPartSelectType(context, loc, props->width);
  if (failed(type))
    return failure();
  results.push_back(*type);
  return success();
}

/// Gives `state` the inferred result type. A missing width ends the process,
/// as a failed inference does in every builder; a width that no integer type
/// has gets the widest integer type instead, so that the operation is built
/// and its verifier reports the width.
static void addInferredPartSelectType(OpBuilder &builder,
                                      OperationState &state,
                                      bool operandsAsList) {
  auto &props = state.getOrAddProperties<IndexedPartSelectOp::Properties>();
  if (!props.width) {
    if (operandsAsList)
      llvm::report_fatal_error("Failed to infer result type(s).");
    mlir::detail::reportFatalInferReturnTypesError(state);
  }
  FailureOr<IntegerType> type =
      inferPartSelectType(builder.getContext(), std::nullopt, props.width);
  state.addTypes(succeeded(type)
                     ? *type
                     : builder.getIntegerType(IntegerType::kMaxWidth));
}

/// Adds the operands and properties that every builder from separate
/// arguments sets.
static void addPartSelectArgs(OperationState &state, Value input, Value base,
                              IntegerAttr width, UnitAttr decrement) {
  state.addOperands({input, base});
  auto &props = state.getOrAddProperties<IndexedPartSelectOp::Properties>();
  props.width = width;
  props.decrement = decrement;
}

/// The unit attribute for a true `decrement`, none for a false one.
static UnitAttr makeDecrementAttr(OpBuilder &builder, bool decrement) {
  return decrement ? builder.getUnitAttr() : UnitAttr();
}

/// Converts a non-empty list of named attributes into the properties. The
/// conversion reports what it rejects at the operation's location before
/// the process ends, since a builder has no way to return the failure.
static void convertPartSelectAttrs(OperationState &state,
                                   ArrayRef<NamedAttribute> attributes) {
  if (attributes.empty())
    return;
  OpaqueProperties properties =
      &state.getOrAddProperties<IndexedPartSelectOp::Properties>();
  auto emitError = [&] { return mlir::emitError(state.location); };
  if (failed(state.name.getRegisteredInfo()->setOpPropertiesFromAttribute(
          state.name, properties,
          state.attributes.getDictionary(state.getContext()), emitError)))
    llvm::report_fatal_error("Property conversion failed.");
}

void IndexedPartSelectOp::build(OpBuilder &builder, OperationState &state,
                                Type result, Value input, Value base,
                                IntegerAttr width, UnitAttr decrement) {
  addPartSelectArgs(state, input, base, width, decrement);
  state.addTypes(result);
}

void IndexedPartSelectOp::build(OpBuilder &builder, OperationState &state,
                                Value input, Value base, IntegerAttr width,
                                UnitAttr decrement) {
  addPartSelectArgs(state, input, base, width, decrement);
  addInferredPartSelectType(builder, state, /*operandsAsList=*/false);
}

void IndexedPartSelectOp::build(OpBuilder &builder, OperationState &state,
                                TypeRange resultTypes, Value input, Value base,
                                IntegerAttr width, UnitAttr decrement) {
  assert(resultTypes.size() == 1u && "mismatched number of results");
  addPartSelectArgs(state, input, base, width, decrement);
  state.addTypes(resultTypes);
}

void IndexedPartSelectOp::build(OpBuilder &builder, OperationState &state,
                                Type result, Value input, Value base,
                                uint32_t width, bool decrement) {
  build(builder, state, result, input, base, builder.getI32IntegerAttr(width),
        makeDecrementAttr(builder, decrement));
}

void IndexedPartSelectOp::build(OpBuilder &builder, OperationState &state,
                                Value input, Value base, uint32_t width,
                                bool decrement) {
  build(builder, state, input, base, builder.getI32IntegerAttr(width),
        makeDecrementAttr(builder, decrement));
}

void IndexedPartSelectOp::build(OpBuilder &builder, OperationState &state,
                                TypeRange resultTypes, Value input, Value base,
                                uint32_t width, bool decrement) {
  build(builder, state, resultTypes, input, base,
        builder.getI32IntegerAttr(width), makeDecrementAttr(builder, decrement));
}

void IndexedPartSelectOp::build(OpBuilder &builder, OperationState &state,
                                TypeRange resultTypes, ValueRange operands,
                                ArrayRef<NamedAttribute> attributes) {
  assert(operands.size() == 2u && "mismatched number of parameters");
  assert(resultTypes.size() == 1u && "mismatched number of return types");
  state.addOperands(operands);
  state.addAttributes(attributes);
  state.addTypes(resultTypes);
  convertPartSelectAttrs(state, attributes);
}

void IndexedPartSelectOp::build(OpBuilder &builder, OperationState &state,
                                ValueRange operands,
                                ArrayRef<NamedAttribute> attributes) {
  assert(operands.size() == 2u && "mismatched number of parameters");
  state.addOperands(operands);
  state.addAttributes(attributes);
  convertPartSelectAttrs(state, attributes);
  addInferredPartSelectType(builder, state, /*operandsAsList=*/true);
}

void IndexedPartSelectOp::build(OpBuilder &builder, OperationState &state,
                                TypeRange resultTypes, ValueRange operands,
                                const Properties &properties,
                                ArrayRef<NamedAttribute> discardableAttributes) {
  assert(operands.size() == 2u && "mismatched number of parameters");
  assert(resultTypes.size() == 1u && "mismatched number of return types");
  state.addOperands(operands);
  state.useProperties(const_cast<Properties &>(properties));
  state.addAttributes(discardableAttributes);
  state.addTypes(resultTypes);
}

void IndexedPartSelectOp::build(OpBuilder &builder, OperationState &state,
                                ValueRange operands,
                                const Properties &properties,
                                ArrayRef<NamedAttribute> discardableAttributes) {
  assert(operands.size() == 2u && "mismatched number of parameters");
  state.addOperands(operands);
  state.useProperties(const_cast<Properties &>(properties));
  state.addAttributes(discardableAttributes);
  addInferredPartSelectType(builder, state, /*operandsAsList=*/true);
}

LogicalResult IndexedPartSelectOp::verify() {
  uint32_t sliceWidth = readSliceWidth(getWidthAttr());
  // Widths the types do not fix (a parametric `!hw.int`) are not compared.
  int64_t inputWidth = hw::getBitWidth(getInput().getType());
  if (inputWidth >= 0 && static_cast<uint64_t>(inputWidth) < sliceWidth)
    return emitError("slice width should not be greater than input width");
  int64_t resultWidth = hw::getBitWidth(getResult().getType());
  if (resultWidth >= 0 && static_cast<uint64_t>(resultWidth) != sliceWidth)
    return emitError("result width must be equal to slice width");
  return success();
}

//===----------------------------------------------------------------------===//
// Registration
//===----------------------------------------------------------------------===//

#define GET_OP_CLASSES
#include "sv/SVExpressionOps.cpp.inc"

void SVDialect::registerExpressionOps() {
  addOperations<
#define GET_OP_LIST
#include "sv/SVExpressionOps.cpp.inc"
      >();
}
