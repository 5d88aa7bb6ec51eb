//===- MacroOpsTest.cpp - Macro, verbatim and XMR operations --------------===//

#include "TestUtils.h"

using namespace mlir;
using namespace vorel;
using namespace vorel::sv;
using namespace vorel::test;

namespace {

using MacroOpsTest = SVTest;

// Checks which identifier a macro operation reports, which defaults stand in for absent
// attributes, and how references to macros and paths are resolved. Look-ups are tried against the
// enclosing module and against empty and misfiled caches, so that a missing entry can be told from
// one of the wrong kind. The closing test runs symbol checks on operations without a parent and
// compares the exact messages. Operations built outside a parsed module are erased by the test or
// held by an owning reference.
TEST_F(MacroOpsTest, MacroErrorIdentifier) {
  struct Case {
    // No message and an empty message are separate cases that must both give the bare _ERROR.
    std::optional<StringRef> message;
    StringRef identifier;
  } cases[] = {
      {std::nullopt, "_ERROR"},
      {StringRef(""), "_ERROR"},
      {StringRef("a-b c"), "_ERROR_a_b_c"},
      {StringRef("x_1"), "_ERROR_x_1"},
      {StringRef("Az09"), "_ERROR_Az09"},
      // One underscore per byte of a multi-byte character.
      {StringRef("\xC3\xA9!"), "_ERROR____"},
  };
  // A non-empty message is joined to _ERROR by one underscore, and the characters -, blank and !
  // turn into underscores, so a-b c gives _ERROR_a_b_c. The last message is three bytes long and
  // each is replaced; with the joining underscore that makes four after _ERROR.
  for (const Case &c : cases) {
    StringAttr message =
        c.message ? builder.getStringAttr(*c.message) : nullptr;
    auto op = MacroErrorOp::create(builder, loc, message);
    EXPECT_EQ(op.getMacroIdentifier(), c.identifier)
        << "message: " << c.message.value_or("<none>").str();
    op->erase();
  }
}

// The verilogName attribute, while present, takes precedence over the symbol name.
TEST_F(MacroOpsTest, MacroDeclIdentifier) {
  auto plain = MacroDeclOp::create(builder, loc, "FOO");
  EXPECT_EQ(plain.getMacroIdentifier(), "FOO");
  EXPECT_FALSE(plain.getArgs());
  EXPECT_FALSE(plain.getVerilogName());

  // An empty `verilogName` is still the name to use.
  plain.setVerilogName(StringRef(""));
  EXPECT_EQ(plain.getMacroIdentifier(), "");
  plain.setVerilogName(StringRef("FOO_V"));
  EXPECT_EQ(plain.getMacroIdentifier(), "FOO_V");
  // Passing nullopt removes the attribute, unlike the empty string above, so the symbol name
  // counts again.
  plain.setVerilogName(std::nullopt);
  EXPECT_EQ(plain.getMacroIdentifier(), "FOO");
  plain->erase();
}

TEST_F(MacroOpsTest, BuildersFillDefaults) {
  auto verbatim = VerbatimOp::create(builder, loc, "text");
  // Attributes are uniqued in the context, so comparing with a newly requested empty array
  // compares contents. An absent attribute would be null and fail here.
  EXPECT_EQ(verbatim.getSymbolsAttr(), builder.getArrayAttr({}));
  EXPECT_EQ(verbatim.getNumOperands(), 0u);

  // A null list given to a generated builder leaves the default.
  auto expr = VerbatimExprSEOp::create(builder, loc, builder.getI1Type(),
                                       builder.getStringAttr("X"), ValueRange(),
                                       ArrayAttr());
  EXPECT_EQ(expr.getSymbolsAttr(), builder.getArrayAttr({}));

  auto def =
      MacroDefOp::create(builder, loc, FlatSymbolRefAttr::get(&context, "FOO"));
  EXPECT_EQ(def.getFormatString(), "");
  EXPECT_EQ(def.getSymbolsAttr(), builder.getArrayAttr({}));
  auto defNull =
      MacroDefOp::create(builder, loc, FlatSymbolRefAttr::get(&context, "FOO"),
                         builder.getStringAttr("t"), ArrayAttr());
  EXPECT_EQ(defNull.getSymbolsAttr(), builder.getArrayAttr({}));

  Type inout = hw::InOutType::get(builder.getI1Type());
  // A null suffix is stored as an empty string rather than left absent, as the comparison with a
  // real attribute shows.
  auto ref = XMRRefOp::create(
      builder, loc, inout, FlatSymbolRefAttr::get(&context, "p"), StringAttr());
  EXPECT_EQ(ref.getVerbatimSuffixAttr(), builder.getStringAttr(""));

  // No operation in this list uses a result of another, so they can be erased in any order.
  for (Operation *op :
       {verbatim.getOperation(), expr.getOperation(), def.getOperation(),
        defNull.getOperation(), ref.getOperation()})
    op->erase();
}

TEST_F(MacroOpsTest, RemovedDefaultsReadAsEmpty) {
  OwningOpRef<ModuleOp> module = parse(R"mlir(
    sv.macro.decl @FOO
    sv.macro.def @FOO "text"([@FOO])
    sv.verbatim "v" {symbols = [@FOO]}
    hw.hierpath @p [@Top::@u0]
    hw.module @Child() {
      hw.output
    }
    hw.module @Top() {
      hw.instance "u0" sym @u0 @Child() : () -> ()
      %0 = sv.xmr.ref @p ".x" : !hw.inout<i1>
      hw.output
    }
  )mlir");
  ASSERT_TRUE(module);

  // A caller may remove an attribute that has a default; the accessors and
  // printers then treat it as that default rather than reading null.
  auto ref = first<XMRRefOp>(*module);
  ref->removeAttr("verbatimSuffix");
  EXPECT_EQ(ref.getVerbatimSuffix(), "");
  // The suffix .x was in the parsed text; with its attribute gone, the printer leaves the string
  // out altogether.
  EXPECT_EQ(print(ref), "%0 = sv.xmr.ref @p : !hw.inout<i1>");

  auto def = first<MacroDefOp>(*module);
  def->removeAttr("symbols");
  EXPECT_EQ(print(def), "sv.macro.def @FOO \"text\"");
  // Shared by both symbol checks, which is possible because only attributes change between them
  // and the module's symbols stay the same.
  SymbolTableCollection symbolTable;
  EXPECT_TRUE(succeeded(def.verifySymbolUses(symbolTable)));

  auto verbatim = first<VerbatimOp>(*module);
  verbatim->removeAttr("symbols");
  EXPECT_EQ(print(verbatim), "sv.verbatim \"v\"");
  EXPECT_TRUE(succeeded(verbatim.verifySymbolUses(symbolTable)));
}

TEST_F(MacroOpsTest, ReferencedMacro) {
  OwningOpRef<ModuleOp> module = parse(R"mlir(
    sv.macro.decl @FOO
    hw.module @Mod() {
      sv.macro.ref @FOO
      hw.output
    }
  )mlir");
  ASSERT_TRUE(module);
  auto decl = first<MacroDeclOp>(*module);
  auto mod = first<hw::HWModuleOp>(*module);
  auto ref = first<MacroRefOp>(*module);
  // The look-up without a cache starts from the enclosing module, so the operation built next must
  // be placed inside it.
  builder.setInsertionPointToEnd(module->getBody());
  // Mod does exist, but as a hardware module, so the search succeeds and the kind test has to turn
  // the result down.
  auto wrongKind =
      MacroRefExprOp::create(builder, loc, builder.getI1Type(), "Mod");

  EXPECT_EQ(ref.getReferencedMacro(nullptr), decl);
  EXPECT_FALSE(wrongKind.getReferencedMacro(nullptr));

  // A cache without the name falls back to the module.
  hw::HWSymbolCache empty;
  empty.freeze();
  EXPECT_EQ(ref.getReferencedMacro(&empty), decl);

  // A cached symbol of another kind is no declaration.
  hw::HWSymbolCache misfiled;
  misfiled.addDefinition(builder.getStringAttr("FOO"), mod);
  misfiled.freeze();
  // The module declares FOO correctly, so a null result also shows that a wrong-kind hit does not
  // fall back to it.
  EXPECT_FALSE(ref.getReferencedMacro(&misfiled));

  hw::HWSymbolCache cache;
  cache.addDefinition(builder.getStringAttr("FOO"), decl);
  cache.freeze();
  EXPECT_EQ(ref.getReferencedMacro(&cache), decl);

  // Outside any builtin module there is nothing to look in.
  OpBuilder detached(&context);
  auto lone = MacroDefOp::create(detached, loc, "FOO", "text");
  EXPECT_FALSE(lone.getReferencedMacro(nullptr));
  // A hit in the cache is enough by itself, even for an operation without a parent.
  EXPECT_EQ(lone.getReferencedMacro(&cache), decl);
  lone->erase();
}

TEST_F(MacroOpsTest, ReferencedPath) {
  OwningOpRef<ModuleOp> module = parse(R"mlir(
    sv.macro.decl @m
    hw.hierpath @p [@Top::@u0]
    hw.module @Child() {
      hw.output
    }
    hw.module @Top() {
      hw.instance "u0" sym @u0 @Child() : () -> ()
      %0 = sv.xmr.ref @p : !hw.inout<i1>
      hw.output
    }
  )mlir");
  ASSERT_TRUE(module);
  auto path = first<hw::HierPathOp>(*module);
  auto decl = first<MacroDeclOp>(*module);
  auto ref = first<XMRRefOp>(*module);
  Type inout = hw::InOutType::get(builder.getI1Type());
  builder.setInsertionPointToEnd(module->getBody());
  // The symbol m resolves to a macro declaration, so it is found in the module but is no path.
  auto wrongKind = XMRRefOp::create(builder, loc, inout, "m", "");

  EXPECT_EQ(ref.getReferencedPath(nullptr), path);
  EXPECT_FALSE(wrongKind.getReferencedPath(nullptr));

  hw::HWSymbolCache empty;
  empty.freeze();
  // As with macros, a name absent from the cache is looked up in the module.
  EXPECT_EQ(ref.getReferencedPath(&empty), path);

  hw::HWSymbolCache misfiled;
  misfiled.addDefinition(builder.getStringAttr("p"), decl);
  misfiled.freeze();
  // The entry for p is a macro declaration, and the real path in the module is not used in its
  // place.
  EXPECT_FALSE(ref.getReferencedPath(&misfiled));

  OpBuilder detached(&context);
  auto lone = XMRRefOp::create(detached, loc, inout, "p", "");
  EXPECT_FALSE(lone.getReferencedPath(nullptr));
  lone->erase();
}

TEST_F(MacroOpsTest, SymbolChecksOutsideAnyModule) {
  // Operations that no symbol table encloses fail their symbol-use checks
  // with the message of a reference that resolves to nothing.
  OpBuilder detached(&context);
  Type inout = hw::InOutType::get(builder.getI1Type());
  // No block holds these operations, so the owning references erase them when the test ends, even
  // if an assertion leaves it early.
  OwningOpRef<Operation *> ops[] = {
      MacroRefOp::create(detached, loc, "FOO").getOperation(),
      XMRRefOp::create(detached, loc, inout, "p", "").getOperation(),
      VerbatimOp::create(
          detached, loc, builder.getStringAttr("x"), ValueRange(),
          builder.getArrayAttr({FlatSymbolRefAttr::get(&context, "FOO")}))
          .getOperation(),
  };
  // Message i belongs to operation i above, and zip_equal requires the two lists to have the same
  // length.
  StringRef messages[] = {
      "references an undefined symbol: @FOO",
      "Referenced path doesn't exist @p",
      "'sv.verbatim' op references nonexistent symbol 'FOO'",
  };
  for (auto [op, message] : llvm::zip_equal(ops, messages)) {
    std::vector<std::string> reported;
    // Registered anew in each round, so every operation reports into its own list and the count of
    // one below is not affected by earlier rounds.
    ScopedDiagnosticHandler handler(&context, [&](Diagnostic &diag) {
      reported.push_back(diag.str());
      return success();
    });
    SymbolTableCollection symbolTable;
    auto user = cast<SymbolUserOpInterface>(op.get());
    EXPECT_TRUE(failed(user.verifySymbolUses(symbolTable)));
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(reported[0], message);
  }
}

} // namespace
