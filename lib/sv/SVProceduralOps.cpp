//===- SVProceduralOps.cpp - Procedural blocks and control flow ----------===//
//
// The conditional, procedural, loop and generate operations: their builders,
// hand-written syntax, verifiers and canonicalizations.
//
//===----------------------------------------------------------------------===//

#include "sv/SVOps.h"
#include "sv/SVProcedural.h"

#include "SVParseUtils.h"

#include "comb/CombOps.h"

#include "mlir/IR/Matchers.h"
#include "llvm/ADT/DenseSet.h"
#include "llvm/ADT/StringExtras.h"

using namespace mlir;
using namespace vorel;
using namespace vorel::sv;

//===----------------------------------------------------------------------===//
// Shared helpers
//===----------------------------------------------------------------------===//

/// Adds a region with one argument-less block to `state` and runs `ctor`, if
/// given, with the end of that block as the insertion point. The caller keeps
/// the insertion point guarded.
static void addBodyRegion(OpBuilder &builder, OperationState &state,
                          const std::function<void()> &ctor) {
  builder.createBlock(state.addRegion());
  if (ctor)
    ctor();
}

/// Adds a region that gets a block only when `ctor` is given; used for the
/// optional else-blocks.
static void addOptionalBodyRegion(OpBuilder &builder, OperationState &state,
                                  const std::function<void()> &ctor) {
  Region *region = state.addRegion();
  if (!ctor)
    return;
  builder.createBlock(region);
  ctor();
}

/// True when `name`, an SSA name with its leading '%', was chosen by the
/// writer rather than numbered by the printer.
static bool isNamedSSAValue(StringRef name) {
  return name.size() > 1 && !llvm::isDigit(name[1]);
}

/// Whether the printer writes `var` as `%name`. It changes names that are no
/// identifier or that another value in scope already has, and numbers a
/// variable without a name; the loops then keep the name in their attribute
/// dictionary, which the parser reads after the variable.
static bool printsAsNamed(OpAsmPrinter &p, Value var, StringRef name) {
  std::string printed;
  llvm::raw_string_ostream os(printed);
  p.printOperand(var, os);
  return isNamedSSAValue(printed) && StringRef(printed).drop_front() == name;
}

//===----------------------------------------------------------------------===//
// sv.ifdef, sv.ifdef.procedural
//===----------------------------------------------------------------------===//

/// The common body of the builders of both macro conditionals.
template <typename OpTy>
static void buildIfDef(OpBuilder &builder, OperationState &result,
                       MacroIdentAttr cond,
                       const std::function<void()> &thenCtor,
                       const std::function<void()> &elseCtor) {
  OpBuilder::InsertionGuard guard(builder);
  result.getOrAddProperties<typename OpTy::Properties>().cond = cond;
  addBodyRegion(builder, result, thenCtor);
  addOptionalBodyRegion(builder, result, elseCtor);
}

/// The macro identifier of a condition given as a symbol name.
static MacroIdentAttr getMacroIdent(OpBuilder &builder, StringAttr name) {
  return MacroIdentAttr::get(builder.getContext(),
                             SymbolRefAttr::get(builder.getContext(), name));
}

/// Erases a macro conditional both of whose branches are empty.
template <typename OpTy>
static LogicalResult eraseEmptyIfDef(OpTy op, PatternRewriter &rewriter) {
  if (!op.getThenBlock()->empty())
    return failure();
  if (op.hasElse() && !op.getElseBlock()->empty())
    return failure();
  rewriter.eraseOp(op);
  return success();
}

void IfDefOp::build(OpBuilder &builder, OperationState &result, StringRef cond,
                    std::function<void()> thenCtor,
                    std::function<void()> elseCtor) {
  build(builder, result, builder.getStringAttr(cond), std::move(thenCtor),
        std::move(elseCtor));
}

void IfDefOp::build(OpBuilder &builder, OperationState &result, StringAttr cond,
                    std::function<void()> thenCtor,
                    std::function<void()> elseCtor) {
  build(builder, result, getMacroIdent(builder, cond), std::move(thenCtor),
        std::move(elseCtor));
}

void IfDefOp::build(OpBuilder &builder, OperationState &result,
                    FlatSymbolRefAttr cond, std::function<void()> thenCtor,
                    std::function<void()> elseCtor) {
  build(builder, result, MacroIdentAttr::get(builder.getContext(), cond),
        std::move(thenCtor), std::move(elseCtor));
}

void IfDefOp::build(OpBuilder &builder, OperationState &result,
                    MacroIdentAttr cond, std::function<void()> thenCtor,
                    std::function<void()> elseCtor) {
  buildIfDef<IfDefOp>(builder, result, cond, thenCtor, elseCtor);
}

LogicalResult IfDefOp::verifySymbolUses(SymbolTableCollection &symbolTable) {
  return verifyMacroIdentSymbolUses(*this, getCond().getIdent(), symbolTable);
}

LogicalResult IfDefOp::canonicalize(IfDefOp op, PatternRewriter &rewriter) {
  return eraseEmptyIfDef(op, rewriter);
}

void IfDefProceduralOp::build(OpBuilder &builder, OperationState &result,
                              StringRef cond, std::function<void()> thenCtor,
                              std::function<void()> elseCtor) {
  build(builder, result, builder.getStringAttr(cond), std::move(thenCtor),
        std::move(elseCtor));
}

void IfDefProceduralOp::build(OpBuilder &builder, OperationState &result,
                              StringAttr cond, std::function<void()> thenCtor,
                              std::function<void()> elseCtor) {
  build(builder, result, getMacroIdent(builder, cond), std::move(thenCtor),
        std::move(elseCtor));
}

void IfDefProceduralOp::build(OpBuilder &builder, OperationState &result,
                              FlatSymbolRefAttr cond,
                              std::function<void()> thenCtor,
                              std::function<void()> elseCtor) {
  build(builder, result, MacroIdentAttr::get(builder.getContext(), cond),
        std::move(thenCtor), std::move(elseCtor));
}

void IfDefProceduralOp::build(OpBuilder &builder, OperationState &result,
                              MacroIdentAttr cond,
                              std::function<void()> thenCtor,
                              std::function<void()> elseCtor) {
  buildIfDef<IfDefProceduralOp>(builder, result, cond, thenCtor, elseCtor);
}

LogicalResult
IfDefProceduralOp::verifySymbolUses(SymbolTableCollection &symbolTable) {
  return verifyMacroIdentSymbolUses(*this, getCond().getIdent(), symbolTable);
}

LogicalResult IfDefProceduralOp::canonicalize(IfDefProceduralOp op,
                                              PatternRewriter &rewriter) {
  return eraseEmptyIfDef(op, rewriter);
}

/// One step of the chain: the conditional on `macros[index]`, whose else
/// branch holds the rest of the chain.
static void createNestedIfDefsFrom(
    ArrayRef<StringAttr> macros, size_t index,
    llvm::function_ref<void(StringAttr, std::function<void()>,
                            std::function<void()>)>
        ifdefCtor,
    llvm::function_ref<void(unsigned long)> thenCtor,
    llvm::function_ref<void()> defaultCtor) {
  if (index == macros.size()) {
    if (defaultCtor)
      defaultCtor();
    return;
  }
  ifdefCtor(
      macros[index],
      [&, index] {
        if (thenCtor)
          thenCtor(index);
      },
      [&, index] {
        createNestedIfDefsFrom(macros, index + 1, ifdefCtor, thenCtor,
                               defaultCtor);
      });
}

void vorel::sv::createNestedIfDefs(
    ArrayRef<StringAttr> macroSymbols,
    llvm::function_ref<void(StringAttr, std::function<void()>,
                            std::function<void()>)>
        ifdefCtor,
    llvm::function_ref<void(unsigned long)> thenCtor,
    llvm::function_ref<void()> defaultCtor) {
  createNestedIfDefsFrom(macroSymbols, 0, ifdefCtor, thenCtor, defaultCtor);
}

//===----------------------------------------------------------------------===//
// sv.if
//===----------------------------------------------------------------------===//

void IfOp::build(OpBuilder &builder, OperationState &result, Value cond,
                 std::function<void()> thenCtor,
                 std::function<void()> elseCtor) {
  OpBuilder::InsertionGuard guard(builder);
  result.addOperands(cond);
  addBodyRegion(builder, result, thenCtor);
  addOptionalBodyRegion(builder, result, elseCtor);
}

LogicalResult IfOp::canonicalize(IfOp op, PatternRewriter &rewriter) {
  // SystemVerilog attributes, or a value that may be some, keep the
  // conditional as it is.
  if (mayHaveSVAttributes(op))
    return failure();

  // A constant condition keeps one branch: move it in front and drop the if.
  if (auto constant = op.getCond().getDefiningOp<hw::ConstantOp>()) {
    Block *kept = nullptr;
    if (constant.getValue().isAllOnes())
      kept = op.getThenBlock();
    else if (op.hasElse())
      kept = op.getElseBlock();
    if (kept)
      rewriter.inlineBlockBefore(kept, op);
    rewriter.eraseOp(op);
    return success();
  }

  if (!op.getThenBlock()->empty()) {
    if (!op.hasElse() || !op.getElseBlock()->empty())
      return failure();
    rewriter.eraseBlock(op.getElseBlock());
    return success();
  }

  if (!op.hasElse() || op.getElseBlock()->empty()) {
    rewriter.eraseOp(op);
    return success();
  }

  // Only the else-branch does something: negate the condition and make that
  // branch the then-branch. Negating a value that may be x or z would not
  // select the else-branch for those states, so this needs two states.
  if (!is2StateExpression(op.getCond()))
    return failure();
  Value negated =
      comb::createOrFoldNot(rewriter, op.getLoc(), op.getCond(), false);
  rewriter.modifyOpInPlace(op, [&] { op.getCondMutable().assign(negated); });
  rewriter.mergeBlocks(op.getElseBlock(), op.getThenBlock());
  return success();
}

//===----------------------------------------------------------------------===//
// sv.always
//===----------------------------------------------------------------------===//

void AlwaysOp::build(OpBuilder &builder, OperationState &result,
                     ArrayRef<EventControl> edges, ValueRange clocks,
                     std::function<void()> bodyCtor) {
  OpBuilder::InsertionGuard guard(builder);
  SmallVector<Attribute> events;
  events.reserve(edges.size());
  for (EventControl edge : edges)
    events.push_back(EventControlAttr::get(builder.getContext(), edge));
  result.getOrAddProperties<Properties>().events = builder.getArrayAttr(events);
  result.addOperands(clocks);
  addBodyRegion(builder, result, bodyCtor);
}

AlwaysOp::Condition AlwaysOp::getCondition(size_t index) {
  auto edge = cast<IntegerAttr>(getEvents()[index]).getInt();
  return Condition{static_cast<EventControl>(edge), getOperand(index)};
}

ParseResult AlwaysOp::parse(OpAsmParser &parser, OperationState &result) {
  SMLoc listLoc = parser.getCurrentLocation();
  SmallVector<Attribute> events;
  SmallVector<OpAsmParser::UnresolvedOperand> clocks;
  StringRef keyword;
  if (succeeded(parser.parseOptionalKeyword(&keyword))) {
    while (true) {
      std::optional<EventControl> edge = symbolizeEventControl(keyword);
      if (!edge)
        return parser.emitError(listLoc,
                                "expected 'posedge', 'negedge', or 'edge'");
      events.push_back(EventControlAttr::get(parser.getContext(), *edge));
      if (parser.parseOperand(clocks.emplace_back()))
        return failure();
      if (failed(parser.parseOptionalComma()))
        break;
      if (parser.parseKeyword(&keyword))
        return failure();
    }
  }
  result.getOrAddProperties<Properties>().events =
      parser.getBuilder().getArrayAttr(events);

  auto body = std::make_unique<Region>();
  if (parser.parseRegion(*body))
    return failure();
  if (body->empty())
    body->emplaceBlock();

  if (parseCheckedOptionalAttrDict(parser, result))
    return failure();

  result.addRegion(std::move(body));
  return parser.resolveOperands(clocks, parser.getBuilder().getI1Type(),
                                result.operands);
}

void AlwaysOp::print(OpAsmPrinter &p) {
  p << " ";
  // The verifier keeps the counts equal; the bound only protects printing an
  // operation that was not verified.
  size_t count = std::min<size_t>(getEvents().size(), getNumOperands());
  for (size_t i = 0; i < count; ++i) {
    if (i)
      p << ", ";
    Condition cond = getCondition(i);
    p << stringifyEventControl(cond.event) << " " << cond.value;
  }
  p << " ";
  p.printRegion(getBody(), /*printEntryBlockArgs=*/true,
                /*printBlockTerminators=*/true, /*printEmptyBlock=*/false);
  p.printOptionalAttrDict((*this)->getAttrs(), {getEventsAttrName()});
}

LogicalResult AlwaysOp::verify() {
  if (getEvents().size() != getNumOperands())
    return (*this)->emitError("different number of operands and events");
  return success();
}

//===----------------------------------------------------------------------===//
// sv.alwaysff
//===----------------------------------------------------------------------===//

void AlwaysFFOp::build(OpBuilder &builder, OperationState &result,
                       EventControl clockEdge, Value clock,
                       std::function<void()> bodyCtor) {
  OpBuilder::InsertionGuard guard(builder);
  MLIRContext *ctx = builder.getContext();
  Properties &props = result.getOrAddProperties<Properties>();
  props.clockEdge = EventControlAttr::get(ctx, clockEdge);
  result.addOperands(clock);
  props.resetStyle = ResetTypeAttr::get(ctx, ResetType::NoReset);
  addBodyRegion(builder, result, bodyCtor);
  result.addRegion();
}

void AlwaysFFOp::build(OpBuilder &builder, OperationState &result,
                       EventControl clockEdge, Value clock,
                       ResetType resetStyle, EventControl resetEdge,
                       Value reset, std::function<void()> bodyCtor,
                       std::function<void()> resetCtor) {
  OpBuilder::InsertionGuard guard(builder);
  MLIRContext *ctx = builder.getContext();
  Properties &props = result.getOrAddProperties<Properties>();
  props.clockEdge = EventControlAttr::get(ctx, clockEdge);
  result.addOperands(clock);
  props.resetStyle = ResetTypeAttr::get(ctx, resetStyle);
  props.resetEdge = EventControlAttr::get(ctx, resetEdge);
  // Callers pass a reset value; without one the clause simply has none.
  if (reset)
    result.addOperands(reset);
  addBodyRegion(builder, result, bodyCtor);
  addBodyRegion(builder, result, resetCtor);
}

LogicalResult AlwaysFFOp::verify() {
  // The textual form writes the reset clause only with its edge; without one
  // the reset value, body and style would be lost when printed.
  if (getResetEdgeAttr())
    return success();
  if (getReset())
    return emitOpError("has a reset value but no reset edge");
  if (!getResetBlk().empty())
    return emitOpError("has a reset region but no reset edge");
  if (getResetStyle() != ResetType::NoReset)
    return emitOpError("has a reset style but no reset edge");
  return success();
}

//===----------------------------------------------------------------------===//
// sv.alwayscomb, sv.initial, sv.ordered
//===----------------------------------------------------------------------===//

/// The body-callback builder of the event-free blocks.
static void buildWithBody(OpBuilder &builder, OperationState &result,
                          const std::function<void()> &bodyCtor) {
  OpBuilder::InsertionGuard guard(builder);
  addBodyRegion(builder, result, bodyCtor);
}

void AlwaysCombOp::build(OpBuilder &builder, OperationState &result,
                         std::function<void()> bodyCtor) {
  buildWithBody(builder, result, bodyCtor);
}

void InitialOp::build(OpBuilder &builder, OperationState &result,
                      std::function<void()> bodyCtor) {
  buildWithBody(builder, result, bodyCtor);
}

void OrderedOutputOp::build(OpBuilder &builder, OperationState &result,
                            std::function<void()> bodyCtor) {
  buildWithBody(builder, result, bodyCtor);
}

//===----------------------------------------------------------------------===//
// Case patterns
//===----------------------------------------------------------------------===//

char vorel::sv::getLetter(CasePatternBit bit) {
  static const char letters[] = {'0', '1', 'x', 'z'};
  return letters[static_cast<uint32_t>(bit) & 3];
}

/// Pattern bit `index` of the encoded value `bits`.
static CasePatternBit getEncodedBit(const APInt &bits, size_t index) {
  return static_cast<CasePatternBit>(unsigned(bits[2 * index]) |
                                     unsigned(bits[2 * index + 1]) << 1);
}

/// The most bits a pattern can have: its attribute takes two bits per
/// pattern bit, and MLIR reads no integer type wider than `kMaxWidth`.
static constexpr uint64_t kMaxCasePatternBits = IntegerType::kMaxWidth / 2;

/// The encoded attribute of `bits`, element 0 being the least significant.
/// Each pair is set in place, so that wide patterns take linear time.
static IntegerAttr encodeCaseBits(ArrayRef<CasePatternBit> bits,
                                  MLIRContext *ctx) {
  unsigned width = 2 * bits.size();
  APInt value(width, 0);
  for (auto [index, bit] : llvm::enumerate(bits)) {
    auto number = static_cast<uint32_t>(bit);
    if (number & 1)
      value.setBit(2 * index);
    if (number & 2)
      value.setBit(2 * index + 1);
  }
  return IntegerAttr::get(IntegerType::get(ctx, width), value);
}

/// The exact-match bits of `value`, element 0 being its bit 0.
static SmallVector<CasePatternBit> getExactBits(const APInt &value) {
  SmallVector<CasePatternBit> bits;
  bits.reserve(value.getBitWidth());
  for (unsigned i = 0, e = value.getBitWidth(); i != e; ++i)
    bits.push_back(value[i] ? CasePatternBit::One : CasePatternBit::Zero);
  return bits;
}

CaseBitPattern::CaseBitPattern(ArrayRef<CasePatternBit> bits, MLIRContext *ctx)
    : CasePattern(CPK_Bit, encodeCaseBits(bits, ctx)) {}

CaseBitPattern::CaseBitPattern(const APInt &value, MLIRContext *ctx)
    : CaseBitPattern(getExactBits(value), ctx) {}

size_t CaseBitPattern::getWidth() const {
  return cast<IntegerAttr>(patternAttr).getType().getIntOrFloatBitWidth() / 2;
}

CasePatternBit CaseBitPattern::getBit(size_t index) const {
  return getEncodedBit(cast<IntegerAttr>(patternAttr).getValue(), index);
}

bool CaseBitPattern::hasBit(CasePatternBit bit) const {
  APInt bits = cast<IntegerAttr>(patternAttr).getValue();
  for (size_t i = 0, e = bits.getBitWidth() / 2; i != e; ++i)
    if (getEncodedBit(bits, i) == bit)
      return true;
  return false;
}

bool CaseBitPattern::hasX() const { return hasBit(CasePatternBit::AnyX); }

bool CaseBitPattern::hasZ() const { return hasBit(CasePatternBit::AnyZ); }

StringRef CaseEnumPattern::getFieldValue() const {
  return cast<hw::EnumFieldAttr>(patternAttr).getField().getValue();
}

CaseExprPattern::CaseExprPattern(MLIRContext *ctx)
    : CasePattern(CPK_Expr, CaseExprPatternAttr::get(ctx)) {}

//===----------------------------------------------------------------------===//
// sv.case
//===----------------------------------------------------------------------===//

void CaseOp::build(
    OpBuilder &builder, OperationState &result, CaseStmtType caseStyle,
    ValidationQualifierTypeEnum qualifier, Value cond, size_t numCases,
    std::function<std::unique_ptr<CasePattern>(size_t)> caseCtor) {
  MLIRContext *ctx = builder.getContext();
  result.addOperands(cond);
  Properties &props = result.getOrAddProperties<Properties>();
  props.caseStyle = CaseStmtTypeAttr::get(ctx, caseStyle);
  props.validationQualifier =
      ValidationQualifierTypeEnumAttr::get(ctx, qualifier);

  OpBuilder::InsertionGuard guard(builder);
  SmallVector<Attribute> labels;
  labels.reserve(numCases);
  for (size_t i = 0; i < numCases; ++i) {
    builder.createBlock(result.addRegion());
    std::unique_ptr<CasePattern> pattern = caseCtor(i);
    assert(pattern && "the case callback must return a pattern");
    labels.push_back(pattern->attr());
  }
  props.casePatterns = builder.getArrayAttr(labels);
}

void CaseOp::build(
    OpBuilder &builder, OperationState &result, CaseStmtType caseStyle,
    Value cond, size_t numCases,
    std::function<std::unique_ptr<CasePattern>(size_t)> caseCtor) {
  build(builder, result, caseStyle,
        ValidationQualifierTypeEnum::ValidationQualifierPlain, cond, numCases,
        std::move(caseCtor));
}

/// The pattern object of a stored label, or null for an unknown kind.
static std::unique_ptr<CasePattern> decodeCasePattern(Attribute attr,
                                                      MLIRContext *ctx) {
  if (auto bits = dyn_cast<IntegerAttr>(attr))
    return std::make_unique<CaseBitPattern>(bits);
  if (auto field = dyn_cast<hw::EnumFieldAttr>(attr))
    return std::make_unique<CaseEnumPattern>(field);
  if (isa<CaseExprPatternAttr>(attr))
    return std::make_unique<CaseExprPattern>(ctx);
  if (isa<UnitAttr>(attr))
    return std::make_unique<CaseDefaultPattern>(ctx);
  return nullptr;
}

SmallVector<CaseInfo, 4> CaseOp::getCases() {
  SmallVector<CaseInfo, 4> cases;
  ArrayAttr patterns = getCasePatterns();
  if (!patterns)
    return cases;
  size_t regionIndex = 0, numRegions = getNumRegions();
  for (Attribute attr : patterns) {
    if (regionIndex == numRegions)
      break;
    std::unique_ptr<CasePattern> pattern =
        decodeCasePattern(attr, getContext());
    if (!pattern)
      continue;
    Region &region = getRegion(regionIndex++);
    cases.push_back(
        {std::move(pattern), region.empty() ? nullptr : &region.front()});
  }
  return cases;
}

/// Reads the letters of a bit-pattern label such as `b01xz` into a pattern
/// of at least `width` bits, most significant letter first.
static ParseResult parseCaseBits(OpAsmParser &parser, uint64_t width,
                                 Attribute &label) {
  SMLoc loc = parser.getCurrentLocation();
  StringRef keyword;
  if (parser.parseKeyword(&keyword))
    return failure();
  if (!keyword.starts_with("b"))
    return parser.emitError(loc, "expected case value starting with 'b'");
  StringRef letters = keyword.drop_front();
  uint64_t numBits = std::max<uint64_t>(width, letters.size());
  if (numBits > kMaxCasePatternBits)
    return parser.emitError(loc, "case bit pattern needs ")
           << numBits << " bits, more than the largest pattern width "
           << kMaxCasePatternBits;
  SmallVector<CasePatternBit> bits(numBits, CasePatternBit::Zero);
  for (auto [index, letter] : llvm::enumerate(llvm::reverse(letters))) {
    switch (letter) {
    case '0':
      break;
    case '1':
      bits[index] = CasePatternBit::One;
      break;
    case 'x':
      bits[index] = CasePatternBit::AnyX;
      break;
    case 'z':
      bits[index] = CasePatternBit::AnyZ;
      break;
    default:
      return parser.emitError(loc, "unexpected case bit '") << letter << "'";
    }
  }
  label = CaseBitPattern(bits, parser.getContext()).attr();
  return success();
}

ParseResult CaseOp::parse(OpAsmParser &parser, OperationState &result) {
  MLIRContext *ctx = parser.getContext();
  SMLoc loc = parser.getCurrentLocation();

  // The style, qualifier and labels go into the attribute list, so that the
  // same names in the attribute dictionary are reported as duplicates rather
  // than silently replacing what the text says.
  StringRef keyword;
  if (succeeded(
          parser.parseOptionalKeyword(&keyword, {"case", "casex", "casez"})))
    result.addAttribute(
        getCaseStyleAttrName(result.name),
        CaseStmtTypeAttr::get(ctx, *symbolizeCaseStmtType(keyword)));
  if (succeeded(parser.parseOptionalKeyword(
          &keyword, {"plain", "priority", "unique", "unique0"})))
    result.addAttribute(
        getValidationQualifierAttrName(result.name),
        ValidationQualifierTypeEnumAttr::get(
            ctx, *symbolizeValidationQualifierTypeEnum(keyword)));

  OpAsmParser::UnresolvedOperand cond;
  Type condType;
  if (parser.parseOperand(cond) || parser.parseColonType(condType) ||
      parser.resolveOperand(cond, condType, result.operands))
    return failure();
  if (parseCheckedOptionalAttrDict(parser, result))
    return failure();

  auto enumType = dyn_cast<hw::EnumType>(hw::getCanonicalType(condType));
  uint64_t width = 0;
  if (!enumType) {
    // Every integer type that the verifier accepts reads back, so that a
    // printed operation always parses again.
    if (!hw::isHWIntegerType(condType))
      return parser.emitError(loc, "condition must have signless integer type");
    width = std::max<int64_t>(hw::getBitWidth(condType), 0);
  }

  SmallVector<Attribute> labels;
  while (true) {
    Attribute label;
    if (succeeded(parser.parseOptionalKeyword("default"))) {
      label = UnitAttr::get(ctx);
    } else if (failed(parser.parseOptionalKeyword("case"))) {
      break;
    } else {
      OpAsmParser::UnresolvedOperand value;
      OptionalParseResult hasValue = parser.parseOptionalOperand(value);
      if (hasValue.has_value()) {
        if (failed(*hasValue) ||
            parser.resolveOperand(value, condType, result.operands))
          return failure();
        label = CaseExprPatternAttr::get(ctx);
      } else if (enumType) {
        std::string field;
        if (parser.parseKeywordOrString(&field))
          return failure();
        if (!enumType.contains(field))
          return parser.emitError(loc, "case value '")
                 << field << "' is not a member of enum type " << enumType;
        label = hw::EnumFieldAttr::get(parser.getEncodedSourceLoc(loc),
                                       StringAttr::get(ctx, field), condType);
      } else if (parseCaseBits(parser, width, label)) {
        return failure();
      }
    }

    auto region = std::make_unique<Region>();
    if (parser.parseColon() || parser.parseRegion(*region))
      return failure();
    if (region->empty())
      region->emplaceBlock();
    result.addRegion(std::move(region));
    labels.push_back(label);
  }
  result.addAttribute(getCasePatternsAttrName(result.name),
                      ArrayAttr::get(ctx, labels));
  return success();
}

void CaseOp::print(OpAsmPrinter &p) {
  p << " ";
  if (getCaseStyle() == CaseStmtType::CaseXStmt)
    p << "casex ";
  else if (getCaseStyle() == CaseStmtType::CaseZStmt)
    p << "casez ";
  if (getValidationQualifier() !=
      ValidationQualifierTypeEnum::ValidationQualifierPlain)
    p << stringifyValidationQualifierTypeEnum(getValidationQualifier()) << " ";
  p << getCond() << " : " << getCond().getType();
  p.printOptionalAttrDict((*this)->getAttrs(), getAttributeNames());

  // Expression labels take the case values in order; keep a running index
  // rather than counting the earlier labels again.
  auto caseValues = getCaseValues();
  size_t nextValue = 0;
  for (CaseInfo &info : getCases()) {
    p.printNewline();
    CasePattern &pattern = *info.pattern;
    if (auto *bits = dyn_cast<CaseBitPattern>(&pattern)) {
      p << "case b";
      APInt value = cast<IntegerAttr>(bits->attr()).getValue();
      for (size_t i = bits->getWidth(); i > 0; --i)
        p << getLetter(getEncodedBit(value, i - 1));
    } else if (auto *field = dyn_cast<CaseEnumPattern>(&pattern)) {
      // A field name need not be an identifier: `case "a b":`.
      p << "case ";
      p.printKeywordOrString(field->getFieldValue());
    } else if (isa<CaseExprPattern>(pattern)) {
      p << "case ";
      if (nextValue < caseValues.size())
        p << caseValues[nextValue++];
    } else {
      p << "default";
    }
    p << ": ";
    if (info.block)
      p.printRegion(*info.block->getParent(), /*printEntryBlockArgs=*/false,
                    /*printBlockTerminators=*/true, /*printEmptyBlock=*/false);
  }
}

/// Whether `attr` is a label that the printer and `getCases` understand; a
/// bit pattern needs two bits per pattern bit in a signless integer.
static bool isKnownCaseLabel(Attribute attr) {
  if (auto bits = dyn_cast<IntegerAttr>(attr)) {
    auto type = dyn_cast<IntegerType>(bits.getType());
    return type && type.isSignless() && type.getWidth() % 2 == 0;
  }
  return isa<hw::EnumFieldAttr, CaseExprPatternAttr, UnitAttr>(attr);
}

/// Whether `label` prints as text that reads back as the same label under a
/// condition of `condType`: field names only under that enumeration type,
/// bit patterns only under a condition that is no enumeration.
static bool labelFitsCondition(Attribute label, Type condType) {
  bool enumCondition = isa<hw::EnumType>(hw::getCanonicalType(condType));
  if (isa<IntegerAttr>(label))
    return !enumCondition;
  if (auto field = dyn_cast<hw::EnumFieldAttr>(label))
    return field.getType().getValue() == condType;
  return true;
}

/// Checks the width of bit-pattern label `index`. The parser widens a
/// pattern to the condition's width, so a narrower one would read back as
/// another pattern; and the width a pattern needs must fit in an integer type
/// that MLIR can read back.
/// `condBits` is the condition's width, 0 when its type does not fix one.
static LogicalResult verifyCaseBitsWidth(CaseOp op, size_t index,
                                         Attribute label, Type condType,
                                         uint64_t condBits) {
  auto bits = dyn_cast<IntegerAttr>(label);
  if (!bits)
    return success();
  uint64_t labelBits = bits.getType().getIntOrFloatBitWidth() / 2;
  uint64_t neededBits = std::max(labelBits, condBits);
  if (neededBits > kMaxCasePatternBits)
    return op.emitOpError("case pattern #")
           << index << " needs " << neededBits
           << " bits, more than the largest pattern width "
           << kMaxCasePatternBits;
  if (labelBits < neededBits)
    return op.emitOpError("case pattern #")
           << index << " has " << labelBits
           << " bits, fewer than the condition type " << condType;
  return success();
}

LogicalResult CaseOp::verify() {
  Type condType = getCond().getType();
  if (!hw::isHWIntegerType(condType) && !hw::isHWEnumType(condType))
    return (*this)->emitError(
        "condition must have either integer or enum type");

  ArrayAttr patterns = getCasePatterns();
  if (patterns.size() != getNumRegions())
    return emitOpError("case pattern / region count mismatch");

  // Negative when the type does not fix its width.
  uint64_t condBits = std::max<int64_t>(hw::getBitWidth(condType), 0);
  size_t numExprLabels = 0;
  for (auto [index, attr] : llvm::enumerate(patterns)) {
    if (!attr || !isKnownCaseLabel(attr))
      return emitOpError("case pattern #")
             << index << " is not a bit pattern, enumeration field, "
             << "expression or default label";
    if (!labelFitsCondition(attr, condType))
      return emitOpError("case pattern #")
             << index << " does not fit the condition type " << condType;
    if (failed(verifyCaseBitsWidth(*this, index, attr, condType, condBits)))
      return failure();
    numExprLabels += isa<CaseExprPatternAttr>(attr);
  }
  if (numExprLabels != getCaseValues().size())
    return emitOpError("has ") << getCaseValues().size() << " case values but "
                               << numExprLabels << " expression labels";
  return success();
}

/// The narrowest style that the labels need, where the style allows x or z
/// bits that no label has.
static std::optional<CaseStmtType> getNarrowedCaseStyle(CaseOp op) {
  CaseStmtType style = op.getCaseStyle();
  if (style == CaseStmtType::CaseStmt ||
      isa<hw::EnumType>(op.getCond().getType()))
    return std::nullopt;

  bool anyX = false, anyZ = false;
  for (CaseInfo &info : op.getCases()) {
    anyX |= info.pattern->hasX();
    anyZ |= info.pattern->hasZ();
  }
  if (style == CaseStmtType::CaseXStmt && !anyX)
    return anyZ ? CaseStmtType::CaseZStmt : CaseStmtType::CaseStmt;
  if (style == CaseStmtType::CaseZStmt && !anyZ)
    return CaseStmtType::CaseStmt;
  return std::nullopt;
}

LogicalResult CaseOp::canonicalize(CaseOp op, PatternRewriter &rewriter) {
  std::optional<CaseStmtType> style = getNarrowedCaseStyle(op);
  if (!style)
    return failure();
  rewriter.modifyOpInPlace(op, [&] { op.setCaseStyle(*style); });
  return success();
}

//===----------------------------------------------------------------------===//
// sv.for
//===----------------------------------------------------------------------===//

void ForOp::build(OpBuilder &builder, OperationState &result, Value lowerBound,
                  Value upperBound, Value step, StringRef name,
                  std::function<void(BlockArgument)> body) {
  OpBuilder::InsertionGuard guard(builder);
  build(builder, result, lowerBound, upperBound, step, name);
  Block *block = builder.createBlock(result.regions.front().get());
  BlockArgument inductionVar =
      block->addArgument(lowerBound.getType(), result.location);
  if (body)
    body(inductionVar);
}

void ForOp::build(OpBuilder &builder, OperationState &result,
                  int64_t lowerBound, int64_t upperBound, int64_t step,
                  IntegerType type, StringRef name,
                  std::function<void(BlockArgument)> body) {
  Location loc = result.location;
  Value lb = hw::ConstantOp::create(builder, loc, type, lowerBound);
  Value ub = hw::ConstantOp::create(builder, loc, type, upperBound);
  Value st = hw::ConstantOp::create(builder, loc, type, step);
  build(builder, result, lb, ub, st, name, std::move(body));
}

ParseResult ForOp::parse(OpAsmParser &parser, OperationState &result) {
  OpAsmParser::Argument inductionVar;
  OpAsmParser::UnresolvedOperand lowerBound, upperBound, step;
  Type type;
  if (parser.parseOperand(inductionVar.ssaName, /*allowResultNumber=*/true) ||
      parser.parseEqual() || parser.parseOperand(lowerBound) ||
      parser.parseKeyword("to") || parser.parseOperand(upperBound) ||
      parser.parseKeyword("step") || parser.parseOperand(step) ||
      parser.parseColonType(type) ||
      parser.resolveOperands({lowerBound, upperBound, step}, type,
                             result.operands))
    return failure();

  inductionVar.type = type;
  Region *body = result.addRegion();
  if (parser.parseRegion(*body, inductionVar))
    return failure();

  if (parseCheckedOptionalAttrDict(parser, result))
    return failure();

  // A name in the dictionary is the one that the variable's spelling lost.
  StringAttr nameAttrName = getInductionVarNameAttrName(result.name);
  StringRef name = inductionVar.ssaName.name;
  if (isNamedSSAValue(name) && !result.attributes.get(nameAttrName))
    result.attributes.append(
        nameAttrName, parser.getBuilder().getStringAttr(name.drop_front()));
  return success();
}

void ForOp::print(OpAsmPrinter &p) {
  p << " ";
  p.printOperand(getInductionVar());
  p << " = " << getLowerBound() << " to " << getUpperBound() << " step "
    << getStep() << " : " << getInductionVar().getType() << " ";
  p.printRegion(getBody(), /*printEntryBlockArgs=*/false,
                /*printBlockTerminators=*/false);
  SmallVector<StringRef, 1> elided;
  StringRef name = getInductionVarName();
  if (name.empty() || printsAsNamed(p, getInductionVar(), name))
    elided.push_back(getInductionVarNameAttrName());
  p.printOptionalAttrDict((*this)->getAttrs(), elided);
}

/// Checks that the body block has the one induction variable, of the bounds'
/// type, that the printer and the canonicalization read.
static LogicalResult verifyInductionVariable(Operation *op, Block &body,
                                             Type boundsType) {
  if (body.getNumArguments() != 1)
    return op->emitOpError("must have exactly one block argument");
  if (body.getArgument(0).getType() != boundsType)
    return op->emitOpError("block argument type must match loop bounds type");
  return success();
}

LogicalResult ForOp::verify() {
  return verifyInductionVariable(*this, *getBodyBlock(),
                                 getLowerBound().getType());
}

void ForOp::getAsmBlockArgumentNames(Region &region,
                                     OpAsmSetValueNameFn setNameFn) {
  if (region.empty() || region.front().getNumArguments() == 0)
    return;
  setNameFn(region.front().getArgument(0), getInductionVarName());
}

/// Whether a loop from `lb` by `step` to `ub` runs its body exactly once: the
/// second value of the induction variable is the upper bound, and the first
/// one lies below it whichever way the bounds are compared.
static bool runsExactlyOnce(const APInt &lb, const APInt &ub,
                            const APInt &step) {
  return !step.isZero() && lb + step == ub && lb.slt(ub) && lb.ult(ub);
}

LogicalResult ForOp::canonicalize(ForOp op, PatternRewriter &rewriter) {
  APInt lb, ub, step;
  if (!matchPattern(op.getLowerBound(), m_ConstantInt(&lb)) ||
      !matchPattern(op.getUpperBound(), m_ConstantInt(&ub)) ||
      !matchPattern(op.getStep(), m_ConstantInt(&step)))
    return failure();
  if (lb.getBitWidth() != ub.getBitWidth() ||
      lb.getBitWidth() != step.getBitWidth() || !runsExactlyOnce(lb, ub, step))
    return failure();

  rewriter.inlineBlockBefore(op.getBodyBlock(), op, op.getLowerBound());
  rewriter.eraseOp(op);
  return success();
}

//===----------------------------------------------------------------------===//
// sv.generate.case
//===----------------------------------------------------------------------===//

/// Parses `case (pattern, "name") { ... }` entries until no "case" follows.
static ParseResult
parseCaseRegions(OpAsmParser &parser, ArrayAttr &casePatterns,
                 ArrayAttr &caseNames,
                 SmallVectorImpl<std::unique_ptr<Region>> &caseRegions) {
  SmallVector<Attribute> patterns;
  SmallVector<Attribute> names;
  while (succeeded(parser.parseOptionalKeyword("case"))) {
    Attribute pattern;
    StringAttr name;
    auto region = std::make_unique<Region>();
    if (parser.parseLParen() || parser.parseAttribute(pattern) ||
        parser.parseComma() || parser.parseAttribute(name) ||
        parser.parseRParen() || parser.parseRegion(*region))
      return failure();
    if (region->empty())
      region->emplaceBlock();
    patterns.push_back(pattern);
    names.push_back(name);
    caseRegions.push_back(std::move(region));
  }
  Builder &builder = parser.getBuilder();
  casePatterns = builder.getArrayAttr(patterns);
  caseNames = builder.getArrayAttr(names);
  return success();
}

/// Prints one line per case. Only cases that have a pattern and a name are
/// printed, so an unverified operation cannot make the printer read past its
/// arrays.
static void printCaseRegions(OpAsmPrinter &p, Operation *op,
                             ArrayAttr casePatterns, ArrayAttr caseNames,
                             MutableArrayRef<Region> caseRegions) {
  size_t count = caseRegions.size();
  if (casePatterns)
    count = std::min<size_t>(count, casePatterns.size());
  else
    count = 0;
  if (caseNames)
    count = std::min<size_t>(count, caseNames.size());
  else
    count = 0;
  for (size_t i = 0; i < count; ++i) {
    p.printNewline();
    p << "case (";
    p.printAttribute(casePatterns[i]);
    p << ", ";
    p.printAttribute(caseNames[i]);
    p << ") ";
    p.printRegion(caseRegions[i]);
  }
  p.printNewline();
}

LogicalResult GenerateCaseOp::verify() {
  ArrayAttr patterns = getCasePatterns();
  ArrayAttr names = getCaseNames();
  if (patterns.size() != getNumRegions() || names.size() != patterns.size())
    return emitOpError(
        "Size of caseRegions, patterns, and caseNames must match");

  llvm::SmallDenseSet<StringRef, 8> seen;
  for (Attribute name : names) {
    auto str = dyn_cast_or_null<StringAttr>(name);
    if (!str)
      return emitOpError("caseNames must all be string attributes");
    if (!seen.insert(str.getValue()).second)
      return emitOpError("caseNames must be unique");
  }
  return success();
}

//===----------------------------------------------------------------------===//
// sv.generate.for
//===----------------------------------------------------------------------===//

/// Reads a bound of type `type`: a typed attribute, where a bare integer
/// takes `type`, optionally followed by ": type" as the printer writes it.
static ParseResult parseTypedAttrWithFallback(OpAsmParser &parser,
                                              TypedAttr &result, Type type) {
  Attribute attr;
  if (parser.parseAttribute(attr, type))
    return failure();
  auto typed = dyn_cast<TypedAttr>(attr);
  auto fail = [&] {
    return parser.emitError(parser.getCurrentLocation())
           << "expected typed attribute with type " << type;
  };
  if (!typed || typed.getType() != type)
    return fail();
  if (succeeded(parser.parseOptionalColon())) {
    Type written;
    if (parser.parseType(written) || written != type)
      return fail();
  }
  result = typed;
  return success();
}

ParseResult GenerateForOp::parse(OpAsmParser &parser, OperationState &result) {
  auto body = std::make_unique<Region>();
  OpAsmParser::Argument inductionVar;
  if (parser.parseArgument(inductionVar, /*allowType=*/true))
    return parser.emitError(parser.getCurrentLocation())
           << "expected induction variable argument";

  Type type = inductionVar.type;
  TypedAttr lowerBound, upperBound, step;
  StringAttr genBlockName;
  if (parser.parseEqual() ||
      parseTypedAttrWithFallback(parser, lowerBound, type) ||
      parser.parseKeyword("to") ||
      parseTypedAttrWithFallback(parser, upperBound, type) ||
      parser.parseKeyword("step") ||
      parseTypedAttrWithFallback(parser, step, type) ||
      parser.parseKeyword("name") || parser.parseAttribute(genBlockName))
    return failure();

  if (parser.parseRegion(*body, inductionVar))
    return failure();

  Properties &props = result.getOrAddProperties<Properties>();
  props.setLowerBound(lowerBound);
  props.setUpperBound(upperBound);
  props.setStep(step);
  props.setGenBlockName(genBlockName);
  StringRef name = inductionVar.ssaName.name;
  if (isNamedSSAValue(name))
    props.setInductionVarName(
        parser.getBuilder().getStringAttr(name.drop_front()));

  // A name in the dictionary is the one that the variable's spelling lost;
  // the operation takes it over the property set above when it is created.
  if (parseCheckedOptionalAttrDict(parser, result))
    return failure();

  result.addRegion(std::move(body));
  return success();
}

void GenerateForOp::print(OpAsmPrinter &p) {
  p << " ";
  Block *block = getBodyBlock();
  p.printOperand(block->getArgument(0));
  p << " : " << block->getArgument(0).getType() << " = ";
  p.printAttribute(getLowerBound());
  p << " to ";
  p.printAttribute(getUpperBound());
  p << " step ";
  p.printAttribute(getStep());
  p << " name ";
  p.printAttributeWithoutType(getGenBlockNameAttr());
  p << " ";
  p.printRegion(getBody(), /*printEntryBlockArgs=*/false);
  SmallVector<StringRef, 5> elided(getAttributeNames());
  std::optional<StringRef> name = getInductionVarName();
  if (name && !printsAsNamed(p, block->getArgument(0), *name))
    llvm::erase(elided, getInductionVarNameAttrName());
  p.printOptionalAttrDict((*this)->getAttrs(), elided);
}

LogicalResult GenerateForOp::verify() {
  if (failed(verifyInductionVariable(*this, *getBodyBlock(),
                                     getLowerBound().getType())))
    return failure();
  if (!isa<IntegerType>(getLowerBound().getType()))
    return emitOpError("loop bounds must be integer types");
  return success();
}

void GenerateForOp::getAsmBlockArgumentNames(Region &region,
                                             OpAsmSetValueNameFn setNameFn) {
  if (region.empty() || region.front().getNumArguments() == 0)
    return;
  // Without a name of its own the variable must print numbered, as `%0`,
  // since that is the only spelling the parser reads back as no name; left
  // to the printer it would become `%arg0`, which reads back as the name
  // "arg0". An empty name is no name either.
  setNameFn(region.front().getArgument(0),
            getInductionVarName().value_or(StringRef()));
}

//===----------------------------------------------------------------------===//
// Registration
//===----------------------------------------------------------------------===//

#define GET_OP_CLASSES
#include "sv/SVProceduralOps.cpp.inc"

void SVDialect::registerProceduralOps() {
  addOperations<
#define GET_OP_LIST
#include "sv/SVProceduralOps.cpp.inc"
      >();
}
