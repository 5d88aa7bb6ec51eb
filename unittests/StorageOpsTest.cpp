//===- StorageOpsTest.cpp - Declarations, accesses, assignments -----------===//
//
// The hand-written builders of the declarations, the inferring builders of
// the accesses, the inner-symbol interface, the adaptors and the marker
// trait of sv.nonstandard.deposit, which the textual tests cannot reach.
//
//===----------------------------------------------------------------------===//

#include "TestUtils.h"

using namespace mlir;
using namespace vorel;
using namespace vorel::sv;
using namespace vorel::test;

namespace {

/// A hardware module whose ports are the operands, with a builder at the
/// end of its body.
class StorageOpsTest : public SVTest {
protected:
  // The constructor parses a module with three input ports of widths 8, 2 and 4, so that tests
  // have operands without building constants. `module` belongs to this fixture and the context to
  // its base, so the IR is destroyed before the context it lives in.
  StorageOpsTest() {
    module = parse(R"mlir(
      hw.module @m(in %v : i8, in %i : i2, in %b : i4) {
        hw.output
      }
    )mlir");
    auto hwModule = *module->getOps<hw::HWModuleOp>().begin();
    body = hwModule.getBodyBlock();
    // New operations go before `hw.output`. A terminator has to stay last in its block, so
    // appending after it would make the checks of the whole module fail.
    builder.setInsertionPoint(body->getTerminator());
  }

  // Index 0 gives the i8 port, 1 the i2 port and 2 the i4 port; the tests pick an index for its
  // width.
  Value arg(unsigned index) { return body->getArgument(index); }
  Type i8() { return builder.getIntegerType(8); }

  OwningOpRef<ModuleOp> module;
  // Points into the IR owned by `module`, so it is valid only as long as that module is.
  Block *body = nullptr;
};

TEST_F(StorageOpsTest, DeclarationBuilders) {
  // The builder takes the element type and wraps it: i8 gives a result of type `!hw.inout<i8>`. An
  // omitted name is stored as an empty string rather than left out, which matters because the
  // verifier requires the attribute.
  auto unnamed = WireOp::create(builder, loc, i8());
  EXPECT_EQ(unnamed.getName(), "");
  EXPECT_EQ(unnamed.getType(), hw::InOutType::get(i8()));
  EXPECT_FALSE(unnamed.getInnerSymAttr());

  auto named = LogicOp::create(builder, loc, i8(), "l");
  EXPECT_EQ(named.getName(), "l");
  named.setName("m");
  EXPECT_EQ(named.getNameAttr(), builder.getStringAttr("m"));

  auto sym = hw::InnerSymAttr::get(builder.getStringAttr("r"));
  // This overload takes the name as an attribute, followed by the inner symbol and the initial
  // value. The value is i8 like the element type, so the register passes the module check below.
  auto reg = RegOp::create(builder, loc, i8(), builder.getStringAttr("r"), sym,
                           arg(0));
  EXPECT_EQ(reg.getInit(), arg(0));
  EXPECT_EQ(reg.getInnerSymAttr(), sym);
  // Leaving out the initial value gives a register without that operand, and `getInit` then
  // returns a null value.
  auto bare = RegOp::create(builder, loc, i8());
  EXPECT_FALSE(bare.getInit());
  EXPECT_EQ(bare.getName(), "");

  EXPECT_EQ(verifyMessage(*module), "");
}

TEST_F(StorageOpsTest, RegInitNeedsTheExactElementType) {
  // The text resolves an initial value with the element type of an exact
  // inout result; a builder must not reach a state it cannot read back.
  auto narrow =
      RegOp::create(builder, loc, builder.getIntegerType(4), {}, {}, arg(0));
  // The value is i8 but the register holds i4. The builder accepts the pair, so the mismatch shows
  // up when the operation is verified.
  EXPECT_EQ(verifyMessage(narrow),
            "'sv.reg' op init type 'i8' must be the element type 'i4' of the "
            "result");

  // The builder puts a plain inout type on the result, so the alias has to be set afterwards. The
  // alias still stands for an inout of i8, which matches the i8 value, so it is the alias itself
  // that is refused and not the element type.
  auto aliased = RegOp::create(builder, loc, i8(), {}, {}, arg(0));
  aliased.getResult().setType(hw::TypeAliasType::get(
      &context, builder.getStringAttr("t"), hw::InOutType::get(i8())));
  EXPECT_EQ(verifyMessage(aliased),
            "'sv.reg' op result of a register with init must be an inout "
            "type, not a type alias of one, but got '!hw.alias<\"t\", "
            "!hw.inout<i8>>'");
  // Clearing the mutable range removes the optional operand. The same alias type is then accepted,
  // which shows that the rule applies just to registers with an initial value.
  aliased.getInitMutable().clear();
  EXPECT_EQ(verifyMessage(aliased), "");
}

TEST_F(StorageOpsTest, InnerSymbolInterface) {
  auto wire = WireOp::create(builder, loc, i8(), "w");
  auto iface = cast<hw::InnerSymbolOpInterface>(wire.getOperation());
  // The symbol is attached to the declared result, which is the operation's first and sole one.
  EXPECT_EQ(iface.getTargetResultIndex(), 0u);
  EXPECT_EQ(iface.getTargetResult(), wire.getResult());
  EXPECT_FALSE(iface.getInnerNameAttr());
  // The interface takes a bare name and wraps it in the symbol attribute. The interface and the
  // operation read the same stored attribute, so a change through one is visible through the
  // other.
  iface.setInnerSymbol(builder.getStringAttr("x"));
  EXPECT_EQ(iface.getInnerName(), "x");
  EXPECT_EQ(wire.getInnerSymAttr(), iface.getInnerSymAttr());
  // A null attribute removes the symbol.
  iface.setInnerSymbolAttr({});
  EXPECT_FALSE(wire.getInnerSymAttr());

  // A symbol without entries would print as `sym []`.
  iface.setInnerSymbol(builder.getStringAttr("x"));
  // The symbol was set to "x" again just before, so that the removal can be observed: an empty
  // list must clear the stored attribute, not replace it with an empty one.
  iface.setInnerSymbolAttr(hw::InnerSymAttr::get(&context, {}));
  EXPECT_FALSE(wire->hasAttr("inner_sym"));
  EXPECT_EQ(print(wire), "%w = sv.wire : !hw.inout<i8>");
}

TEST_F(StorageOpsTest, DeclarationsSupportPerFieldSymbols) {
  // The array mixes the three kinds of declaration, with and without a name, and reaches them
  // through the interface alone.
  Operation *decls[] = {WireOp::create(builder, loc, i8(), "w"),
                        RegOp::create(builder, loc, i8()),
                        LogicOp::create(builder, loc, i8(), "l")};
  for (Operation *decl : decls) {
    auto iface = cast<hw::InnerSymbolOpInterface>(decl);
    // The printed operation is added to the failure text, since the line number is the same for
    // the three declarations.
    EXPECT_TRUE(iface.supportsPerFieldSymbols()) << print(decl);
    EXPECT_EQ(iface.getTargetResult(), decl->getResult(0)) << print(decl);
  }
}

TEST_F(StorageOpsTest, InnerRefNamesTheNearestInnerSymbolTable) {
  // This design is separate from the fixture's module but lives in the same context. Attributes
  // are uniqued per context, so references built here compare equal to those the operations
  // return.
  OwningOpRef<ModuleOp> design = parse(R"mlir(
    hw.module @m() {
      %w = sv.wire sym @w : !hw.inout<i1>
      %unnamed = sv.wire : !hw.inout<i1>
      sv.initial {
        %nested = sv.logic sym @nested : !hw.inout<i1>
      }
      hw.output
    }
    hw.module @top() {
      hw.instance "u" sym @u @m() : () -> ()
      hw.output
    }
    sv.func @f(in %a : i1) {
      %inFunc = sv.logic sym @inFunc : !hw.inout<i1>
      sv.return
    }
    %outside = sv.reg sym @outside : !hw.inout<i1>
  )mlir");
  ASSERT_TRUE(design);
  auto ref = [&](StringRef table, StringRef name) {
    return hw::InnerRefAttr::get(builder.getStringAttr(table),
                                 builder.getStringAttr(name));
  };
  // An sv.func is module-like but holds no inner symbol table.
  struct Case {
    // `result` is the SSA name in the text above, which the parser also records as the `name`
    // attribute. A null `expected` means that no reference can be formed.
    StringRef result;
    hw::InnerRefAttr expected;
  } cases[] = {{"w", ref("m", "w")},
               {"unnamed", {}},
               {"nested", ref("m", "nested")},
               {"inFunc", {}},
               {"outside", {}}};
  for (const Case &c : cases) {
    Operation *decl = nullptr;
    // The walk also meets the instance, which has no results. Testing the result count first keeps
    // the `name` lookup to operations that declare something. The names differ throughout the
    // design, so at most one declaration matches.
    design->walk([&](hw::InnerSymbolOpInterface op) {
      if (op->getNumResults() == 1 &&
          op->getAttrOfType<StringAttr>("name").getValue() == c.result)
        decl = op;
    });
    // Stops the test here if nothing matched, because the cast below needs an operation.
    ASSERT_TRUE(decl) << c.result.str();
    // `nested` resolves to module `m` because the search climbs past the enclosing `sv.initial`.
    // `unnamed` sits in the same module but has no symbol, so its reference is null.
    EXPECT_EQ(cast<hw::InnerSymbolOpInterface>(decl).getInnerRef(),
              c.expected)
        << c.result.str();
  }

  // An instance's symbol names the instance, not fields of a result.
  auto instance = cast<hw::InnerSymbolOpInterface>(
      first<hw::InstanceOp>(*design).getOperation());
  EXPECT_FALSE(instance.supportsPerFieldSymbols());
  EXPECT_EQ(instance.getInnerRef(), ref("top", "u"));
}

TEST_F(StorageOpsTest, NameOfWrongKindEmptiesTheField) {
  auto wire = WireOp::create(builder, loc, i8(), "w");
  // The generic setter routes `name` to its typed field. An integer does not fit a string field,
  // so the field ends up null and the verifier reports the attribute as missing, not as being of
  // the wrong type.
  wire->setAttr("name", builder.getI32IntegerAttr(1));
  EXPECT_FALSE(wire.getNameAttr());
  EXPECT_EQ(verifyMessage(wire), "'sv.wire' op requires attribute 'name'");

  LastDiagnostic diagnostic(context);
  // The adaptor is built from the properties without an operation, and must report the same text
  // as the verifier.
  WireOp::Adaptor adaptor(ValueRange{}, wire->getDiscardableAttrDictionary(),
                          wire.getProperties());
  EXPECT_TRUE(failed(adaptor.verify(loc)));
  EXPECT_EQ(diagnostic.message, "'sv.wire' op requires attribute 'name'");
}

TEST_F(StorageOpsTest, AccessBuildersInferTheirTypes) {
  auto wire = WireOp::create(builder, loc, i8());
  // No result type is passed: reading strips the inout, so a wire of i8 yields i8.
  EXPECT_EQ(ReadInOutOp::create(builder, loc, wire).getType(), i8());

  auto array = hw::ArrayType::get(i8(), 4);
  auto arrayWire = WireOp::create(builder, loc, array);
  // Indexing keeps the inout and drops one array level. The i2 index covers the four elements, 0
  // to 3.
  EXPECT_EQ(
      ArrayIndexInOutOp::create(builder, loc, arrayWire, arg(1)).getType(),
      hw::InOutType::get(i8()));

  // Selecting from an array counts elements, so width 2 over four i8 elements gives an inout of
  // two i8 elements.
  auto slice =
      IndexedPartSelectInOutOp::create(builder, loc, arrayWire, arg(1), 2);
  EXPECT_EQ(slice.getType(), hw::InOutType::get(hw::ArrayType::get(i8(), 2)));
  EXPECT_EQ(slice.getWidth(), 2u);
  EXPECT_FALSE(slice.getDecrement());
  // Selecting from an integer counts bits instead, so width 8 of the 16-bit wire gives i8 and not
  // an array. The i4 base can name bits 0 to 15.
  auto down = IndexedPartSelectInOutOp::create(
      builder, loc,
      WireOp::create(builder, loc, builder.getIntegerType(16), "w16"), arg(2),
      8, /*decrement=*/true);
  EXPECT_EQ(down.getType(), hw::InOutType::get(i8()));
  EXPECT_TRUE(down.getDecrement());

  auto structType = hw::StructType::get(
      &context, {{builder.getStringAttr("valid"), builder.getI1Type()}});
  auto structWire = WireOp::create(builder, loc, structType);
  // The result type is found by looking up the field name in the struct, here `valid` with type
  // i1.
  auto field = StructFieldInOutOp::create(builder, loc, structWire, "valid");
  EXPECT_EQ(field.getType(), hw::InOutType::get(builder.getI1Type()));
  EXPECT_EQ(field.getField(), "valid");

  // The inferred types must also satisfy the verifier, which checks them independently of the
  // builders' callers.
  EXPECT_EQ(verifyMessage(*module), "");
}

TEST_F(StorageOpsTest, FailedInferenceReportsItsReason) {
  LastDiagnostic diagnostic(context);
  SmallVector<Type> results;
  // Calling the static inference hook directly returns the failure to the test, without creating
  // an operation from a bad operand.
  EXPECT_TRUE(failed(
      ReadInOutOp::inferReturnTypes(&context, loc, ValueRange{arg(0)}, {},
                                    OpaqueProperties(nullptr), {}, results)));
  EXPECT_EQ(diagnostic.message, "'input' must be InOutType, but got 'i8'");
  // Without operands the inference fails silently, as there is no input
  // to blame.
  diagnostic.message.clear();
  EXPECT_TRUE(failed(ArrayIndexInOutOp::inferReturnTypes(
      &context, loc, ValueRange{}, {}, OpaqueProperties(nullptr), {},
      results)));
  // `message` was cleared beforehand because it keeps the last diagnostic; otherwise the text of
  // the first failure would still be there and this check could not show silence.
  EXPECT_EQ(diagnostic.message, "");
}

TEST_F(StorageOpsTest, OnlyDepositIsAVendorExtension) {
  auto reg = RegOp::create(builder, loc, i8());
  // Both statements take the same operands and are held as plain operations, so the trait is
  // queried at run time and the difference comes from the operation kind alone.
  Operation *deposit = DepositOp::create(builder, loc, reg, arg(0));
  Operation *force = ForceOp::create(builder, loc, reg, arg(0));
  EXPECT_TRUE(deposit->hasTrait<VendorExtension>());
  EXPECT_FALSE(force->hasTrait<VendorExtension>());
}

} // namespace
