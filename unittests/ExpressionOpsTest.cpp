//===- ExpressionOpsTest.cpp - Expression operations ----------------------===//
//
// The builders of the expression operations, their result-type inference
// and the folding of sv.concat_str, which the textual tests cannot reach.
//
//===----------------------------------------------------------------------===//

#include "TestUtils.h"

using namespace mlir;
using namespace vorel;
using namespace vorel::sv;
using namespace vorel::test;

namespace {

/// A function whose arguments are the operands, and a builder before its
/// return.
class ExpressionOpsTest : public SVTest {
protected:
  // New operations go before the terminator, where the function's arguments are visible as
  // operands and the block stays well formed.
  ExpressionOpsTest() {
    module = parse(R"mlir(
      func.func @f(%a: i16, %i: i4, %s: !hw.string,
                   %al: !hw.alias<"s", !hw.string>) {
        return
      }
    )mlir");
    auto func = *module->getOps<func::FuncOp>().begin();
    body = &func.getBody().front();
    builder.setInsertionPoint(body->getTerminator());
  }

  // The index follows the signature: 0 is the i16 `%a`, 1 the i4 `%i`, 2 the string `%s` and 3 its
  // alias `%al`.
  Value arg(unsigned index) { return body->getArgument(index); }

  // Owns the function and what the tests insert into it; `body` points inside and is valid only as
  // long as this module lives.
  OwningOpRef<ModuleOp> module;
  Block *body = nullptr;
};

TEST_F(ExpressionOpsTest, ConstantsFromTheirType) {
  auto z = ConstantZOp::create(builder, loc, builder.getI4Type());
  auto x = ConstantXOp::create(builder, loc, builder.getI8Type());
  EXPECT_EQ(z.getType(), builder.getI4Type());
  EXPECT_EQ(x.getType(), builder.getI8Type());
  EXPECT_EQ(verifyMessage(z), "");
  EXPECT_TRUE(isExpression(z) && isExpression(x));
  EXPECT_TRUE(isExpression(ConstantStrOp::create(builder, loc, "s")));
  // A localparam yields a value too, yet is not an expression: having a result is not what
  // `isExpression` tests.
  EXPECT_FALSE(isExpression(LocalParamOp::create(
      builder, loc, builder.getI1Type(), builder.getBoolAttr(true), "p")));
}

// No result type is passed to either builder, so it has to come from the `value` attribute: an i8
// 5 gives i8, an i16 1 gives i16.
TEST_F(ExpressionOpsTest, LocalParamTakesItsTypeFromTheFirstValue) {
  NamedAttribute attrs[] = {
      builder.getNamedAttr("name", builder.getStringAttr("p")),
      builder.getNamedAttr("value", builder.getI8IntegerAttr(5))};
  auto fromAttrs = LocalParamOp::create(builder, loc, ValueRange(), attrs);
  EXPECT_EQ(fromAttrs.getType(), builder.getI8Type());
  EXPECT_EQ(fromAttrs.getName(), "p");
  EXPECT_EQ(verifyMessage(fromAttrs), "");

  // Properties reach the builder directly here, without the conversion from named attributes that
  // the first form needs.
  LocalParamOp::Properties props;
  props.value = builder.getI16IntegerAttr(1);
  props.name = builder.getStringAttr("q");
  auto fromProps = LocalParamOp::create(builder, loc, ValueRange(), props);
  EXPECT_EQ(fromProps.getType(), builder.getI16Type());
}

TEST_F(ExpressionOpsTest, PartSelectInfersItsWidth) {
  // Width 4 gives i4. Leaving the flag out stores no attribute at all, and the plain getter reads
  // that absence as false.
  auto up = IndexedPartSelectOp::create(builder, loc, arg(0), arg(1), 4u);
  EXPECT_EQ(up.getType(), builder.getI4Type());
  EXPECT_FALSE(up.getDecrement());
  EXPECT_FALSE(up.getDecrementAttr());

  // A width of 16 takes all of the i16 input. That is the largest slice that still verifies, since
  // the check refuses only widths greater than the input's.
  auto down =
      IndexedPartSelectOp::create(builder, loc, arg(0), arg(1), 16u, true);
  EXPECT_EQ(down.getType(), builder.getI16Type());
  EXPECT_TRUE(down.getDecrementAttr());
  EXPECT_EQ(verifyMessage(down), "");

  NamedAttribute attrs[] = {
      builder.getNamedAttr("width", builder.getI32IntegerAttr(3))};
  // The operands and `width` are enough for this form; the result type i3 follows from the
  // attribute's value.
  auto fromAttrs = IndexedPartSelectOp::create(
      builder, loc, ValueRange{arg(0), arg(1)}, attrs);
  EXPECT_EQ(fromAttrs.getType(), builder.getIntegerType(3));

  IndexedPartSelectOp::Properties props;
  props.width = builder.getI32IntegerAttr(2);
  auto fromProps = IndexedPartSelectOp::create(
      builder, loc, ValueRange{arg(0), arg(1)}, props);
  EXPECT_EQ(fromProps.getType(), builder.getI2Type());
}

TEST_F(ExpressionOpsTest, PartSelectWidthChecks) {
  // The given result type is kept and checked against the width.
  auto wrongResult = IndexedPartSelectOp::create(
      builder, loc, builder.getI8Type(), arg(0), arg(1), 4u);
  // The slice of 4 bits fits the 16-bit input, which leaves the 8-bit result as the mismatch.
  EXPECT_EQ(verifyMessage(wrongResult),
            "result width must be equal to slice width");

  // -1 reads as 4294967295.
  auto allOnes =
      IndexedPartSelectOp::create(builder, loc, builder.getI4Type(), arg(0),
                                  arg(1), builder.getI32IntegerAttr(-1));
  EXPECT_EQ(allOnes.getWidth(), 4294967295u);
  // The i4 result does not match this width either, but the complaint about the input's width is
  // the one reported.
  EXPECT_EQ(verifyMessage(allOnes),
            "slice width should not be greater than input width");
}

TEST_F(ExpressionOpsTest, PartSelectWiderThanAnyIntegerStillBuilds) {
  // No integer type has this width: the builders that infer the result type
  // build an operation that fails verification instead of ending the process.
  uint32_t width = IntegerType::kMaxWidth + 1;
  // The width is 16777215 + 1 = 16777216, the first one past the limit. The verifier then rejects
  // it for exceeding the 16 bits of `%a`.
  auto separate =
      IndexedPartSelectOp::create(builder, loc, arg(0), arg(1), width);
  EXPECT_EQ(verifyMessage(separate),
            "slice width should not be greater than input width");

  NamedAttribute attrs[] = {
      builder.getNamedAttr("width", builder.getI32IntegerAttr(-1))};
  // The same holds when the width arrives as a named attribute, here with -1 read as 4294967295.
  auto fromAttrs = IndexedPartSelectOp::create(
      builder, loc, ValueRange{arg(0), arg(1)}, attrs);
  EXPECT_EQ(verifyMessage(fromAttrs),
            "slice width should not be greater than input width");

  // Inference itself fails, with a diagnostic where a location is given.
  IndexedPartSelectOp::Properties props;
  props.width = builder.getI32IntegerAttr(-1);
  SmallVector<Type> types;
  // Has to be in place before the call below, so that the diagnostic emitted there is captured.
  LastDiagnostic diagnostic(context);
  // Operands and dictionary are left empty, so the width can come from the properties alone. The
  // width that the builders let through is a failure at this level.
  EXPECT_TRUE(failed(IndexedPartSelectOp::inferReturnTypes(
      &context, loc, {}, {}, &props, {}, types)));
  EXPECT_EQ(diagnostic.message,
            "part select width 4294967295 exceeds the largest "
            "integer width 16777215");
}

TEST_F(ExpressionOpsTest, PartSelectWithoutWidthCannotInfer) {
  Value a = arg(0), i = arg(1);
  // Unlike a width that is too large, a missing one ends the process. The statement runs in a
  // child process, so the test itself goes on; the pattern is a regular expression, hence the
  // escaped parentheses and dot.
  EXPECT_DEATH(IndexedPartSelectOp::create(builder, loc, ValueRange{a, i},
                                           ArrayRef<NamedAttribute>()),
               "Failed to infer result type\\(s\\)\\.");
  // The empty pattern matches any output: only the death of the process is checked, not its
  // message.
  EXPECT_DEATH(IndexedPartSelectOp::create(builder, loc, a, i, IntegerAttr()),
               "");
}

TEST_F(ExpressionOpsTest, PartSelectAttributesOfTheWrongKindEndTheProcess) {
  // Both builders that take named attributes, with each property of the
  // wrong kind: the reason is reported before LLVM's fatal error.
  Value a = arg(0), i = arg(1);
  NamedAttribute badWidth[] = {
      builder.getNamedAttr("width", builder.getStringAttr("4"))};
  // The width is valid here, so that the bool given for `decrement` is what fails.
  NamedAttribute badDecrement[] = {
      builder.getNamedAttr("width", builder.getI32IntegerAttr(4)),
      builder.getNamedAttr("decrement", builder.getBoolAttr(true))};
  struct Case {
    // Only refers to the arrays above, which must outlive the table.
    ArrayRef<NamedAttribute> attrs;
    const char *reason;
  };
  const Case cases[] = {{badWidth, "Invalid attribute `width`"},
                        {badDecrement, "Invalid attribute `decrement`"}};
  for (const Case &c : cases) {
    std::string expected =
        std::string(c.reason) + ".*Property conversion failed\\.";
    EXPECT_DEATH(
        IndexedPartSelectOp::create(builder, loc, ValueRange{a, i}, c.attrs),
        expected);
    // This form is given its result type and has nothing to infer, yet it fails on the same
    // conversion.
    EXPECT_DEATH(IndexedPartSelectOp::create(builder, loc,
                                             TypeRange{builder.getI4Type()},
                                             ValueRange{a, i}, c.attrs),
                 expected);
  }
}

TEST_F(ExpressionOpsTest, StringOpsInferTheStringType) {
  Type string = hw::StringType::get(&context);
  EXPECT_EQ(ConstantStrOp::create(builder, loc, "hello").getType(), string);
  EXPECT_EQ(
      SFormatFOp::create(builder, loc, "%d", ValueRange{arg(1)}).getType(),
      string);
  // This form takes no result type, so the string type has to be inferred.
  auto concat = ConcatStrOp::create(builder, loc, ValueRange{arg(2)},
                                    ArrayRef<NamedAttribute>());
  EXPECT_EQ(concat.getType(), string);
}

TEST_F(ExpressionOpsTest, ConcatStrFoldsOnlyAnInputOfItsOwnType) {
  Type string = hw::StringType::get(&context);
  // `createOrFold` returns the folded value when folding succeeds. A single input of the result's
  // own type is that value, so the argument itself comes back.
  Value folded =
      builder.createOrFold<ConcatStrOp>(loc, string, ValueRange{arg(2)});
  EXPECT_EQ(folded, arg(2));

  // An alias-typed input would give the result's users a value of another
  // type.
  Value kept =
      builder.createOrFold<ConcatStrOp>(loc, string, ValueRange{arg(3)});
  // The alias stands for the same string type, but MLIR compares types by identity, so the fold
  // has to decline and the operation stays.
  EXPECT_NE(kept, arg(3));
  EXPECT_EQ(kept.getType(), string);
  EXPECT_TRUE(isa<ConcatStrOp>(kept.getDefiningOp()));
}

TEST_F(ExpressionOpsTest, TimeValuesAndSampledInferTheirTypes) {
  // The two time values differ in width, 64 bits against 32, while the sampled value takes the
  // type of its operand.
  EXPECT_EQ(TimeOp::create(builder, loc).getType(), builder.getI64Type());
  EXPECT_EQ(STimeOp::create(builder, loc).getType(), builder.getI32Type());
  EXPECT_EQ(SampledOp::create(builder, loc, arg(2)).getType(),
            hw::StringType::get(&context));
}

TEST_F(ExpressionOpsTest, SystemFunctionNeedsItsName) {
  auto named = SystemFunctionOp::create(builder, loc, builder.getI32Type(),
                                        "clog2", ValueRange{arg(0)});
  EXPECT_EQ(named.getFnName(), "clog2");
  EXPECT_EQ(verifyMessage(named), "");
  // The generic builder does not ask for the name, so the operation can be built without it and
  // only verification reports the gap.
  auto unnamed =
      SystemFunctionOp::create(builder, loc, TypeRange{builder.getI32Type()},
                               ValueRange(), ArrayRef<NamedAttribute>());
  EXPECT_EQ(verifyMessage(unnamed),
            "'sv.system' op requires attribute 'fnName'");
}

} // namespace
