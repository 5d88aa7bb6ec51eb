//===- FuzzSessionTest.cpp - What the fuzz target checks and skips --------===//
//
// The fuzz target skips IR that MLIR itself cannot print readably, and must
// still report every operation of ours that holds an empty symbol name.

#include "FuzzSession.h"

#include "sv/SVOps.h"

#include "gtest/gtest.h"

using namespace mlir;
using namespace vorel::fuzz;

namespace {

// The skip is decided from the IR: only operations that are not ours may
// hold an empty name, and text that merely looks like MLIR's marker for one
// is checked like any other.
TEST(FuzzSessionTest, SkipsOnlyEmptyNamesOutsideOurDialects) {
  struct Case {
    const char *text;
    bool skipped;
  } cases[] = {
      {"func.func private @\"\"()", true},
      {"func.func @f() attributes {k = {a = [@A::@\"\"]}} { return }", true},
      {"%0 = builtin.unrealized_conversion_cast to memref<1xi1, {a = @\"\"}>",
       true},
      {"func.func @f(%a: memref<1xi1, {a = @\"\"}>) {\n"
       "  sv.verbatim \"{{0}}\"(%a) : memref<1xi1, {a = @\"\"}>\n"
       "  return\n"
       "}",
       true},
      {"sv.verbatim \"@<<INVALID EMPTY SYMBOL>>\"", false},
      {"func.func @f() attributes {k = \"@<<INVALID EMPTY SYMBOL>>\"} {\n"
       "  return\n"
       "}",
       false},
  };
  for (const Case &c : cases) {
    FuzzSession session;
    OwningOpRef<ModuleOp> module = session.parseInput(c.text);
    ASSERT_TRUE(module) << c.text;
    EXPECT_EQ(holdsForeignEmptySymbol(*module), c.skipped) << c.text;
    // Every check that is not skipped passes.
    session.checkVerifiedModule(*module);
  }
}

// Were one of our operations to verify with an empty name, the target would
// not skip it: its custom form does not read back.
TEST(FuzzSessionDeathTest, ReportsOurOperationsHoldingEmptyNames) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  FuzzSession session;
  OpBuilder builder(&session.context);
  Location loc = builder.getUnknownLoc();
  OwningOpRef<ModuleOp> module = ModuleOp::create(loc);
  builder.setInsertionPointToEnd(module->getBody());
  auto wire = vorel::sv::WireOp::create(builder, loc, builder.getI1Type(), "w");
  wire->setAttr("note", FlatSymbolRefAttr::get(&session.context, ""));

  EXPECT_FALSE(holdsForeignEmptySymbol(*module));
  EXPECT_DEATH(session.checkVerifiedModule(*module),
               "sv-fuzzer: verified IR failed: custom form");
}

} // namespace
