//===- EmptySymbolNamesTest.cpp - Empty symbol names from C++ -------------===//
//
// Builders reach empty symbol names that no parser lets through: the
// verifiers and the checked constructors must refuse them.

#include "TestUtils.h"

using namespace mlir;
using namespace vorel;
using namespace vorel::sv;
using namespace vorel::test;

namespace {

using EmptySymbolNamesTest = SVTest;

TEST_F(EmptySymbolNamesTest, OperationsFromBuilders) {
  OwningOpRef<ModuleOp> top = ModuleOp::create(loc);
  builder.setInsertionPointToEnd(top->getBody());
  auto empty = FlatSymbolRefAttr::get(&context, "");

  auto decl = MacroDeclOp::create(builder, loc, "");
  EXPECT_EQ(verifyMessage(decl),
            "'sv.macro.decl' op symbol cannot have an empty name");
  decl->erase();

  auto step = hw::InnerRefAttr::get(builder.getStringAttr("M"),
                                    builder.getStringAttr("x"));
  auto path = hw::HierPathOp::create(builder, loc, builder.getStringAttr(""),
                                     builder.getArrayAttr({step}));
  EXPECT_EQ(verifyMessage(path),
            "'hw.hierpath' op symbol cannot have an empty name");
  path->erase();

  auto def = MacroDefOp::create(builder, loc, empty);
  EXPECT_EQ(verifyMessage(def), "'sv.macro.def' op symbol reference in "
                                "'macroName' cannot have an empty name");
  def->erase();

  // An empty reference in a list of them.
  MacroDeclOp::create(builder, loc, "A");
  def = MacroDefOp::create(builder, loc, FlatSymbolRefAttr::get(&context, "A"),
                           builder.getStringAttr("{{0}}"),
                           builder.getArrayAttr({empty}));
  EXPECT_EQ(verifyMessage(def), "'sv.macro.def' op symbol reference in "
                                "'symbols' cannot have an empty name");
}

TEST_F(EmptySymbolNamesTest, CheckedAttributesAndTypes) {
  LastDiagnostic last(context);
  auto emitError = [&] { return mlir::emitError(loc); };
  auto empty = FlatSymbolRefAttr::get(&context, "");
  const std::string message = "symbol reference cannot have an empty name";

  EXPECT_FALSE(MacroIdentAttr::getChecked(emitError, &context, empty));
  EXPECT_EQ(last.message, message);
  last.message.clear();
  EXPECT_FALSE(InterfaceType::getChecked(emitError, &context, empty));
  EXPECT_EQ(last.message, message);
  last.message.clear();
  EXPECT_FALSE(ModportType::getChecked(
      emitError, &context, SymbolRefAttr::get(&context, "I", {empty})));
  EXPECT_EQ(last.message, message);
  last.message.clear();
  EXPECT_FALSE(ModportStructAttr::getChecked(
      emitError, &context,
      ModportDirectionAttr::get(&context, ModportDirection::Input), empty));
  EXPECT_EQ(last.message, message);
  last.message.clear();
  EXPECT_FALSE(hw::InnerRefAttr::getChecked(emitError, &context,
                                            builder.getStringAttr(""),
                                            builder.getStringAttr("x")));
  EXPECT_EQ(last.message, message);

  // Names that are not empty still make attributes and types.
  auto named = FlatSymbolRefAttr::get(&context, "A");
  EXPECT_TRUE(MacroIdentAttr::getChecked(emitError, &context, named));
  EXPECT_TRUE(InterfaceType::getChecked(emitError, &context, named));
}

} // namespace
