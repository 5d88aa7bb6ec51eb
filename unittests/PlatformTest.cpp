//===- PlatformTest.cpp - The hw, comb and ltl stand-ins ------------------===//

#include "TestUtils.h"

#include "comb/CombDialect.h"
#include "comb/CombOps.h"
#include "hw/HWOps.h"
#include "ltl/LTLDialect.h"
#include "ltl/LTLTypes.h"

#include "mlir/IR/Builders.h"
#include "mlir/IR/BuiltinOps.h"
#include "mlir/IR/MLIRContext.h"
#include "mlir/IR/Verifier.h"
#include "mlir/AsmParser/AsmParser.h"
#include "mlir/Parser/Parser.h"

using namespace mlir;
using namespace vorel;
using namespace vorel::hw;
using namespace vorel::test;

namespace {

// Exercises the hw, comb and ltl dialects through their C++ interfaces, with types mostly parsed
// from text and operations made by a builder. Each test gets a fresh fixture with its own context,
// a builder on that context and `top`, which owns the module being built. A test that builds into
// a module first stores one in `top` and moves the builder to its end, through buildModule or by
// hand. Assigning to `top` again destroys the module it held, so handles to operations inside it
// must not be used afterwards.
class PlatformTest : public ::testing::Test {
protected:
  PlatformTest() : builder(&context) {
    // Parsing a dialect's types and creating its operations both need the dialect loaded in the
    // context first.
    context.loadDialect<HWDialect, comb::CombDialect, ltl::LTLDialect>();
    // Some tests create operations such as `test.v` and `test.module`, which belong to no
    // registered dialect.
    context.allowUnregisteredDialects();
  }

  // Text that does not parse gives a null type, so a misspelled type shows up in the caller's
  // check or cast rather than here.
  Type parse(StringRef text) { return parseType(text, &context); }

  /// A module at the end of a fresh builtin module, built from `ports`.
  HWModuleOp buildModule(ArrayRef<PortInfo> ports) {
    // `top` keeps ownership and the returned operation is just a handle into it. A second call in
    // the same test would destroy the first module.
    top = ModuleOp::create(UnknownLoc::get(&context));
    builder.setInsertionPointToEnd(top->getBody());
    return HWModuleOp::create(builder, builder.getUnknownLoc(),
                              builder.getStringAttr("M"), ports);
  }

  static PortInfo port(StringAttr name, Type type, ModulePort::Direction dir) {
    // Location, attributes and argument number keep their defaults; a test that needs them sets
    // them on the result.
    PortInfo info;
    info.name = name;
    info.type = type;
    info.dir = dir;
    return info;
  }

  // Declared first because the builder is constructed from its address. Members are destroyed in
  // reverse order, so `top` releases its operations while the context they belong to is still
  // alive.
  MLIRContext context;
  OpBuilder builder;
  OwningOpRef<ModuleOp> top;
};

TEST_F(PlatformTest, BitWidths) {
  // A width of -1 means that no width can be given, and one such member makes a whole struct -1.
  // Widths multiply through arrays, so 3 x (2 x 2) is 12, and add up in structs, so 1 + 7 is 8.
  // Three enum cases need 2 bits; one or none needs 0. The value 200 in `ui8` has to be read as
  // unsigned, since as signed it would be -56. The last row multiplies 2^62 by 2^62 by 8, which
  // overflows int64_t and must yield -1 rather than a wrapped number.
  struct Case {
    const char *type;
    int64_t width;
  } cases[] = {
      {"i8", 8},
      {"i0", 0},
      {"!hw.int<5>", 5},
      {"!hw.int<200 : ui8>", 200},
      {"!hw.int<true>", 1},
      {"!hw.int<#hw.param.ref<\"W\"> : i32>", -1},
      {"!hw.array<4xi8>", 32},
      {"!hw.uarray<3x!hw.array<2xi2>>", 12},
      {"!hw.struct<a: i1, b: !hw.alias<\"t\", i7>>", 8},
      {"!hw.enum<A, B, C>", 2},
      {"!hw.enum<A>", 0},
      {"!hw.enum<>", 0},
      {"!hw.alias<\"a\", !hw.alias<\"b\", i3>>", 3},
      {"!hw.struct<a: i1, s: !hw.string>", -1},
      {"!hw.inout<i8>", -1},
      {"!hw.string", -1},
      {"!hw.token", -1},
      {"index", -1},
      {"f32", -1},
      {"!hw.array<4611686018427387904x!hw.array<4611686018427387904xi8>>",
       -1},
  };
  for (const Case &c : cases)
    EXPECT_EQ(getBitWidth(parse(c.type)), c.width) << c.type;
}

TEST_F(PlatformTest, Predicates) {
  // The rows also fix how the predicates relate: those that are integers or enums are values too,
  // and none that is a value contains an inout. Aliases are looked through, and one inout field is
  // enough to stop a struct from being a value.
  struct Case {
    const char *type;
    bool isInteger, isValue, hasInOut, isEnum;
  } cases[] = {
      {"i8", true, true, false, false},
      {"si8", false, false, false, false},
      {"!hw.int<8>", true, true, false, false},
      {"!hw.enum<A>", false, true, false, true},
      {"!hw.alias<\"e\", !hw.enum<A>>", false, true, false, true},
      {"!hw.array<2x!hw.struct<a: i1>>", false, true, false, false},
      {"!hw.uarray<2x!hw.alias<\"a\", i1>>", false, true, false, false},
      {"!hw.struct<a: i1, b: !hw.inout<i1>>", false, false, true, false},
      {"!hw.alias<\"io\", !hw.inout<i1>>", false, false, true, false},
      {"!hw.inout<i1>", false, false, true, false},
      {"!hw.string", false, false, false, false},
      {"!hw.token", false, false, false, false},
      {"index", false, false, false, false},
      {"f16", false, false, false, false},
  };
  for (const Case &c : cases) {
    Type type = parse(c.type);
    EXPECT_EQ(isHWIntegerType(type), c.isInteger) << c.type;
    EXPECT_EQ(isHWValueType(type), c.isValue) << c.type;
    EXPECT_EQ(hasHWInOutType(type), c.hasInOut) << c.type;
    EXPECT_EQ(isHWEnumType(type), c.isEnum) << c.type;
  }
}

TEST_F(PlatformTest, AliasesAreSeenThrough) {
  // Two aliases around an inout, so looking through a single alias would not reach it.
  Type chain = parse("!hw.alias<\"a\", !hw.alias<\"b\", !hw.inout<i8>>>");
  EXPECT_TRUE(type_isa<InOutType>(chain));
  // The outermost type is itself an alias, and asking for the alias type must still find it before
  // it is looked through.
  EXPECT_TRUE(type_isa<TypeAliasType>(chain));
  EXPECT_FALSE(type_isa<ArrayType>(chain));
  // A null type is answered with false instead of failing an assertion.
  EXPECT_FALSE(type_isa<InOutType>(Type()));
  EXPECT_EQ(type_cast<InOutType>(chain).getElementType(),
            builder.getIntegerType(8));
  // TypeAliasOr accepts an alias by what it finally stands for, so the same chain matches for
  // inout and not for array.
  EXPECT_TRUE(llvm::isa<TypeAliasOr<InOutType>>(chain));
  EXPECT_FALSE(llvm::isa<TypeAliasOr<ArrayType>>(chain));
  // The extra parentheses keep the comma between the template arguments from splitting the macro's
  // argument in two.
  EXPECT_TRUE((llvm::isa<TypeVariant<IntegerType, IntType>>(parse("!hw.int<3>"))));

  // The alias lies two levels down, in a struct field inside an array, so the outer types have to
  // be rebuilt around the plain `i1`.
  EXPECT_EQ(getCanonicalType(
                parse("!hw.array<2x!hw.struct<f: !hw.alias<\"a\", i1>>>")),
            parse("!hw.array<2x!hw.struct<f: i1>>"));
  EXPECT_EQ(getCanonicalType(parse("!hw.alias<\"e\", !hw.enum<A, B>>")),
            parse("!hw.enum<A, B>"));
  EXPECT_EQ(llvm::cast<StructType>(parse("!hw.struct<a: i1, b: i8>"))
                .getFieldType("b"),
            builder.getIntegerType(8));
  // An unknown field name gives a null type, which callers can test for.
  EXPECT_FALSE(llvm::cast<StructType>(parse("!hw.struct<a: i1>"))
                   .getFieldType("c"));
  EXPECT_TRUE(llvm::cast<EnumType>(parse("!hw.enum<A, B>")).contains("B"));
  EXPECT_FALSE(llvm::cast<EnumType>(parse("!hw.enum<A, B>")).contains("C"));
}

TEST_F(PlatformTest, ModuleTypeIndexMaps) {
  // An inout port counts as an input. Ports 0 to 3 are a, x, b and y, so the inputs are a = 0 and
  // b = 1, and the outputs are x = 0 and y = 1. Port 2 is therefore input 1, port 3 is output 1,
  // and output 0 leads back to port 1.
  auto type = llvm::cast<ModuleType>(
      parse("!hw.modty<in a : i1, out x : i2, inout b : i3, out y : i4>"));
  EXPECT_EQ(type.getNumPorts(), 4u);
  EXPECT_EQ(type.getNumInputs(), 2u);
  EXPECT_EQ(type.getNumOutputs(), 2u);
  EXPECT_EQ(type.getInputIdForPortId(2), 1u);
  EXPECT_EQ(type.getOutputIdForPortId(3), 1u);
  EXPECT_EQ(type.getPortIdForInputId(1), 2u);
  EXPECT_EQ(type.getPortIdForOutputId(0), 1u);
  EXPECT_TRUE(type.isOutput(1));
  EXPECT_FALSE(type.isOutput(2));
  EXPECT_EQ(type.getPorts()[2].dir, ModulePort::InOut);

  SmallVector<Attribute> names = type.getInputNames();
  ASSERT_EQ(names.size(), 2u);
  EXPECT_EQ(llvm::cast<StringAttr>(names[1]).getValue(), "b");
  // The port is declared as `inout b : i3`, but in the function type its direction is gone, so the
  // type itself has to be wrapped as `!hw.inout<i3>`.
  EXPECT_EQ(type.getFuncType(),
            parse("(i1, !hw.inout<i3>) -> (i2, i4)"));
}

TEST_F(PlatformTest, ModulePortsThroughInterfaces) {
  Location nameLoc = NameLoc::get(builder.getStringAttr("here"));
  PortInfo in = port(builder.getStringAttr("a"), builder.getI1Type(),
                     ModulePort::Input);
  // Only this port gets a location of its own, which has to survive the trip through the module
  // and back out of the port list.
  in.loc = nameLoc;
  PortInfo out = port(builder.getStringAttr("x"), builder.getI8Type(),
                      ModulePort::Output);
  out.attrs = builder.getDictionaryAttr(
      builder.getNamedAttr("k", builder.getUnitAttr()));
  HWModuleOp module = buildModule({in, out});

  auto portList = llvm::cast<PortList>(module.getOperation());
  SmallVector<PortInfo> ports = portList.getPortList();
  ASSERT_EQ(ports.size(), 2u);
  EXPECT_EQ(ports[0].loc, nameLoc);
  // The number counts within a port's direction: x is the second port but the first output, so it
  // gets 0.
  EXPECT_EQ(ports[1].argNum, 0u);
  EXPECT_TRUE(ports[1].attrs.contains("k"));
  // A port without attributes reports an empty dictionary, not a null one; calling empty() on a
  // null attribute would not be valid.
  EXPECT_TRUE(ports[0].attrs.empty());

  auto moduleLike = llvm::cast<HWModuleLike>(module.getOperation());
  // One name is given for two ports. It renames the first, and the port beyond the end of the list
  // keeps its old name.
  moduleLike.setAllPortNames({builder.getStringAttr("renamed")});
  EXPECT_EQ(module.getHWModuleType().getPorts()[0].name.getValue(),
            "renamed");
  EXPECT_EQ(module.getHWModuleType().getPorts()[1].name.getValue(), "x");
  EXPECT_EQ(llvm::cast<igraph::ModuleOpInterface>(module.getOperation())
                .getModuleName(),
            "M");
}

/// The signature printer takes attribute and location lists of any length;
/// an operation whose lists are empty or shorter than its ports prints them
/// without reading past the end.
TEST_F(PlatformTest, SignatureWithShortPortLists) {
  HWModuleOp module = buildModule(
      {port(builder.getStringAttr("a"), builder.getI1Type(), ModulePort::Input),
       port(builder.getStringAttr("b"), builder.getI2Type(),
            ModulePort::Input)});
  // The list has one entry for two ports, so port b has no entry to read.
  module.setPerPortAttrsAttr(builder.getArrayAttr({builder.getDictionaryAttr(
      builder.getNamedAttr("k", builder.getUnitAttr()))}));
  EXPECT_NE(print(module).find("(in %a : i1 {k}, in %b : i2)"),
            std::string::npos)
      << print(module);
  // Asking for the port past the end of the list gives an empty dictionary, matching what the
  // printer shows for b.
  EXPECT_EQ(module.getPort(1).attrs, builder.getDictionaryAttr({}));

  module.removeAllPortAttrs();
  EXPECT_NE(print(module).find("(in %a : i1, in %b : i2)"), std::string::npos);
  // Verified after the removal, so a module without port attributes counts as valid IR and not
  // just as printable.
  EXPECT_TRUE(succeeded(verify(*top)));
}

TEST_F(PlatformTest, ConstantsAndNegation) {
  // The new module is stored in `top` before its body is taken, so it is already owned when
  // operations are added to it.
  builder.setInsertionPointToEnd(
      (top = ModuleOp::create(builder.getUnknownLoc()))->getBody());
  Location loc = builder.getUnknownLoc();
  // In four bits -1 is 1111, hence all ones.
  auto c = ConstantOp::create(builder, loc, builder.getIntegerType(4), -1);
  EXPECT_TRUE(c.getValue().isAllOnes());
  // A value too wide for the type keeps its low bits: 13 is 1101, and its low three bits 101 are
  // 5.
  auto wide = ConstantOp::create(builder, loc, builder.getIntegerType(3), 13);
  EXPECT_EQ(wide.getValue().getZExtValue(), 5u);
  auto zero = ConstantOp::create(builder, loc, builder.getI1Type(), 0);
  EXPECT_TRUE(zero.getValue().isZero());
  EXPECT_EQ(zero.getType(), builder.getI1Type());

  // A constant is negated by a new constant, anything else by an xor.
  Value notC = comb::createOrFoldNot(builder, loc, c, /*twoState=*/false);
  ASSERT_TRUE(notC.getDefiningOp<ConstantOp>());
  // The operand is 1111, so its negation folds to 0000 with no xor left over.
  EXPECT_TRUE(notC.getDefiningOp<ConstantOp>().getValue().isZero());

  // An unregistered operation has no known value, so nothing can be folded and the xor path is
  // taken.
  Value opaque =
      builder
          .create(loc, builder.getStringAttr("test.v"), {},
                  {builder.getI1Type()})
          ->getResult(0);
  Value notOpaque = comb::createOrFoldNot(builder, loc, opaque, true);
  auto xorOp = notOpaque.getDefiningOp<comb::XorOp>();
  ASSERT_TRUE(xorOp);
  EXPECT_TRUE(xorOp.getTwoState());
  // The order of operands is fixed: the negated value is on the left and the all-ones constant on
  // the right.
  EXPECT_EQ(xorOp.getLhs(), opaque);
  EXPECT_TRUE(xorOp.getRhs().getDefiningOp<ConstantOp>().getValue().isAllOnes());
}

TEST_F(PlatformTest, IsOffset) {
  builder.setInsertionPointToEnd(
      (top = ModuleOp::create(builder.getUnknownLoc()))->getBody());
  Location loc = builder.getUnknownLoc();
  auto i4 = builder.getIntegerType(4);
  Value two = ConstantOp::create(builder, loc, i4, 2);
  Value five = ConstantOp::create(builder, loc, i4, 5);
  Value fiveI8 = ConstantOp::create(builder, loc, builder.getI8Type(), 5);
  Value big = ConstantOp::create(builder, loc, i4, 15);
  // The second value must equal the first plus the offset: 2 + 3 is 5.
  EXPECT_TRUE(isOffset(two, five, 3));
  EXPECT_FALSE(isOffset(two, five, 2));
  // The numbers would fit, but the widths differ, i4 against i8, and that alone gives false.
  EXPECT_FALSE(isOffset(two, fiveI8, 3));
  // No wrap-around: 15 + 3 is not 2 in four bits.
  EXPECT_FALSE(isOffset(big, two, 3));
  // The low four bits of 2^63 are all zero, so cutting the offset down to the value's width would
  // turn this into 2 + 0 = 2 and wrongly match.
  EXPECT_FALSE(isOffset(two, two, uint64_t(1) << 63));
  EXPECT_TRUE(isOffset(two, two, 0));
}

TEST_F(PlatformTest, ParameterInContext) {
  top = parseSourceString<ModuleOp>(
      "hw.module @M<N: i32, S: !hw.string>() {}", &context);
  ASSERT_TRUE(top);
  Operation *module = &top->getBody()->front();
  auto ref = [&](StringRef name, Type type) {
    return ParamRefAttr::get(builder.getStringAttr(name), type);
  };
  std::string diagnostics;
  // The handler returns nothing, which marks each diagnostic as handled, so it is collected here
  // and not printed.
  ScopedDiagnosticHandler handler(&context, [&](Diagnostic &diag) {
    diagnostics += diag.str() + "\n";
  });
  // The first operation is where parameters are looked up and the second is where errors are
  // reported; here they are the same.
  EXPECT_TRUE(succeeded(checkParameterInContext(
      ref("N", builder.getI32Type()), module, module)));
  // A plain integer refers to no parameter, so it passes even without a module to look in.
  EXPECT_TRUE(succeeded(
      checkParameterInContext(builder.getI32IntegerAttr(3), nullptr, module)));
  EXPECT_TRUE(failed(checkParameterInContext(ref("K", builder.getI32Type()),
                                             module, module)));
  EXPECT_TRUE(failed(checkParameterInContext(ref("N", builder.getI8Type()),
                                             module, module)));
  // With no module to search, even the name N counts as unknown.
  EXPECT_TRUE(failed(checkParameterInContext(ref("N", builder.getI32Type()),
                                             nullptr, module)));
  // Three lines in the order of the three failing calls; the successful calls must have reported
  // nothing.
  EXPECT_EQ(diagnostics, "'hw.module' op use of unknown parameter \"K\"\n"
                         "'hw.module' op parameter \"N\" used with type 'i8'; "
                         "should have type 'i32'\n"
                         "'hw.module' op use of unknown parameter \"N\"\n");
}

TEST_F(PlatformTest, ParameterInContextOfAnyLength) {
  // Short parameter lists are scanned and long ones indexed; both answer
  // alike: the first declaration of a name counts, entries that are not
  // declarations are skipped, and a replaced list is seen at once.
  Type i32 = builder.getI32Type(), i8 = builder.getI8Type();
  auto decl = [&](const Twine &name, Type type) -> Attribute {
    return ParamDeclAttr::get(builder.getStringAttr(name), type);
  };
  auto ref = [&](StringRef name, Type type) {
    return ParamRefAttr::get(builder.getStringAttr(name), type);
  };
  std::string diagnostics;
  ScopedDiagnosticHandler handler(
      &context, [&](Diagnostic &diag) { diagnostics += diag.str() + "\n"; });
  // With the leading integer and the two D entries, the lists have 4 and 43 entries.
  for (unsigned fillers : {1u, 40u}) {
    SmallVector<Attribute> parameters = {builder.getI32IntegerAttr(0)};
    for (unsigned i = 0; i < fillers; ++i)
      parameters.push_back(decl("P" + Twine(i), i32));
    parameters.push_back(decl("D", i32));
    // The second D has a different type, so the checks can tell which declaration was used: i32
    // must pass and i8 must fail.
    parameters.push_back(decl("D", i8));
    OperationState state(builder.getUnknownLoc(), "test.module");
    state.addAttribute("parameters", builder.getArrayAttr(parameters));
    // The operation is in no block, so nothing owns it and it has to be destroyed by hand at the
    // end of the loop.
    Operation *module = Operation::create(state);
    // The last filler, P0 or P39, makes sure the far end of the fillers is reached; with one
    // filler it is the same name as the first.
    std::string last = "P" + std::to_string(fillers - 1);

    // Cleared for each length, because the comparison below expects the messages of one round
    // only.
    diagnostics.clear();
    EXPECT_TRUE(
        succeeded(checkParameterInContext(ref("P0", i32), module, module)));
    EXPECT_TRUE(
        succeeded(checkParameterInContext(ref(last, i32), module, module)));
    EXPECT_TRUE(
        succeeded(checkParameterInContext(ref("D", i32), module, module)));
    EXPECT_TRUE(failed(checkParameterInContext(ref("D", i8), module, module)));
    EXPECT_TRUE(failed(checkParameterInContext(ref("K", i8), module, module)));
    // Dropping two entries removes both D declarations, so none is left to be found.
    SmallVector<Attribute> replaced(
        ArrayRef<Attribute>(parameters).drop_back(2));
    replaced.push_back(decl("E", i8));
    module->setAttr("parameters", builder.getArrayAttr(replaced));
    // The operation is the same as before but its list is new: an answer kept from the old list
    // would miss E and still find D.
    EXPECT_TRUE(
        succeeded(checkParameterInContext(ref("E", i8), module, module)));
    EXPECT_TRUE(failed(checkParameterInContext(ref("D", i32), module, module)));
    EXPECT_EQ(diagnostics,
              "'test.module' op parameter \"D\" used with type 'i8'; should "
              "have type 'i32'\n"
              "'test.module' op use of unknown parameter \"K\"\n"
              "'test.module' op use of unknown parameter \"D\"\n")
        << fillers;
    module->destroy();
  }
}

// Both types are written without parameters and can be parsed because the fixture has loaded the
// ltl dialect.
TEST_F(PlatformTest, TemporalTypes) {
  EXPECT_TRUE(llvm::isa<ltl::SequenceType>(parse("!ltl.sequence")));
  EXPECT_TRUE(llvm::isa<ltl::PropertyType>(parse("!ltl.property")));
}

} // namespace
