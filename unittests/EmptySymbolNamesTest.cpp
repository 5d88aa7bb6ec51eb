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

// Builds operations, attributes and types around empty symbol names and compares the exact
// diagnostic each one draws. Operations are created through the builder and handed to
// verifyMessage, whereas attributes and types go through getChecked with an emitter, and
// LastDiagnostic holds the text it reported. A faulty operation is erased before the next faulty
// one is built in the same module. One test goes the other way and expects func operations with
// empty names to parse.
TEST_F(EmptySymbolNamesTest, OperationsFromBuilders) {
  OwningOpRef<ModuleOp> top = ModuleOp::create(loc);
  builder.setInsertionPointToEnd(top->getBody());
  auto empty = FlatSymbolRefAttr::get(&context, "");

  auto decl = MacroDeclOp::create(builder, loc, "");
  EXPECT_EQ(verifyMessage(decl),
            "'sv.macro.decl' op symbol cannot have an empty name");
  decl->erase();

  // Both parts of the inner reference have text, so the path's own symbol name is the one empty
  // name here.
  auto step = hw::InnerRefAttr::get(builder.getStringAttr("M"),
                                    builder.getStringAttr("x"));
  auto path = hw::HierPathOp::create(builder, loc, builder.getStringAttr(""),
                                     builder.getArrayAttr({step}));
  EXPECT_EQ(verifyMessage(path),
            "'hw.hierpath' op symbol cannot have an empty name");
  path->erase();

  auto def = MacroDefOp::create(builder, loc, empty);
  // A reference is reported together with the attribute that holds it, while an empty definition
  // gets the shorter message without an attribute name.
  EXPECT_EQ(verifyMessage(def), "'sv.macro.def' op symbol reference in "
                                "'macroName' cannot have an empty name");
  def->erase();

  // An empty reference in a list of them.
  MacroDeclOp::create(builder, loc, "A");
  // The macro name now refers to the declared A, which leaves the list entry as the one empty
  // reference. The message names the attribute `symbols`, not the position in the list.
  def = MacroDefOp::create(builder, loc, FlatSymbolRefAttr::get(&context, "A"),
                           builder.getStringAttr("{{0}}"),
                           builder.getArrayAttr({empty}));
  EXPECT_EQ(verifyMessage(def), "'sv.macro.def' op symbol reference in "
                                "'symbols' cannot have an empty name");
}

// The builders put an empty reference at any depth of an attribute, which
// the verifier finds wherever it is.
TEST_F(EmptySymbolNamesTest, ReferencesAtAnyDepthFromBuilders) {
  OwningOpRef<ModuleOp> top = ModuleOp::create(loc);
  builder.setInsertionPointToEnd(top->getBody());
  auto empty = FlatSymbolRefAttr::get(&context, "");
  // The root is "A", so a check of the root alone would accept this reference; the nested part has
  // to be looked at too.
  auto nested = SymbolRefAttr::get(&context, "A", {empty});

  auto wire = WireOp::create(builder, loc, builder.getI1Type(), "w");
  // The search goes from the outer array to the inner one and then to `@A::@""`, yet the message
  // names `note`, the attribute on the operation where the search began.
  wire->setAttr("note", builder.getArrayAttr({builder.getArrayAttr({nested})}));
  EXPECT_EQ(
      verifyMessage(wire),
      "'sv.wire' op symbol reference in 'note' cannot have an empty name");
  wire->erase();

  // Inside a type, inside an attribute: the memory space of a memref.
  auto memorySpace =
      builder.getDictionaryAttr(builder.getNamedAttr("a", empty));
  // The search has to cross from attributes to types and back: the type attribute holds the
  // memref, whose memory space is a dictionary, whose entry `a` is the empty reference. The null
  // layout stands for the identity layout.
  auto memref = MemRefType::get({1}, builder.getI1Type(),
                                MemRefLayoutAttrInterface(), memorySpace);
  wire = WireOp::create(builder, loc, builder.getI1Type(), "w");
  wire->setAttr("note", TypeAttr::get(memref));
  EXPECT_EQ(
      verifyMessage(wire),
      "'sv.wire' op symbol reference in 'note' cannot have an empty name");
}

// Operations that are not ours keep MLIR's rules.
TEST_F(EmptySymbolNamesTest, OtherDialectsMayHoldEmptyNames) {
  // Covers both kinds of empty name at once, a symbol definition and a reference inside an array
  // attribute.
  EXPECT_TRUE(parse("func.func private @\"\"()\n"
                    "func.func @f() attributes {k = [@\"\"]} { return }"));
}

TEST_F(EmptySymbolNamesTest, CheckedAttributesAndTypes) {
  LastDiagnostic last(context);
  auto emitError = [&] { return mlir::emitError(loc); };
  auto empty = FlatSymbolRefAttr::get(&context, "");
  const std::string message = "symbol reference cannot have an empty name";

  // getChecked reports through the emitter and returns null when verification fails, where a plain
  // get would assert in a build with assertions.
  EXPECT_FALSE(MacroIdentAttr::getChecked(emitError, &context, empty));
  EXPECT_EQ(last.message, message);
  // The next cases expect the same text, so without clearing it a case that reported nothing would
  // pass on the message left by the one before.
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
  // The empty string is the module part of the inner reference; the other part, "x", is a usable
  // name.
  EXPECT_FALSE(hw::InnerRefAttr::getChecked(emitError, &context,
                                            builder.getStringAttr(""),
                                            builder.getStringAttr("x")));
  EXPECT_EQ(last.message, message);
  last.message.clear();
  // The empty reference sits inside a dictionary used as the parameter's value, and the message
  // names the parameter instead of using the general text.
  EXPECT_FALSE(hw::ParamDeclAttr::getChecked(
      emitError, &context, builder.getStringAttr("p"),
      Type(builder.getI1Type()),
      Attribute(builder.getDictionaryAttr(builder.getNamedAttr("a", empty)))));
  EXPECT_EQ(last.message, "symbol reference in the value of parameter \"p\" "
                          "cannot have an empty name");

  // Names that are not empty still make attributes and types.
  auto named = FlatSymbolRefAttr::get(&context, "A");
  // Guards against a check that refuses everything, which the cases above alone would not notice.
  EXPECT_TRUE(MacroIdentAttr::getChecked(emitError, &context, named));
  EXPECT_TRUE(InterfaceType::getChecked(emitError, &context, named));
}

} // namespace
