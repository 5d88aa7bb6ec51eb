//===- FunctionVerbatimModuleTest.cpp - Ports of sv.verbatim.module -------===//

#include "sv/SVOps.h"

#include "mlir/IR/Verifier.h"
#include "mlir/Parser/Parser.h"

#include "gtest/gtest.h"

using namespace mlir;
using namespace vorel;
using namespace vorel::sv;

namespace {

// Checks the ports of sv.verbatim.module, mostly on operations built from port descriptions and
// once on parsed text. Each test starts with a module that already holds the source operation
// `Text`, which the built modules name as their source. The tests then read ports back, replace or
// remove the attribute and location arrays, and rename ports. Both arrays are optional and may be
// shorter than the port list, so the defaults used by the readers matter as much as the stored
// values.
class FunctionVerbatimModuleTest : public ::testing::Test {
protected:
  FunctionVerbatimModuleTest() : builder(&context) {
    context.loadDialect<SVDialect, hw::HWDialect>();
    // The source is created first so that the `@Text` reference made by `build` resolves when the
    // module is verified.
    module = ModuleOp::create(UnknownLoc::get(&context));
    builder.setInsertionPointToEnd(module->getBody());
    SVVerbatimSourceOp::create(
        builder, loc, "Text", "module m; endmodule",
        hw::OutputFileAttr::get(builder.getStringAttr("m.sv")),
        builder.getArrayAttr({}), /*additional_files=*/nullptr, "m");
  }

  // Attributes and location default to null, which stands for a port that gives neither.
  hw::PortInfo port(StringRef name, Type type, hw::ModulePort::Direction dir,
                    DictionaryAttr attrs = {}, LocationAttr portLoc = {}) {
    hw::PortInfo info;
    info.name = builder.getStringAttr(name);
    info.type = type;
    info.dir = dir;
    // No test here has more than four ports, so a 7 that was carried over would show up when the
    // numbers are read back.
    info.argNum = 7; // Ignored by the builder.
    info.attrs = attrs;
    info.loc = portLoc;
    return info;
  }

  SVVerbatimModuleOp build(ArrayRef<hw::PortInfo> ports) {
    return SVVerbatimModuleOp::create(
        builder, loc, builder.getStringAttr("M"), ports,
        FlatSymbolRefAttr::get(&context, "Text"), builder.getArrayAttr({}),
        builder.getStringAttr("m_v"));
  }

  // Comes before the members built from it, and is destroyed after the module that lives in it.
  MLIRContext context;
  OpBuilder builder;
  Location loc = UnknownLoc::get(&context);
  Location fileLoc = FileLineColLoc::get(&context, "m.sv", 1, 2);
  OwningOpRef<ModuleOp> module;
};

TEST_F(FunctionVerbatimModuleTest, BuiltFromInOutPorts) {
  Type i1 = builder.getI1Type(), i8 = builder.getI8Type();
  auto attrs = builder.getDictionaryAttr(
      builder.getNamedAttr("k", builder.getUnitAttr()));
  auto op = build({port("a", i8, hw::ModulePort::Input, attrs, fileLoc),
                   port("y", i1, hw::ModulePort::Output),
                   // An inout type makes an inout port of its element type,
                   // whatever direction is given.
                   port("io", hw::InOutType::get(i8), hw::ModulePort::Input),
                   // An alias of an inout is not looked through.
                   port("al",
                        hw::TypeAliasType::get(&context,
                                               builder.getStringAttr("t"),
                                               hw::InOutType::get(i1)),
                        hw::ModulePort::Output)});
  EXPECT_TRUE(succeeded(verify(*module)));

  SmallVector<hw::PortInfo> ports =
      llvm::cast<hw::PortList>(op.getOperation()).getPortList();
  ASSERT_EQ(ports.size(), 4u);
  // `io` was given as an input of type inout<i8>; it reads back as an inout port of type i8.
  EXPECT_EQ(ports[2].type, i8);
  EXPECT_EQ(ports[2].dir, hw::ModulePort::InOut);
  // The alias hides the inout type, so `al` keeps both its given direction and its alias type.
  EXPECT_EQ(ports[3].dir, hw::ModulePort::Output);
  EXPECT_TRUE(llvm::isa<hw::TypeAliasType>(ports[3].type));
  // Every port is numbered by its port index.
  for (auto [index, info] : llvm::enumerate(ports))
    EXPECT_EQ(info.argNum, index);
  EXPECT_EQ(ports[0].attrs, attrs);
  EXPECT_EQ(ports[0].loc, fileLoc);
  // A port built without attributes or location reads as an empty dictionary and the unknown
  // location, not as null.
  EXPECT_TRUE(ports[1].attrs.empty());
  EXPECT_EQ(ports[1].loc, loc);
  EXPECT_EQ(op.getAllPortLocs().size(), 4u);
  // The builder writes an entry for each port, including those that gave no attributes.
  EXPECT_EQ(op.getPerPortAttrsAttr().size(), 4u);
  // `a` and `io` count as inputs, `y` and `al` as outputs, so input 1 is port 2 and output 1 is
  // port 3.
  EXPECT_EQ(op.getNumInputPorts(), 2u);
  EXPECT_EQ(op.getNumOutputPorts(), 2u);
  EXPECT_EQ(op.getPortIdForInputId(1), 2u);
  EXPECT_EQ(op.getPortIdForOutputId(1), 3u);
  // The SystemVerilog name is separate from the symbol `M`, which is the name the instance graph
  // sees.
  EXPECT_EQ(op.getVerilogName(), "m_v");
  EXPECT_EQ(llvm::cast<igraph::ModuleOpInterface>(op.getOperation())
                .getModuleName(),
            "M");
}

TEST_F(FunctionVerbatimModuleTest, ShortAndMissingPortArrays) {
  Type i1 = builder.getI1Type();
  auto op = build({port("a", i1, hw::ModulePort::Input),
                   port("b", i1, hw::ModulePort::Output),
                   port("c", i1, hw::ModulePort::Input)});
  auto attrs = builder.getDictionaryAttr(
      builder.getNamedAttr("k", builder.getUnitAttr()));

  // A short `per_port_attrs` reads as empty dictionaries past its end, and
  // is handed out as it stands.
  op.setAllPortAttrs({attrs});
  // One entry for three ports: the list is not padded, whereas `getPort` supplies the default for
  // each port past the end.
  EXPECT_EQ(op.getAllPortAttrs().size(), 1u);
  EXPECT_EQ(op.getPort(0).attrs, attrs);
  EXPECT_TRUE(op.getPort(2).attrs.empty());
  op.removeAllPortAttrs();
  EXPECT_FALSE(op.getPerPortAttrs());
  EXPECT_TRUE(op.getAllPortAttrs().empty());
  EXPECT_TRUE(op.getPort(0).attrs.empty());

  // Without `port_locs` every port has the unknown location.
  op.removePortLocsAttr();
  // A missing array is filled up to the number of ports, unlike the attribute list, which comes
  // back empty.
  EXPECT_EQ(op.getAllPortLocs(), SmallVector<Location>({loc, loc, loc}));
  op.setAllPortLocsAttrs({fileLoc, fileLoc, fileLoc});
  EXPECT_EQ(op.getPort(1).loc, fileLoc);
  EXPECT_TRUE(succeeded(verify(*module)));
  // A short one fails verification; readers still stop at its end.
  op.setAllPortLocsAttrs({fileLoc});
  // A short array that is present is returned as it stands; filling up happens only when there is
  // none.
  EXPECT_EQ(op.getAllPortLocs().size(), 1u);
  EXPECT_EQ(op.getPort(2).loc, loc);
  // Swallows the expected error so that it does not clutter the test output. The handler stays
  // registered for the rest of the context's life, so it is added only for this last step.
  context.getDiagEngine().registerHandler([](Diagnostic &) {});
  EXPECT_TRUE(failed(verify(*module)));
}

TEST_F(FunctionVerbatimModuleTest, RenamePorts) {
  Type i1 = builder.getI1Type();
  auto op = build({port("a", i1, hw::ModulePort::Input),
                   port("b", builder.getI8Type(), hw::ModulePort::Output)});
  auto moduleLike = llvm::cast<hw::HWModuleLike>(op.getOperation());
  // One name for two ports: only the first is renamed and `b` stays.
  moduleLike.setAllPortNames({builder.getStringAttr("x")});
  EXPECT_EQ(op.getPort(0).getName(), "x");
  EXPECT_EQ(op.getPort(1).getName(), "b");
  // The third name has no port to go to and is dropped, so the module still has two ports.
  moduleLike.setAllPortNames({builder.getStringAttr("p"),
                              builder.getStringAttr("q"),
                              builder.getStringAttr("extra")});
  EXPECT_EQ(op.getPort(0).getName(), "p");
  EXPECT_EQ(op.getPort(1).getName(), "q");
  // Renaming changes the names alone; type and direction carry over.
  EXPECT_EQ(op.getPort(1).type, builder.getI8Type());
  EXPECT_EQ(op.getPort(1).dir, hw::ModulePort::Output);
  EXPECT_EQ(op.getNumPorts(), 2u);
}

TEST_F(FunctionVerbatimModuleTest, ParsedModuleWithoutPorts) {
  auto parsed = parseSourceString<ModuleOp>(
      "sv.verbatim.source @S attributes {content = \"x\", output_file = "
      "#hw.output_file<\"s.sv\">, verilogName = \"s\"}\n"
      "sv.verbatim.module @M() attributes {source = @S}",
      &context);
  ASSERT_TRUE(parsed && succeeded(verify(*parsed)));
  auto op = *parsed->getOps<SVVerbatimModuleOp>().begin();
  // The parser leaves both arrays unset instead of storing empty ones, and the list accessors turn
  // that into empty lists.
  EXPECT_FALSE(op.getPerPortAttrs());
  EXPECT_FALSE(op.getPortLocs());
  EXPECT_TRUE(op.getAllPortLocs().empty());
  EXPECT_TRUE(op.getPortList().empty());
  EXPECT_EQ(op.getSource(), "S");
  // The text gives no parameters, and they read as an empty array.
  EXPECT_TRUE(op.getParameters().empty());
}

} // namespace
