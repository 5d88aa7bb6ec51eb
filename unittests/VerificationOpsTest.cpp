//===- VerificationOpsTest.cpp - Verification statements ------------------===//

#include "TestUtils.h"

using namespace mlir;
using namespace vorel;
using namespace vorel::sv;
using namespace vorel::test;

namespace {

/// A module body with 1-bit values to build verification statements on.
class VerificationOpsTest : public SVTest {
protected:
  // The three i1 ports serve as property, clock and disable condition. The builder is placed
  // before `hw.output`, so that the terminator stays last.
  VerificationOpsTest() {
    module = parse(R"mlir(
      hw.module @m(in %p : i1, in %clk : i1, in %rst : i1) {
        hw.output
      }
    )mlir");
    body = (*module->getOps<hw::HWModuleOp>().begin()).getBodyBlock();
    builder.setInsertionPoint(body->getTerminator());
  }

  // Reads how many operands each group holds, in the order property, clock, disable. The cast
  // requires the attribute to be present, even if its sizes are zero. Copying into a vector allows
  // direct comparison with the expected list.
  static SmallVector<int32_t> segmentSizes(Operation *op) {
    auto sizes = cast<DenseI32ArrayAttr>(op->getAttr("operandSegmentSizes"));
    return SmallVector<int32_t>(sizes.asArrayRef());
  }

  OwningOpRef<ModuleOp> module;
  // Set by the constructor and owned by `module`; the three accessors below read its arguments in
  // port order.
  Block *body;
  Value property() { return body->getArgument(0); }
  Value clock() { return body->getArgument(1); }
  Value reset() { return body->getArgument(2); }
};

// The builders record one property and a clock or disable condition only
// when given; the convenience form gives an unclocked statement.
TEST_F(VerificationOpsTest, PropertyBuilders) {
  auto posedge = EventControlAttr::get(&context, EventControl::AtPosEdge);
  // The sizes follow the operand groups. A property with a disable condition but no clock gives 1,
  // 0, 1: the middle zero is what tells the second operand apart from a clock.
  struct Case {
    Operation *op;
    SmallVector<int32_t> sizes;
  } cases[] = {
      {AssertPropertyOp::create(builder, loc, property(), reset(),
                                builder.getStringAttr("l")),
       {1, 0, 1}},
      {AssumePropertyOp::create(builder, loc, property(), Value(),
                                StringAttr()),
       {1, 0, 0}},
      {CoverPropertyOp::create(builder, loc, property(), posedge, clock(),
                               reset(), StringAttr()),
       {1, 1, 1}},
      {AssertPropertyOp::create(builder, loc, property(), posedge, clock(),
                                Value(), StringAttr()),
       {1, 1, 0}},
  };
  for (const Case &c : cases) {
    EXPECT_EQ(segmentSizes(c.op), c.sizes);
    EXPECT_EQ(verifyMessage(c.op), "");
  }
  // Index 2 is the row with both a clock and a disable condition. The cast depends on the row
  // order, so a row inserted before it requires a new index.
  auto cover = cast<CoverPropertyOp>(cases[2].op);
  EXPECT_EQ(cover.getClock(), clock());
  EXPECT_EQ(cover.getDisable(), reset());
  EXPECT_EQ(cover.getEvent(), EventControl::AtPosEdge);

  // Dropping the clock updates the sizes; the event then stands alone.
  cover.getClockMutable().clear();
  // Two operands remain of three. Had the sizes stayed at 1, 1, 1, the disable condition would be
  // taken for the clock, which the accessor check below would reveal.
  EXPECT_EQ(segmentSizes(cover), SmallVector<int32_t>({1, 0, 1}));
  EXPECT_EQ(cover.getDisable(), reset());
  EXPECT_EQ(verifyMessage(cover),
            "Every clock must be associated to an even and vice-versa!");
  // Clearing the event as well restores the pairing, since a statement with neither clock nor
  // event is valid.
  cover.setEvent(std::nullopt);
  EXPECT_EQ(verifyMessage(cover), "");
}

// Without sizes in the attribute list, every group counts as empty.
TEST_F(VerificationOpsTest, PropertyFromOperandList) {
  // The generic builder receives the operands as one flat list and does not work out which group
  // they belong to.
  auto op = AssertPropertyOp::create(builder, loc, TypeRange(),
                                     ValueRange{property()},
                                     ArrayRef<NamedAttribute>());
  EXPECT_EQ(segmentSizes(op), SmallVector<int32_t>({0, 0, 0}));
  // One operand is present but the sizes add up to 0, so verification fails on the count.
  EXPECT_EQ(verifyMessage(op),
            "'sv.assert_property' op operand count (1) does not match with "
            "the total size (0) specified in attribute 'operandSegmentSizes'");
}

// The verifier range-checks the edge held in the property. No builder makes
// an out-of-range one (the enumeration's `get` asserts on it), so the test
// stores a plain 32-bit integer of 3 in the property, through the storage
// that the enumeration attribute shares with `IntegerAttr`.
TEST_F(VerificationOpsTest, OutOfRangeEnumerations) {
  auto concurrent = AssertConcurrentOp::create(
      builder, loc, EventControl::AtPosEdge, clock(), property(), StringAttr(),
      StringAttr(), ValueRange());
  IntegerAttr three = builder.getI32IntegerAttr(3);
  concurrent.getProperties().event =
      EventControlAttr(static_cast<Attribute>(three).getImpl());
  EXPECT_EQ(concurrent->getInherentAttr("event"), Attribute(three));
  EXPECT_EQ(verifyMessage(concurrent),
            "'sv.assert.concurrent' op attribute 'event' failed to satisfy "
            "constraint: edge control trigger");

  auto unclocked = CoverConcurrentOp::create(builder, loc, EventControlAttr(),
                                             clock(), property());
  EXPECT_EQ(verifyMessage(unclocked),
            "'sv.cover.concurrent' op requires attribute 'event'");
  LastDiagnostic adaptorDiagnostic(context);
  EXPECT_TRUE(failed(CoverConcurrentOpAdaptor(unclocked).verify(loc)));
  EXPECT_EQ(adaptorDiagnostic.message,
            "'sv.cover.concurrent' op requires attribute 'event'");
}

// The immediate convenience builders give neither message nor
// substitutions; the accessors tell an empty label from none.
TEST_F(VerificationOpsTest, ImmediateBuilders) {
  auto observed = DeferAssertAttr::get(&context, DeferAssert::Observed);
  // The label is left out too, so the three optional parts are absent and the deferral is the one
  // attribute given.
  auto plain = AssertOp::create(builder, loc, property(), observed);
  EXPECT_EQ(plain.getDefer(), DeferAssert::Observed);
  EXPECT_FALSE(plain.getLabel());
  EXPECT_FALSE(plain.getMessage());
  EXPECT_TRUE(plain.getSubstitutions().empty());

  auto labelled = CoverOp::create(builder, loc, property(), observed,
                                  builder.getStringAttr(""));
  // The accessor returns an optional string, and the comparison holds only if a value is present.
  // An empty label is therefore kept as a label.
  EXPECT_EQ(labelled.getLabel(), StringRef(""));
  // Passing no value removes the attribute altogether, which is why the check below looks at the
  // attribute and not at its text.
  labelled.setLabel(std::nullopt);
  EXPECT_FALSE(labelled.getLabelAttr());
}

} // namespace
