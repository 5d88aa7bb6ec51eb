//===- SVStorageOps.cpp - Declarations, accesses, assignments ---------------===//
//
// Nets and variables, the inout accesses into them, aliases and the
// assignments, with the canonicalizations that merge slice assignments and
// eliminate wires and registers.
//
//===----------------------------------------------------------------------===//

#include "sv/SVOps.h"

#include "SVParseUtils.h"
#include "mlir/IR/Diagnostics.h"

using namespace mlir;
using namespace vorel;
using namespace vorel::sv;

//===----------------------------------------------------------------------===//
// Type helpers used by the operation constraints
//===----------------------------------------------------------------------===//

namespace vorel::sv {
/// The inout of the array element of an exact inout array, or null.
static Type getInOutArrayElementType(Type type) {
  Type element = getAnyHWArrayElementType(getInOutElementType(type));
  return element ? hw::InOutType::get(element) : Type();
}

/// True for an exact inout type whose element is a packed or unpacked array.
static bool hasInOutArrayElement(Type type) {
  return static_cast<bool>(getAnyHWArrayElementType(getInOutElementType(type)));
}

/// True for an exact inout type whose element is a struct, through aliases.
static bool hasInOutStructElement(Type type) {
  Type element = getInOutElementType(type);
  return element && hw::type_isa<hw::StructType>(element);
}
} // namespace vorel::sv

//===----------------------------------------------------------------------===//
// Declarations
//===----------------------------------------------------------------------===//

/// Offers a declaration's non-empty name as the name of its result.
static void setDeclResultName(Operation *op, OpAsmSetValueNameFn setNameFn) {
  auto name = op->getAttrOfType<StringAttr>("name");
  if (name && !name.getValue().empty())
    setNameFn(op->getResult(0), name.getValue());
}

/// Fills what the three declarations share: the name (empty when none is
/// given), the inner symbol when one is given, and the inout result.
template <typename OpTy>
static void buildDecl(OpBuilder &builder, OperationState &state,
                      Type elementType, StringAttr name,
                      hw::InnerSymAttr innerSym) {
  auto &props = state.getOrAddProperties<typename OpTy::Properties>();
  props.name = name ? name : builder.getStringAttr("");
  if (innerSym)
    props.inner_sym = innerSym;
  state.addTypes(hw::InOutType::get(elementType));
}

void WireOp::build(OpBuilder &builder, OperationState &state, Type elementType,
                   StringAttr name, hw::InnerSymAttr innerSym) {
  buildDecl<WireOp>(builder, state, elementType, name, innerSym);
}

void WireOp::getAsmResultNames(OpAsmSetValueNameFn setNameFn) {
  setDeclResultName(*this, setNameFn);
}

std::optional<size_t> WireOp::getTargetResultIndex() { return 0; }

void LogicOp::build(OpBuilder &builder, OperationState &state,
                    Type elementType, StringAttr name,
                    hw::InnerSymAttr innerSym) {
  buildDecl<LogicOp>(builder, state, elementType, name, innerSym);
}

void LogicOp::getAsmResultNames(OpAsmSetValueNameFn setNameFn) {
  setDeclResultName(*this, setNameFn);
}

std::optional<size_t> LogicOp::getTargetResultIndex() { return 0; }

void RegOp::build(OpBuilder &builder, OperationState &state, Type elementType,
                  StringAttr name, hw::InnerSymAttr innerSym, Value init) {
  buildDecl<RegOp>(builder, state, elementType, name, innerSym);
  if (init)
    state.addOperands(init);
}

void RegOp::getAsmResultNames(OpAsmSetValueNameFn setNameFn) {
  setDeclResultName(*this, setNameFn);
}

std::optional<size_t> RegOp::getTargetResultIndex() { return 0; }

/// The text of a register with an initial value names only the result type
/// and resolves the initial value with its element type, so only an exact
/// inout type of the initial value's type can be read back.
LogicalResult RegOp::verify() {
  Value init = getInit();
  if (!init)
    return success();
  auto inOutType = dyn_cast<hw::InOutType>(getType());
  if (!inOutType)
    return emitOpError("result of a register with init must be an inout "
                       "type, not a type alias of one, but got ")
           << getType();
  if (init.getType() != inOutType.getElementType())
    return emitOpError("init type ")
           << init.getType() << " must be the element type "
           << inOutType.getElementType() << " of the result";
  return success();
}

/// After the result type of `sv.reg`: an initial value is resolved with the
/// element type, so the result type must then be an inout type itself.
static ParseResult
parseImplicitInitType(OpAsmParser &parser, Type resultType,
                      std::optional<OpAsmParser::UnresolvedOperand> init,
                      Type &initType) {
  if (!init)
    return success();
  auto inOutType = dyn_cast<hw::InOutType>(resultType);
  if (!inOutType)
    return parser.emitError(parser.getCurrentLocation(),
                            "expected inout type for reg");
  initType = inOutType.getElementType();
  return success();
}

/// The type of the initial value is implied by the result type.
static void printImplicitInitType(OpAsmPrinter &, Operation *, Type, Value,
                                  Type) {}

//===----------------------------------------------------------------------===//
// Inout accesses and aliases
//===----------------------------------------------------------------------===//

/// Reports, when a location is known, why `input` cannot be accessed.
static LogicalResult emitBadInput(std::optional<Location> location,
                                  StringRef expected, Type input) {
  if (location)
    mlir::emitError(*location) << "'input' must be " << expected << ", but got "
                         << input;
  return failure();
}

LogicalResult ReadInOutOp::inferReturnTypes(
    MLIRContext *, std::optional<Location> location, ValueRange operands,
    DictionaryAttr, OpaqueProperties, RegionRange,
    SmallVectorImpl<Type> &results) {
  if (operands.empty())
    return failure();
  Type input = operands[0].getType();
  Type element = getInOutElementType(input);
  if (!element) {
    // An alias of an inout passes the operand check but has no element type.
    if (hw::type_isa<hw::InOutType>(input))
      return emitBadInput(location, "an inout type, not a type alias of one",
                          input);
    return emitBadInput(location, "InOutType", input);
  }
  results.push_back(element);
  return success();
}

LogicalResult ArrayIndexInOutOp::inferReturnTypes(
    MLIRContext *, std::optional<Location> location, ValueRange operands,
    DictionaryAttr, OpaqueProperties, RegionRange,
    SmallVectorImpl<Type> &results) {
  if (operands.empty())
    return failure();
  Type result = getInOutArrayElementType(operands[0].getType());
  if (!result)
    return emitBadInput(location, "an inout type with array element",
                        operands[0].getType());
  results.push_back(result);
  return success();
}

/// Compares `returnTypes` with the inferred types as MLIR's default does, but
/// infers without a location: the inference explains a failure only to the
/// parser, while the verifier leaves it to MLIR's own message.
template <typename OpTy>
static LogicalResult
refineInferredTypes(MLIRContext *context, std::optional<Location> location,
                    ValueRange operands, DictionaryAttr attributes,
                    OpaqueProperties properties, RegionRange regions,
                    SmallVectorImpl<Type> &returnTypes) {
  SmallVector<Type, 1> inferred;
  if (failed(OpTy::inferReturnTypes(context, std::nullopt, operands,
                                    attributes, properties, regions,
                                    inferred)))
    return failure();
  if (!OpTy::isCompatibleReturnTypes(inferred, returnTypes))
    return emitOptionalError(
        location, "'", OpTy::getOperationName(), "' op inferred type(s) ",
        inferred, " are incompatible with return type(s) of operation ",
        returnTypes);
  return success();
}

LogicalResult IndexedPartSelectInOutOp::inferReturnTypes(
    MLIRContext *context, std::optional<Location> location,
    ValueRange operands, DictionaryAttr, OpaqueProperties properties,
    RegionRange, SmallVectorImpl<Type> &results) {
  auto *props = properties.as<Properties *>();
  if (operands.empty() || !props || !props->width)
    return failure();
  uint32_t width = props->width.getValue().getZExtValue();
  Type input = operands[0].getType();
  Type element = getInOutElementType(input);
  if (auto integer = dyn_cast_or_null<IntegerType>(element)) {
    if (width > IntegerType::kMaxWidth) {
      if (location)
        mlir::emitError(*location) << "slice width " << width
                             << " exceeds the largest integer width";
      return failure();
    }
    results.push_back(hw::InOutType::get(IntegerType::get(context, width)));
    return success();
  }
  if (auto array = dyn_cast_or_null<hw::ArrayType>(element)) {
    results.push_back(hw::InOutType::get(
        hw::ArrayType::get(array.getElementType(), width)));
    return success();
  }
  return emitBadInput(location, "an inout type of an integer or packed array",
                      input);
}

LogicalResult IndexedPartSelectInOutOp::refineReturnTypes(
    MLIRContext *context, std::optional<Location> location,
    ValueRange operands, DictionaryAttr attributes, OpaqueProperties properties,
    RegionRange regions, SmallVectorImpl<Type> &returnTypes) {
  return refineInferredTypes<IndexedPartSelectInOutOp>(
      context, location, operands, attributes, properties, regions,
      returnTypes);
}

/// The width that a part select may cut from an inout: the bits of an
/// integer or the elements of a packed array (aliases of arrays seen through).
/// An array may hold 2^32 elements or more: the count is not cut to 32 bits.
static std::optional<uint64_t> getPartSelectableWidth(Type inOutType) {
  Type element = getInOutElementType(inOutType);
  if (!element)
    return std::nullopt;
  if (auto integer = dyn_cast<IntegerType>(element))
    return integer.getWidth();
  if (hw::type_isa<hw::ArrayType>(element))
    return hw::type_cast<hw::ArrayType>(element).getNumElements();
  return std::nullopt;
}

LogicalResult IndexedPartSelectInOutOp::verify() {
  std::optional<uint64_t> inputWidth =
      getPartSelectableWidth(getInput().getType());
  if (!inputWidth)
    return emitError("input element type must be Integer or Array");
  std::optional<uint64_t> resultWidth = getPartSelectableWidth(getType());
  if (!resultWidth)
    return emitError("result element type must be Integer or Array");
  if (getWidth() > *inputWidth)
    return emitError("slice width should not be greater than input width");
  if (*resultWidth != getWidth())
    return emitError("result width must be equal to slice width");
  return success();
}

OpFoldResult IndexedPartSelectInOutOp::fold(FoldAdaptor) {
  if (getType() == getInput().getType())
    return getInput();
  return {};
}

LogicalResult StructFieldInOutOp::inferReturnTypes(
    MLIRContext *, std::optional<Location> location, ValueRange operands,
    DictionaryAttr, OpaqueProperties properties, RegionRange,
    SmallVectorImpl<Type> &results) {
  auto *props = properties.as<Properties *>();
  if (operands.empty() || !props || !props->field)
    return failure();
  Type input = operands[0].getType();
  if (!hasInOutStructElement(input))
    return emitBadInput(location, "an inout type with struct field", input);
  auto structType =
      hw::type_cast<hw::StructType>(getInOutElementType(input));
  Type field = structType.getFieldType(props->field.getValue());
  if (!field) {
    if (location)
      mlir::emitError(*location) << "no field " << props->field << " in "
                           << structType;
    return failure();
  }
  results.push_back(hw::InOutType::get(field));
  return success();
}

LogicalResult StructFieldInOutOp::refineReturnTypes(
    MLIRContext *context, std::optional<Location> location,
    ValueRange operands, DictionaryAttr attributes, OpaqueProperties properties,
    RegionRange regions, SmallVectorImpl<Type> &returnTypes) {
  return refineInferredTypes<StructFieldInOutOp>(context, location, operands,
                                                 attributes, properties,
                                                 regions, returnTypes);
}

LogicalResult AliasOp::verify() {
  if (getAliases().size() < 2)
    return emitOpError("alias must have at least two operands");
  return success();
}

//===----------------------------------------------------------------------===//
// Assignments
//===----------------------------------------------------------------------===//

/// Procedural assignments write variables; SystemVerilog forbids them to
/// write a net.
static LogicalResult verifyNoNetDestination(Operation *op, Value dest) {
  if (dest.getDefiningOp<WireOp>())
    return op->emitOpError(
        "Verilog disallows procedural assignment to a net type (did you "
        "intend to use a variable type, e.g., sv.reg?)");
  return success();
}

LogicalResult BPAssignOp::verify() {
  return verifyNoNetDestination(*this, getDest());
}

LogicalResult PAssignOp::verify() {
  return verifyNoNetDestination(*this, getDest());
}

//===----------------------------------------------------------------------===//
// Merging adjacent slice assignments
//===----------------------------------------------------------------------===//

namespace {
/// One operand of an assignment seen as a contiguous piece of an array-like
/// value that starts at a constant index.
struct ArraySlice {
  /// The inout (destination) or array value (source) the piece is cut from.
  Value array;
  /// The result of the `hw.constant` at which the piece begins.
  Value start;
  /// The number of elements (or bits) in the piece.
  uint64_t size;

  /// The slice that `value` denotes, if its defining operation cuts one.
  static std::optional<ArraySlice> getArraySlice(Value value);
};
} // namespace

std::optional<ArraySlice> ArraySlice::getArraySlice(Value value) {
  Operation *op = value.getDefiningOp();
  if (!op)
    return std::nullopt;
  ArraySlice slice;
  if (isa<hw::ArrayGetOp, ArrayIndexInOutOp>(op)) {
    slice = {op->getOperand(0), op->getOperand(1), 1};
  } else if (auto arraySlice = dyn_cast<hw::ArraySliceOp>(op)) {
    auto type = hw::type_dyn_cast<hw::ArrayType>(arraySlice.getType());
    if (!type)
      return std::nullopt;
    slice = {op->getOperand(0), op->getOperand(1), type.getNumElements()};
  } else if (auto partSelect = dyn_cast<IndexedPartSelectInOutOp>(op)) {
    if (partSelect.getDecrement())
      return std::nullopt;
    slice = {partSelect.getInput(), partSelect.getBase(),
             partSelect.getWidth()};
  } else {
    return std::nullopt;
  }
  if (!slice.start.getDefiningOp<hw::ConstantOp>())
    return std::nullopt;
  return slice;
}

/// True when elements [start, start + size) lie inside `numElements`.
static bool isInside(const ArraySlice &slice, uint64_t size,
                     uint64_t numElements) {
  const APInt &start =
      slice.start.getDefiningOp<hw::ConstantOp>().getValue();
  if (start.getActiveBits() > 64)
    return false;
  uint64_t first = start.getZExtValue();
  return size <= numElements && first <= numElements - size;
}

namespace {
/// A run of assignments that copies consecutive pieces of one source array
/// to consecutive pieces of one destination, and that can be fused into one
/// assignment of a part select from an array slice that verifies.
struct SliceRun {
  ArraySlice dest;
  ArraySlice src;
  /// The pieces copied so far, counted in the elements of both arrays.
  uint64_t size;
  /// The element counts of the destination and source arrays.
  uint64_t destElements, srcElements;
  /// The element type that both arrays share.
  Type elementType;

  /// The run that starts with the assignment of `src` to `dest`, when the
  /// merged assignment could be built and would verify.
  static std::optional<SliceRun> start(Value dest, Value src);

  /// Whether a run of `newSize` elements stays inside both arrays and fits
  /// the 32-bit width of a part select.
  bool fits(uint64_t newSize) const;

  /// Extends the run by the assignment of `src` to `dest` when it continues
  /// both pieces; returns whether it did.
  bool extend(Value dest, Value src);
};
} // namespace

std::optional<SliceRun> SliceRun::start(Value dest, Value src) {
  std::optional<ArraySlice> srcSlice = ArraySlice::getArraySlice(src);
  if (!srcSlice)
    return std::nullopt;
  std::optional<ArraySlice> destSlice = ArraySlice::getArraySlice(dest);
  if (!destSlice)
    return std::nullopt;
  // The merged part select infers its type only from an exact inout of an
  // exact packed array, and pairs with the source slice only when both count
  // the elements of the same type.
  auto destArray = dyn_cast_or_null<hw::ArrayType>(
      getInOutElementType(destSlice->array.getType()));
  auto srcArray = hw::type_dyn_cast<hw::ArrayType>(srcSlice->array.getType());
  if (!destArray || !srcArray ||
      destArray.getElementType() != srcArray.getElementType() ||
      destSlice->size != srcSlice->size)
    return std::nullopt;
  // The source slice's low index must number the source array's elements;
  // an element read may have used an index of any width.
  auto srcIndexType = dyn_cast<IntegerType>(srcSlice->start.getType());
  if (!srcIndexType || srcIndexType.getWidth() !=
                           llvm::Log2_64_Ceil(srcArray.getNumElements()))
    return std::nullopt;
  SliceRun run{*destSlice, *srcSlice, destSlice->size,
               destArray.getNumElements(), srcArray.getNumElements(),
               destArray.getElementType()};
  if (!run.fits(run.size))
    return std::nullopt;
  return run;
}

bool SliceRun::fits(uint64_t newSize) const {
  return newSize <= std::numeric_limits<uint32_t>::max() &&
         isInside(dest, newSize, destElements) &&
         isInside(src, newSize, srcElements);
}

bool SliceRun::extend(Value destValue, Value srcValue) {
  std::optional<ArraySlice> srcSlice = ArraySlice::getArraySlice(srcValue);
  if (!srcSlice)
    return false;
  std::optional<ArraySlice> destSlice = ArraySlice::getArraySlice(destValue);
  if (!destSlice)
    return false;
  if (destSlice->array != dest.array || srcSlice->array != src.array ||
      !hw::isOffset(dest.start, destSlice->start, size) ||
      !hw::isOffset(src.start, srcSlice->start, size) ||
      destSlice->size != srcSlice->size)
    return false;
  uint64_t newSize = size + destSlice->size;
  if (newSize < size || !fits(newSize))
    return false;
  size = newSize;
  return true;
}

/// Fuses the run of assignments of kind `OpTy` that starts at `op`:
///
///   sv.passign %d0, %s0 : i8    // element 0 of %d from element 0 of %s
///   sv.passign %d1, %s1 : i8    // element 1 of %d from element 1 of %s
/// becomes
///   %p = sv.indexed_part_select_inout %d[%c0 : 2] : ...
///   %q = hw.array_slice %s[%c0] : (...) -> !hw.array<2xi8>
///   sv.passign %p, %q : !hw.array<2xi8>
///
/// The whole run is found before anything changes; a run that could not be
/// built as a verifying assignment is not started or ends early.
template <typename OpTy>
static LogicalResult mergeSliceAssignments(OpTy op,
                                           PatternRewriter &rewriter) {
  std::optional<SliceRun> run = SliceRun::start(op.getDest(), op.getSrc());
  if (!run)
    return failure();
  SmallVector<Location> locations{op.getLoc()};
  SmallVector<OpTy> absorbed;
  for (auto next = dyn_cast_or_null<OpTy>(op->getNextNode());
       next && run->extend(next.getDest(), next.getSrc());
       next = dyn_cast_or_null<OpTy>(next->getNextNode())) {
    locations.push_back(next.getLoc());
    absorbed.push_back(next);
  }
  if (absorbed.empty())
    return failure();

  for (OpTy next : absorbed)
    rewriter.eraseOp(next);
  Location loc = op.getLoc();
  auto size = static_cast<uint32_t>(run->size);
  Value dest = IndexedPartSelectInOutOp::create(rewriter, loc, run->dest.array,
                                                run->dest.start, size);
  Value src = hw::ArraySliceOp::create(
      rewriter, loc, hw::ArrayType::get(run->elementType, run->size),
      run->src.array, run->src.start);
  auto merged = OpTy::create(rewriter, loc, dest, src);
  rewriter.replaceOp(op, merged);
  rewriter.modifyOpInPlace(merged, [&] {
    merged->setLoc(FusedLoc::get(rewriter.getContext(), locations));
  });
  return success();
}

LogicalResult PAssignOp::canonicalize(PAssignOp op,
                                      PatternRewriter &rewriter) {
  return mergeSliceAssignments(op, rewriter);
}

LogicalResult BPAssignOp::canonicalize(BPAssignOp op,
                                       PatternRewriter &rewriter) {
  return mergeSliceAssignments(op, rewriter);
}

//===----------------------------------------------------------------------===//
// Wire and register elimination
//===----------------------------------------------------------------------===//

/// Whether `sv.constantZ` accepts `type`: a value type with a known,
/// non-zero width.
static bool isValidConstantZType(Type type) {
  return type && hw::isHWValueType(type) && hw::getBitWidth(type) > 0;
}

/// Replaces a wire that is only read and at most once continuously assigned
/// by the assigned value, or by an all-Z constant when nothing assigns it:
///
///   %w = sv.wire : !hw.inout<i8>
///   sv.assign %w, %v : i8
///   %r = sv.read_inout %w : !hw.inout<i8>
/// becomes uses of %v in place of %r, with "sv.namehint" = "w" on the
/// operation defining %v.
LogicalResult WireOp::canonicalize(WireOp wire, PatternRewriter &rewriter) {
  if (mayHaveSVAttributes(wire) || wire.getInnerSymAttr())
    return failure();

  SmallVector<ReadInOutOp> reads;
  AssignOp write;
  for (Operation *user : wire->getUsers()) {
    if (auto read = dyn_cast<ReadInOutOp>(user)) {
      reads.push_back(read);
      continue;
    }
    auto assign = dyn_cast<AssignOp>(user);
    if (!assign || write || mayHaveSVAttributes(assign))
      return failure();
    write = assign;
  }

  Type constantType;
  if (write) {
    if (!isa_and_nonnull<hw::HWModuleOp>(write->getParentOp()))
      return failure();
    // A wire that drives itself would have a read replaced by its own result.
    auto source = write.getSrc().getDefiningOp<ReadInOutOp>();
    if (source && source.getInput() == wire.getResult())
      return failure();
  } else {
    constantType = getInOutElementType(wire.getType());
    if (!isValidConstantZType(constantType))
      return failure();
  }

  // Nothing fails from here on.
  Value driver = write ? write.getSrc()
                       : ConstantZOp::create(rewriter, wire.getLoc(),
                                             constantType)
                             .getResult();
  if (Operation *producer = driver.getDefiningOp();
      producer && !wire.getName().empty()) {
    rewriter.modifyOpInPlace(producer, [&] {
      producer->setAttr("sv.namehint", wire.getNameAttr());
    });
  }
  for (ReadInOutOp read : reads)
    rewriter.replaceOp(read, driver);
  if (write)
    rewriter.eraseOp(write);
  rewriter.eraseOp(wire);
  return success();
}

/// Removes a register that nothing reads, together with the continuous
/// assignments that are its only users.
LogicalResult RegOp::canonicalize(RegOp reg, PatternRewriter &rewriter) {
  if (mayHaveSVAttributes(reg) || reg.getInnerSymAttr())
    return failure();
  if (!llvm::all_of(reg->getUsers(),
                    [](Operation *user) { return isa<AssignOp>(user); }))
    return failure();
  for (Operation *user : llvm::make_early_inc_range(reg->getUsers()))
    rewriter.eraseOp(user);
  rewriter.eraseOp(reg);
  return success();
}

//===----------------------------------------------------------------------===//
// Registration
//===----------------------------------------------------------------------===//

#define GET_OP_CLASSES
#include "sv/SVStorageOps.cpp.inc"

void SVDialect::registerStorageOps() {
  addOperations<
#define GET_OP_LIST
#include "sv/SVStorageOps.cpp.inc"
      >();
}
