//===- ProceduralBuildersTest.cpp - Callback builders of procedural ops ---===//

#include "TestUtils.h"

#include "sv/SVProcedural.h"

using namespace mlir;
using namespace vorel;
using namespace vorel::sv;
using namespace vorel::test;

namespace {

// Checks that the callback builders of procedural operations create the right regions, run each
// callback inside its region and then put the insertion point back. A test passes callbacks that
// insert opaque `test.*` operations, then reads the names found in each block to see where they
// landed. The shared `builder` starts at the end of the body of `module`, and
// `expectInsertionPointRestored` compares against that place, so it is to be called at module
// level and not inside a callback. Later tests cover case patterns, their bit encoding and the
// values read from emptied properties.
class ProceduralBuildersTest : public SVTest {
protected:
  // The `test.*` operations belong to no dialect, so the context has to allow unregistered ones
  // before the first is created.
  ProceduralBuildersTest() {
    context.allowUnregisteredDialects();
    module = ModuleOp::create(loc);
    builder.setInsertionPointToEnd(module->getBody());
  }

  /// An opaque value of `type`, defined at the current insertion point.
  Value makeValue(Type type) {
    OperationState state(loc, "test.source");
    state.addTypes(type);
    return builder.create(state)->getResult(0);
  }

  /// An opaque statement named `name` at the current insertion point.
  void makeStatement(StringRef name) {
    OperationState state(loc, name);
    builder.create(state);
  }

  /// Names of the operations in `block`, in order.
  static std::vector<std::string> opNames(Block &block) {
    // Only direct children are listed. An `sv.if` appears as one name whatever its branches
    // contain.
    std::vector<std::string> names;
    for (Operation &op : block)
      names.push_back(op.getName().getStringRef().str());
    return names;
  }

  /// Checks that the builder still inserts at the end of the module body.
  void expectInsertionPointRestored() {
    // Block and position are both compared, since a builder left in the right block but before its
    // last operation would insert in the wrong order.
    EXPECT_EQ(builder.getInsertionBlock(), module->getBody());
    EXPECT_EQ(builder.getInsertionPoint(), module->getBody()->end());
  }

  // Members of a derived class are destroyed before those of its base, so the module goes before
  // anything the base fixture holds.
  OwningOpRef<ModuleOp> module;
};

// Whether an else region is filled depends on whether a callback was given, not on what the
// callback does. The then block exists in either case.
TEST_F(ProceduralBuildersTest, IfBuilderMakesElseOnlyWithCallback) {
  Value cond = makeValue(builder.getI1Type());
  // The callback runs while `create` is still working, so `initial` has no value yet inside it and
  // is used only afterwards.
  InitialOp initial = InitialOp::create(builder, loc, [&] {
    IfOp thenOnly =
        IfOp::create(builder, loc, cond, [&] { makeStatement("test.then"); });
    EXPECT_EQ(opNames(*thenOnly.getThenBlock()),
              std::vector<std::string>{"test.then"});
    EXPECT_TRUE(thenOnly.getElseRegion().empty());

    // `{}` is an empty function and `[] {}` is a callable one that does nothing. The first still
    // yields a then block, and the second is enough to make an else block, which stays empty.
    IfOp bothEmpty = IfOp::create(builder, loc, cond, {}, [] {});
    EXPECT_TRUE(bothEmpty.getThenBlock()->empty());
    ASSERT_TRUE(bothEmpty.hasElse());
    EXPECT_TRUE(bothEmpty.getElseBlock()->empty());

    IfOp both = IfOp::create(
        builder, loc, cond, [&] { makeStatement("test.then"); },
        [&] { makeStatement("test.else"); });
    EXPECT_EQ(opNames(*both.getElseBlock()),
              std::vector<std::string>{"test.else"});
    // Each builder returned to the body of the initial block.
    makeStatement("test.after");
  });
  expectInsertionPointRestored();
  // The three ifs lie side by side and "test.after" comes last. Had a builder stayed in a branch,
  // the later operations would be nested and missing from this list.
  EXPECT_EQ(
      opNames(*initial.getBodyBlock()),
      (std::vector<std::string>{"sv.if", "sv.if", "sv.if", "test.after"}));
  EXPECT_TRUE(succeeded(verify(*module)));
}

// The condition can be given as text, a string attribute, a symbol reference or a finished
// identifier. Attributes are uniqued, so all four must end up with the very same one.
TEST_F(ProceduralBuildersTest, IfDefBuildersAgreeOnTheCondition) {
  auto name = builder.getStringAttr("SIM");
  auto ref = FlatSymbolRefAttr::get(name);
  auto ident = MacroIdentAttr::get(&context, ref);
  IfDefOp fromText = IfDefOp::create(builder, loc, "SIM", {}, {});
  // The callable but idle else function is what separates this op from `fromText`, which gets no
  // else block.
  IfDefOp fromName = IfDefOp::create(builder, loc, name, {}, [] {});
  IfDefOp fromRef = IfDefOp::create(builder, loc, ref, {}, {});
  IfDefOp fromIdent =
      IfDefOp::create(builder, loc, ident, [&] { makeStatement("test.then"); });
  expectInsertionPointRestored();
  for (IfDefOp op : {fromText, fromName, fromRef, fromIdent})
    EXPECT_EQ(op.getCond(), ident);
  EXPECT_TRUE(fromText.getThenBlock()->empty());
  EXPECT_FALSE(fromText.hasElse());
  ASSERT_TRUE(fromName.hasElse());
  EXPECT_TRUE(fromName.getElseBlock()->empty());
  EXPECT_EQ(opNames(*fromIdent.getThenBlock()),
            std::vector<std::string>{"test.then"});

  // The procedural variant is built inside an initial block. It has just an else callback, which
  // must not end up in the then block.
  InitialOp::create(builder, loc, [&] {
    IfDefProceduralOp proc = IfDefProceduralOp::create(
        builder, loc, name, {}, [&] { makeStatement("test.else"); });
    EXPECT_EQ(proc.getCond(), ident);
    EXPECT_EQ(opNames(*proc.getElseBlock()),
              std::vector<std::string>{"test.else"});
  });
  expectInsertionPointRestored();
}

// Covers the blocks driven by events or resets and those without either, in each case checking
// which regions exist.
TEST_F(ProceduralBuildersTest, EventBlocks) {
  Value clk = makeValue(builder.getI1Type());
  Value rst = makeValue(builder.getI1Type());

  // Events and operands are paired by index: entry 0 is the rising edge of `clk`, entry 1 the
  // falling edge of `rst`.
  AlwaysOp always = AlwaysOp::create(
      builder, loc, {EventControl::AtPosEdge, EventControl::AtNegEdge},
      ValueRange{clk, rst}, [&] { makeStatement("test.body"); });
  expectInsertionPointRestored();
  ASSERT_EQ(always.getEvents().size(), 2u);
  EXPECT_EQ(always.getCondition(1).event, EventControl::AtNegEdge);
  EXPECT_EQ(always.getCondition(1).value, rst);
  EXPECT_EQ(opNames(*always.getBodyBlock()),
            std::vector<std::string>{"test.body"});

  // Without a reset the clock is the sole operand, the edge is an empty optional and the reset
  // region has no block at all, whereas the body has one even without a callback.
  AlwaysFFOp clockOnly =
      AlwaysFFOp::create(builder, loc, EventControl::AtPosEdge, clk, {});
  EXPECT_EQ(clockOnly.getResetStyle(), ResetType::NoReset);
  EXPECT_FALSE(clockOnly.getResetEdge().has_value());
  EXPECT_EQ(clockOnly->getNumOperands(), 1u);
  EXPECT_TRUE(clockOnly.getBodyBlock()->empty());
  EXPECT_TRUE(clockOnly.getResetBlk().empty());

  // The two callbacks follow the reset value: first the body, then the reset block. Swapping them
  // would compile, so the differing statement names are what tells them apart.
  AlwaysFFOp withReset = AlwaysFFOp::create(
      builder, loc, EventControl::AtPosEdge, clk, ResetType::AsyncReset,
      EventControl::AtNegEdge, rst, [&] { makeStatement("test.body"); },
      [&] { makeStatement("test.reset"); });
  expectInsertionPointRestored();
  EXPECT_EQ(withReset.getResetStyle(), ResetType::AsyncReset);
  EXPECT_EQ(withReset.getResetEdge(), EventControl::AtNegEdge);
  EXPECT_EQ(withReset.getReset(), rst);
  EXPECT_EQ(opNames(withReset.getResetBlk().front()),
            std::vector<std::string>{"test.reset"});

  // A missing callback still gives the operation a body block, so callers can insert into it
  // later.
  AlwaysCombOp comb = AlwaysCombOp::create(builder, loc, {});
  OrderedOutputOp ordered = OrderedOutputOp::create(
      builder, loc, [&] { makeStatement("test.ordered"); });
  expectInsertionPointRestored();
  EXPECT_TRUE(comb.getBodyBlock()->empty());
  EXPECT_EQ(opNames(*ordered.getBodyBlock()),
            std::vector<std::string>{"test.ordered"});
  EXPECT_TRUE(succeeded(verify(*module)));
}

TEST_F(ProceduralBuildersTest, ForBuilderFromIntegers) {
  InitialOp initial = InitialOp::create(builder, loc, [&] {
    // Filled by the callback, because the induction variable is handed out while `loop` is still
    // being created.
    BlockArgument seen;
    // The integers are lower bound, upper bound and step, and the type is used for the induction
    // variable.
    ForOp loop = ForOp::create(builder, loc, 0, 8, 1, builder.getI32Type(), "i",
                               [&](BlockArgument iv) {
                                 seen = iv;
                                 makeStatement("test.body");
                               });
    EXPECT_EQ(seen, loop.getInductionVar());
    EXPECT_EQ(loop.getInductionVarName(), "i");
    EXPECT_EQ(seen.getType(), builder.getI32Type());
    EXPECT_EQ(opNames(*loop.getBodyBlock()),
              std::vector<std::string>{"test.body"});
  });
  expectInsertionPointRestored();
  // The bounds are constants in front of the loop, in their order.
  std::vector<int64_t> bounds;
  // `getOps` visits only the direct children in order, so the result also shows that the constants
  // are not inside the loop.
  for (auto constant : initial.getBodyBlock()->getOps<hw::ConstantOp>())
    bounds.push_back(constant.getValue().getSExtValue());
  EXPECT_EQ(bounds, (std::vector<int64_t>{0, 8, 1}));
  EXPECT_TRUE(isa<ForOp>(initial.getBodyBlock()->back()));
  EXPECT_TRUE(succeeded(verify(*module)));
}

// Each further name is nested in the else branch of the one before, which gives an else-if chain
// of macro tests.
TEST_F(ProceduralBuildersTest, NestedIfDefs) {
  auto names = SmallVector<StringAttr>{builder.getStringAttr("A"),
                                       builder.getStringAttr("B"),
                                       builder.getStringAttr("C")};
  // The helper leaves creating the op to this function. Its else callback is what builds the next
  // level, so it has to be passed on to `IfDefOp`.
  auto ifdefCtor = [&](StringAttr name, std::function<void()> thenCtor,
                       std::function<void()> elseCtor) {
    IfDefOp::create(builder, loc, name, std::move(thenCtor),
                    std::move(elseCtor));
  };

  // No names: only the default branch is built.
  createNestedIfDefs({}, ifdefCtor, {}, [&] { makeStatement("test.default"); });
  EXPECT_EQ(opNames(*module->getBody()),
            std::vector<std::string>{"test.default"});
  // Empties the body so that the walk below finds a single operation at the top. The builder
  // points at the end of the block, which clearing leaves valid.
  module->getBody()->clear();

  std::vector<unsigned long> thenCalls;
  createNestedIfDefs(names, ifdefCtor,
                     [&](unsigned long index) {
                       thenCalls.push_back(index);
                       makeStatement("test.then");
                     },
                     {});
  expectInsertionPointRestored();
  // A level's then branch is built before its else branch, so the indices come in the order of the
  // names. Building else first would give 2, 1, 0.
  EXPECT_EQ(thenCalls, (std::vector<unsigned long>{0, 1, 2}));

  // A { then } else { B { then } else { C { then } else { } } }
  Block *level = module->getBody();
  // Goes down one else block per name and demands exactly one operation at each level, so siblings
  // or a wrong nesting order are caught.
  for (StringRef name : {"A", "B", "C"}) {
    ASSERT_EQ(level->getOperations().size(), 1u);
    auto ifdef = cast<IfDefOp>(level->front());
    EXPECT_EQ(ifdef.getCond().getIdent().getValue(), name);
    EXPECT_EQ(opNames(*ifdef.getThenBlock()),
              std::vector<std::string>{"test.then"});
    ASSERT_TRUE(ifdef.hasElse());
    level = ifdef.getElseBlock();
  }
  // The last else block exists but is empty, because no default callback was given.
  EXPECT_TRUE(level->empty());
}

/// What the case callback saw: its indices and insertion blocks.
struct RecordingCaseCtor {
  // Entry i of both vectors belongs to the same call of the callback.
  std::vector<size_t> indices;
  std::vector<Block *> blocks;
};

// The callback is called once per case, with the builder already inside that case's block. It
// fills the block and returns the pattern for it.
TEST_F(ProceduralBuildersTest, CaseBuilderCallsBackPerCase) {
  Value cond = makeValue(builder.getIntegerType(2));
  InitialOp::create(builder, loc, [&] {
    bool called = false;
    // With a count of zero the callback is never called and the operation has no regions. The
    // return type is spelled out because `nullptr` alone would not give the pointer type the
    // builder expects.
    CaseOp none = CaseOp::create(builder, loc, CaseStmtType::CaseStmt, cond, 0,
                                 [&](size_t) -> std::unique_ptr<CasePattern> {
                                   called = true;
                                   return nullptr;
                                 });
    EXPECT_FALSE(called);
    EXPECT_EQ(none->getNumRegions(), 0u);
    EXPECT_TRUE(none.getCasePatterns().empty());

    RecordingCaseCtor record;
    CaseOp op = CaseOp::create(
        builder, loc, CaseStmtType::CaseZStmt,
        ValidationQualifierTypeEnum::ValidationQualifierUnique, cond, 3,
        [&](size_t index) -> std::unique_ptr<CasePattern> {
          record.indices.push_back(index);
          // Recorded before anything is inserted, to be compared later with the block the
          // operation reports for this case.
          record.blocks.push_back(builder.getInsertionBlock());
          makeStatement("test.case");
          // Bits are listed from the least significant one, so this pattern is z in bit 0 and 1 in
          // bit 1. The branches return different pattern classes, which works because the lambda
          // names the common base pointer as its result.
          if (index == 0)
            return std::make_unique<CaseBitPattern>(
                ArrayRef<CasePatternBit>{CasePatternBit::AnyZ,
                                         CasePatternBit::One},
                &context);
          // The number 2 in two bits is 10, an exact pattern without x or z.
          if (index == 1)
            return std::make_unique<CaseBitPattern>(APInt(2, 2), &context);
          return std::make_unique<CaseDefaultPattern>(&context);
        });
    EXPECT_EQ(record.indices, (std::vector<size_t>{0, 1, 2}));
    EXPECT_EQ(op.getCaseStyle(), CaseStmtType::CaseZStmt);
    EXPECT_EQ(op.getValidationQualifier(),
              ValidationQualifierTypeEnum::ValidationQualifierUnique);

    auto cases = op.getCases();
    ASSERT_EQ(cases.size(), 3u);
    // Region i, case i and call i must all agree, otherwise a pattern would guard the statements
    // of another case.
    for (size_t i = 0; i < 3; ++i) {
      EXPECT_EQ(cases[i].block, &op->getRegion(i).front());
      EXPECT_EQ(cases[i].block, record.blocks[i]);
      EXPECT_EQ(opNames(*cases[i].block),
                std::vector<std::string>{"test.case"});
    }
    auto *first = dyn_cast<CaseBitPattern>(cases[0].pattern.get());
    ASSERT_TRUE(first);
    EXPECT_EQ(first->getBit(0), CasePatternBit::AnyZ);
    EXPECT_EQ(first->getBit(1), CasePatternBit::One);
    EXPECT_TRUE(first->hasZ());
    EXPECT_FALSE(cases[1].pattern->hasZ());
    EXPECT_TRUE(isa<CaseDefaultPattern>(cases[2].pattern.get()));
  });
  expectInsertionPointRestored();
  EXPECT_TRUE(succeeded(verify(*module)));
}

TEST_F(ProceduralBuildersTest, CaseBuilderLabelsMustCoverTheCondition) {
  // A built label narrower than the condition would print as text that
  // reads back widened; one for a condition wider than any pattern can be
  // would need an integer type that MLIR does not read back.
  struct Case {
    unsigned condWidth, labelWidth;
    std::string message;
  };
  // An empty message means the op verifies. Patterns use two encoded bits per position, so the
  // widest has `kMaxWidth / 2` = 16777215 / 2 = 8388607 positions. One more would need 16777216
  // encoded bits, so the last row fails on the condition's width before its one-bit label matters.
  const Case cases[] = {
      {2, 2, ""},
      {2, 1,
       "'sv.case' op case pattern #0 has 1 bits, fewer than the "
       "condition type 'i2'"},
      {IntegerType::kMaxWidth / 2 + 1, 1,
       "'sv.case' op case pattern #0 needs 8388608 bits, more than the "
       "largest pattern width 8388607"},
  };
  for (const Case &c : cases) {
    Value cond = makeValue(builder.getIntegerType(c.condWidth));
    // Assigned inside the callback, since the verifier is run on the case op itself and not on the
    // initial block around it.
    CaseOp op;
    InitialOp::create(builder, loc, [&] {
      op = CaseOp::create(builder, loc, CaseStmtType::CaseStmt, cond, 1,
                          [&](size_t) -> std::unique_ptr<CasePattern> {
                            return std::make_unique<CaseBitPattern>(
                                APInt(c.labelWidth, 1), &context);
                          });
    });
    EXPECT_EQ(verifyMessage(op), c.message) << c.condWidth;
  }
}

// Each position takes two bits, position 0 lowest, with 0, 1, x and z stored as 0, 1, 2 and 3. For
// 0, x, 1 that is 0 + 2 * 4 + 1 * 16 = 24, and for 1, 0, z, x it is 1 + 0 + 3 * 16 + 2 * 64 = 177.
// An empty pattern is a zero-width integer.
TEST(CasePatternTest, BitEncoding) {
  MLIRContext context;
  using B = CasePatternBit;
  struct Case {
    std::vector<B> bits;
    uint64_t encoded;
    bool hasX, hasZ;
  };
  const Case cases[] = {
      {{B::Zero, B::AnyX, B::One}, 24, true, false},
      {{B::One, B::Zero, B::AnyZ, B::AnyX}, 177, true, true},
      {{}, 0, false, false},
  };
  for (const Case &c : cases) {
    CaseBitPattern pattern(c.bits, &context);
    auto attr = cast<IntegerAttr>(pattern.attr());
    EXPECT_EQ(attr.getType().getIntOrFloatBitWidth(), 2 * c.bits.size());
    EXPECT_EQ(attr.getValue().getZExtValue(), c.encoded);
    EXPECT_EQ(pattern.hasX(), c.hasX);
    EXPECT_EQ(pattern.hasZ(), c.hasZ);
    for (size_t i = 0; i < c.bits.size(); ++i)
      EXPECT_EQ(pattern.getBit(i), c.bits[i]);
  }

  // An exact value is spread over the pairs: 5 is 101, which becomes 1 + 0 + 16 = 17.
  CaseBitPattern exact(APInt(3, 5), &context);
  EXPECT_EQ(cast<IntegerAttr>(exact.attr()).getValue().getZExtValue(), 17u);
  EXPECT_FALSE(exact.hasX() || exact.hasZ());

  // Wider than 64 bits: every pair lands in its place.
  std::vector<B> wide(40, B::Zero);
  wide[0] = B::One;
  wide[33] = B::AnyX;
  wide[39] = B::AnyZ;
  CaseBitPattern widePattern(wide, &context);
  // The width counts positions, not encoded bits, so it is 40 and not 80.
  EXPECT_EQ(widePattern.getWidth(), 40u);
  // Rebuilding from the attribute shows that it carries the whole pattern, including the x and z
  // found in the upper word.
  CaseBitPattern reread(cast<IntegerAttr>(widePattern.attr()));
  for (size_t i = 0; i < wide.size(); ++i)
    EXPECT_EQ(reread.getBit(i), wide[i]);
  EXPECT_TRUE(reread.hasX() && reread.hasZ());

  EXPECT_EQ(std::string({getLetter(B::Zero), getLetter(B::One),
                         getLetter(B::AnyX), getLetter(B::AnyZ)}),
            "01xz");
}

TEST(CasePatternTest, OtherKinds) {
  MLIRContext context;
  // The bit patterns above need only builtin integer attributes; the expression pattern has an
  // attribute of its own, so the dialects are loaded first.
  context.loadDialect<SVDialect, hw::HWDialect>();
  CaseExprPattern expr(&context);
  CaseDefaultPattern dflt(&context);
  EXPECT_EQ(expr.attr(), CaseExprPatternAttr::get(&context));
  EXPECT_EQ(dflt.attr(), UnitAttr::get(&context));
  EXPECT_EQ(expr.getKind(), CasePattern::CPK_Expr);
  EXPECT_EQ(dflt.getKind(), CasePattern::CPK_Default);
  // The casts give both list elements the same pointer type, without which the loop could not
  // deduce one.
  for (CasePattern *p :
       {static_cast<CasePattern *>(&expr), static_cast<CasePattern *>(&dflt)})
    EXPECT_FALSE(p->hasX() || p->hasZ());
}

// Getters must fall back to a default when a property is missing or holds the wrong kind of
// attribute, and the printer must cope with the same state.
TEST_F(ProceduralBuildersTest, EmptiedDefaultPropertiesReadAsDefaults) {
  Value clk = makeValue(builder.getI1Type());
  AlwaysFFOp ff = AlwaysFFOp::create(builder, loc, EventControl::AtPosEdge, clk,
                                     ResetType::SyncReset,
                                     EventControl::AtPosEdge, clk, {}, {});
  // The op was built with a synchronous reset, so reading `NoReset` shows that the value comes
  // from the fallback and not from the creation.
  ff->setInherentAttr(ff.getResetStyleAttrName(), Attribute());
  EXPECT_EQ(ff.getResetStyle(), ResetType::NoReset);

  InitialOp::create(builder, loc, [&] {
    // Zero cases means the empty callback is never called.
    CaseOp op =
        CaseOp::create(builder, loc, CaseStmtType::CaseXStmt, clk, 0, {});
    // A unit attribute is no case style, so this checks the wrong kind, while the qualifier below
    // is removed outright. Both read as the plain defaults.
    op->setInherentAttr(op.getCaseStyleAttrName(), builder.getUnitAttr());
    op->setInherentAttr(op.getValidationQualifierAttrName(), Attribute());
    EXPECT_EQ(op.getCaseStyle(), CaseStmtType::CaseStmt);
    EXPECT_EQ(op.getValidationQualifier(),
              ValidationQualifierTypeEnum::ValidationQualifierPlain);

    ForOp loop =
        ForOp::create(builder, loc, 0, 1, 1, builder.getI8Type(), "i", {});
    // A loop whose name was removed reports an empty string, and the printed text checked below
    // still contains its induction variable.
    loop->setInherentAttr(loop.getInductionVarNameAttrName(), Attribute());
    EXPECT_EQ(loop.getInductionVarName(), "");
  });

  // Printing reads every property; it must not touch a null attribute.
  std::string text = print(*module);
  // The pieces of text come from the emptied ops. "noreset" is printed in place of the removed
  // style, although the reset edge and operand are still there.
  EXPECT_NE(text.find("sv.alwaysff(posedge"), std::string::npos);
  EXPECT_NE(text.find("(noreset : posedge"), std::string::npos);
  EXPECT_NE(text.find("sv.for %"), std::string::npos);
}

} // namespace
