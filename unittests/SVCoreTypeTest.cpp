//===- SVCoreTypeTest.cpp - sv types, attributes and element types --------===//

#include "TestUtils.h"

#include "sv/SVAttributes.h"
#include "sv/SVTypes.h"

#include "hw/HWTypes.h"
#include "mlir/IR/AsmState.h"
#include "mlir/IR/Builders.h"
#include "mlir/IR/MLIRContext.h"
#include "llvm/Support/raw_ostream.h"
#include "gtest/gtest.h"

using namespace mlir;
using namespace vorel;
using namespace vorel::sv;
using namespace vorel::test;

namespace {

// Checks the types and attributes of the sv dialect: how they are built, compared and printed, and
// how element types are taken out of inout and array types. The fixture supplies a context with
// the dialect loaded and a builder on it. Many checks rely on MLIR uniquing: two builder overloads
// given the same parameters must yield equal objects, so plain equality shows that they agree.
// Printed forms are compared as exact text.
class SVCoreTypeTest : public ::testing::Test {
protected:
  SVCoreTypeTest() { context.loadDialect<SVDialect>(); }

  MLIRContext context;
  // Has to follow context, whose address it takes when members are initialized in declaration
  // order.
  Builder b{&context};
};

TEST_F(SVCoreTypeTest, LoadsTheDialectsItBuildsOn) {
  // A separate context in which only sv is requested, so finding comb, hw and ltl loaded shows
  // that loading sv brought them in. getLoadedDialect returns null for a dialect that is not
  // loaded.
  MLIRContext fresh;
  fresh.getOrLoadDialect<SVDialect>();
  for (llvm::StringRef name : {"comb", "hw", "ltl"})
    EXPECT_NE(fresh.getLoadedDialect(name), nullptr) << name.str();
}

TEST_F(SVCoreTypeTest, ElementTypes) {
  Type i1 = b.getI1Type(), i8 = b.getI8Type();
  auto alias = [&](llvm::StringRef name, Type inner) -> Type {
    return hw::TypeAliasType::get(&context, b.getStringAttr(name), inner);
  };
  Type inout = hw::InOutType::get(i1);
  Type array = hw::ArrayType::get(i8, 4);
  Type uarray = hw::UnpackedArrayType::get(i8, 2);

  struct Case {
    const char *what;
    Type type;
    Type inoutElement;
    Type arrayElement;
  };
  // An empty Type stands for no element. The inout query does not look through an alias, while the
  // array query does, even through two of them. Neither digs deeper than one level: inout of array
  // yields the array from the first and nothing from the second. An open array does not count as
  // an array here.
  const Case cases[] = {
      {"null", Type(), Type(), Type()},
      {"i1", i1, Type(), Type()},
      {"inout", inout, i1, Type()},
      {"alias of inout", alias("w", inout), Type(), Type()},
      {"array", array, Type(), i8},
      {"alias of array", alias("a", array), Type(), i8},
      {"alias of alias of array", alias("b", alias("a", array)), Type(), i8},
      {"unpacked array", uarray, Type(), i8},
      {"alias of unpacked array", alias("u", uarray), Type(), i8},
      {"inout of array", hw::InOutType::get(array), array, Type()},
      {"open array", UnpackedOpenArrayType::get(i8), Type(), Type()},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(getInOutElementType(c.type), c.inoutElement);
    EXPECT_EQ(getAnyHWArrayElementType(c.type), c.arrayElement);
  }
}

TEST_F(SVCoreTypeTest, TypesAreUniqued) {
  Type i8 = b.getI8Type();
  EXPECT_EQ(UnpackedOpenArrayType::get(i8),
            UnpackedOpenArrayType::get(&context, i8));
  EXPECT_EQ(UnpackedOpenArrayType::get(i8).getElementType(), i8);
  auto ref = FlatSymbolRefAttr::get(&context, "I");
  EXPECT_EQ(InterfaceType::get(&context, ref).getInterface(), ref);
  // A two-part reference, @I::@I, because a modport is named inside an interface.
  auto nested = SymbolRefAttr::get(b.getStringAttr("I"), {ref});
  EXPECT_EQ(ModportType::get(&context, nested).getModport(), nested);
  EXPECT_EQ(UnpackedOpenArrayType::name, "sv.open_uarray");
  EXPECT_EQ(InterfaceType::name, "sv.interface");
  EXPECT_EQ(ModportType::name, "sv.modport");
}

TEST_F(SVCoreTypeTest, MacroIdentBuilders) {
  auto ref = FlatSymbolRefAttr::get(&context, "FOO");
  auto fromRef = MacroIdentAttr::get(&context, ref);
  EXPECT_EQ(fromRef.getIdent(), ref);
  EXPECT_EQ(MacroIdentAttr::get(&context, "FOO"), fromRef);
  EXPECT_EQ(MacroIdentAttr::get(b.getStringAttr("FOO")), fromRef);
  // The mnemonic is followed by a space instead of an angle bracket, so MLIR wraps the whole body
  // as #sv<...>, unlike the #sv.attribute<...> form.
  EXPECT_EQ(print(fromRef), "#sv<macro.ident @FOO>");
  EXPECT_EQ(MacroIdentAttr::name, "sv.macro.ident");
}

TEST_F(SVCoreTypeTest, SVAttributeBuildersAndPrinting) {
  StringAttr name = b.getStringAttr("keep");
  StringAttr value = b.getStringAttr("true");
  struct Case {
    const char *what;
    SVAttributeAttr attr;
    const char *printed;
  };
  // Only a null expression means a name without a value; an empty string is a value and prints as
  // = "". The flag is printed only when it is true.
  const Case cases[] = {
      {"name only", SVAttributeAttr::get(&context, "keep", false),
       "#sv.attribute<\"keep\">"},
      {"name attribute", SVAttributeAttr::get(&context, name, true),
       "#sv.attribute<\"keep\", emitAsComment>"},
      {"texts", SVAttributeAttr::get(&context, "keep", "true", false),
       "#sv.attribute<\"keep\" = \"true\">"},
      {"empty text is an expression",
       SVAttributeAttr::get(&context, "keep", "", false),
       "#sv.attribute<\"keep\" = \"\">"},
      {"attributes", SVAttributeAttr::get(&context, name, value, true),
       "#sv.attribute<\"keep\" = \"true\", emitAsComment>"},
      {"null expression", SVAttributeAttr::get(&context, name, StringAttr(), false),
       "#sv.attribute<\"keep\">"},
      {"false flag",
       SVAttributeAttr::get(&context, name, value, b.getBoolAttr(false)),
       "#sv.attribute<\"keep\" = \"true\">"},
      // A null flag means false; it is never stored.
      {"null flag", SVAttributeAttr::get(&context, name, value, BoolAttr()),
       "#sv.attribute<\"keep\" = \"true\">"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(print(c.attr), c.printed);
    // Holds for every way of building, so callers can read the flag's value without a null check.
    ASSERT_TRUE(c.attr.getEmitAsComment());
  }
  // The null flag is replaced before uniquing; otherwise these would be two different attributes
  // that print alike.
  EXPECT_EQ(SVAttributeAttr::get(&context, name, value, BoolAttr()),
            SVAttributeAttr::get(&context, name, value, false));
  EXPECT_NE(SVAttributeAttr::get(&context, "keep", "", false),
            SVAttributeAttr::get(&context, "keep", false));
  EXPECT_EQ(SVAttributeAttr::get(&context, "keep", false).getExpression(),
            StringAttr());
  EXPECT_EQ(SVAttributeAttr::name, "sv.attribute");
}

TEST_F(SVCoreTypeTest, ModportStructBuilders) {
  auto signal = FlatSymbolRefAttr::get(&context, "s");
  auto direction = ModportDirectionAttr::get(&context, ModportDirection::Output);
  // This overload takes the bare enumerator and must wrap it in the same direction attribute that
  // the next line passes explicitly.
  auto fromEnum =
      ModportStructAttr::get(&context, ModportDirection::Output, signal);
  EXPECT_EQ(fromEnum, ModportStructAttr::get(&context, direction, signal));
  EXPECT_EQ(fromEnum.getDirection(), direction);
  EXPECT_EQ(fromEnum.getSignal(), signal);
  EXPECT_EQ(print(fromEnum), "#sv.mod_port<direction = output, signal = @s>");
  // It has no parameters, so the mnemonic is its whole printed form.
  EXPECT_EQ(print(CaseExprPatternAttr::get(&context)), "#sv.expr");
  EXPECT_EQ(ModportStructAttr::name, "sv.mod_port");
  EXPECT_EQ(CaseExprPatternAttr::name, "sv.expr");
}

} // namespace
