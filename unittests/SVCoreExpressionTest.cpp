//===- SVCoreExpressionTest.cpp - expression classification ---------------===//

#include "TestUtils.h"

using namespace mlir;
using namespace vorel::sv;
using namespace vorel::test;

namespace {

// Checks two predicates on IR parsed from generic-form text: isExpression on operations and
// is2StateExpression on values. The first test writes the expected answer onto the operations
// themselves and compares during a walk. The second collects its values as operands of a single
// test.use operation, finds that operation by name and matches the answers by operand position.
TEST(SVCoreExpressionTest, IsExpression) {
  MLIRContext context;
  context.loadDialect<SVDialect>();
  context.allowUnregisteredDialects();
  // Each operation's "expected" attribute holds the classification.
  auto module = parseUnverified(context, R"mlir(
    %x = "sv.constantX"() {expected = true} : () -> i1
    %z = "sv.constantZ"() {expected = true} : () -> i1
    %s = "sv.constantStr"() {str = "a", expected = true} : () -> !hw.string
    %v = "sv.verbatim.expr"() {format_string = "a", expected = true} : () -> i1
    %w = "sv.verbatim.expr.se"() {format_string = "a", expected = true} : () -> i1
    %m = "sv.macro.ref.expr"() {macroName = @M, expected = true} : () -> i1
    %n = "sv.macro.ref.expr.se"() {macroName = @M, expected = true} : () -> i1
    %i = "sv.interface.instance"() {name = "i", expected = false} : () -> !sv.interface<@I>
    %g = "sv.modport.get"(%i) {field = @m, expected = true} : (!sv.interface<@I>) -> !sv.modport<@I::@m>
    %r = "sv.interface.signal.read"(%i) {signalName = @s, expected = true} : (!sv.interface<@I>) -> i1
    "sv.macro.ref"() {macroName = @M, expected = false} : () -> ()
    "sv.verbatim"() {format_string = "a", expected = false} : () -> ()
    %p = "sv.localparam"() {name = "p", value = 1 : i1, expected = false} : () -> i1
    %c = "hw.constant"() {value = 1 : i1, expected = false} : () -> i1
    %u = "test.expr"() {expected = false} : () -> i1
  )mlir");
  ASSERT_TRUE(module);
  unsigned checked = 0;
  module->walk([&](Operation *op) {
    auto expected = op->getAttrOfType<BoolAttr>("expected");
    // Skips operations without an annotation, such as the enclosing module.
    if (!expected)
      return;
    EXPECT_EQ(isExpression(op), expected.getValue())
        << op->getName().getStringRef().str();
    ++checked;
  });
  // The text annotates 15 operations; a walk that missed some would otherwise pass unnoticed.
  // Update the number when adding a line.
  EXPECT_EQ(checked, 15u);
}

TEST(SVCoreExpressionTest, Is2StateExpression) {
  MLIRContext context;
  context.loadDialect<SVDialect>();
  context.allowUnregisteredDialects();
  auto module = parseUnverified(context, R"mlir(
    "test.region"() ({
    ^bb0(%arg: i1):
      %c = "hw.constant"() {value = 1 : i1} : () -> i1
      %t = "test.op"() {twoState} : () -> i1
      %b = "test.op"() {twoState = true} : () -> i1
      %s = "test.op"() {twoState = "yes"} : () -> i1
      %z = "sv.constantZ"() : () -> i1
      %zt = "sv.constantZ"() {twoState} : () -> i1
      "test.use"(%arg, %c, %t, %b, %s, %z, %zt) : (i1, i1, i1, i1, i1, i1, i1) -> ()
    }) : () -> ()
  )mlir");
  ASSERT_TRUE(module);
  Operation *use = nullptr;
  module->walk([&](Operation *op) {
    if (op->getName().getStringRef() == "test.use")
      use = op;
  });
  ASSERT_TRUE(use);
  // In operand order. The block argument has no defining operation and is false; hw.constant is
  // true by itself. Otherwise only a unit twoState attribute counts: the boolean true and the
  // string "yes" do not, while sv.constantZ turns from false to true once it carries the unit
  // form.
  const bool expected[] = {false, true, true, false, false, false, true};
  // Must be fatal, since the loop below indexes expected by operand number.
  ASSERT_EQ(use->getNumOperands(), std::size(expected));
  for (auto [index, value] : llvm::enumerate(use->getOperands()))
    EXPECT_EQ(is2StateExpression(value), expected[index]) << "operand " << index;
}

} // namespace
