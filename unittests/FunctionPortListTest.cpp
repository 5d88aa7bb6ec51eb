//===- FunctionPortListTest.cpp - Ports and interfaces of sv.func ---------===//

#include "sv/SVOps.h"

#include "mlir/IR/Verifier.h"
#include "mlir/Parser/Parser.h"

#include "gtest/gtest.h"

using namespace mlir;
using namespace vorel;
using namespace vorel::sv;

namespace {

// Checks how sv.func presents its ports through its own accessors and through the port list,
// module, function and call interfaces. Most tests parse a small module, take an operation from it
// and compare what the accessors return; one builds its function directly. The ports live in a
// module type, while their attributes and locations sit in optional arrays or on the body's
// arguments, so much of the checking is about which place is read or written. Edits are followed
// by reading the ports again, and often by verifying the module.
class FunctionPortListTest : public ::testing::Test {
protected:
  FunctionPortListTest() : builder(&context) {
    context.loadDialect<SVDialect, hw::HWDialect>();
  }

  /// Parses `text` into a module that must verify.
  OwningOpRef<ModuleOp> parse(StringRef text) {
    // The parser returns null on a syntax error. The expectation records the failure without
    // stopping the test, and the null module is still returned.
    OwningOpRef<ModuleOp> module = parseSourceString<ModuleOp>(text, &context);
    EXPECT_TRUE(module && succeeded(verify(*module))) << text.str();
    return module;
  }

  /// The first operation of type OpTy in `module`.
  template <typename OpTy>
  OpTy first(ModuleOp module) {
    // Starts out null and stays so when nothing matches. The walk goes on after a hit but keeps
    // the earliest one; it visits nested operations before the one that holds them.
    OpTy found;
    module.walk([&](OpTy op) {
      if (!found)
        found = op;
    });
    return found;
  }

  static std::string print(Operation *op) {
    std::string text;
    llvm::raw_string_ostream os(text);
    op->print(os);
    return text;
  }

  Location fileLoc(StringRef file) {
    return FileLineColLoc::get(&context, file, 1, 1);
  }

  // Declared first because `builder` and `loc` are built from it, and destroyed last because they
  // refer to it.
  MLIRContext context;
  OpBuilder builder;
  Location loc = UnknownLoc::get(&context);
};

TEST_F(FunctionPortListTest, InputsAndOutputsAreNumberedSeparately) {
  // Inputs and outputs alternate so that a port's index and its number within its group differ.
  auto module = parse("sv.func private @f(in %a : i1, out x : i2, inout %b : "
                      "i3, out y : i4 {sv.func.explicitly_returned})");
  auto func = first<FuncOp>(*module);
  // Goes through the interface, as generic code would, instead of calling the operation's own
  // methods.
  auto portList = llvm::cast<hw::PortList>(func.getOperation());

  struct Expected {
    StringRef name;
    unsigned width;
    hw::ModulePort::Direction dir;
    // The position within the port's group. An inout counts with the inputs, so `b` is input 1
    // although it is port 2, and `y` is output 1 although it is port 3.
    size_t argNum;
  } expected[] = {{"a", 1, hw::ModulePort::Input, 0},
                  {"x", 2, hw::ModulePort::Output, 0},
                  {"b", 3, hw::ModulePort::InOut, 1},
                  {"y", 4, hw::ModulePort::Output, 1}};
  SmallVector<hw::PortInfo> ports = portList.getPortList();
  ASSERT_EQ(ports.size(), 4u);
  for (auto [port, want] : llvm::zip(ports, expected)) {
    EXPECT_EQ(port.getName(), want.name);
    // For the inout port this is the plain i3: the direction is kept in `dir` and not wrapped into
    // the type.
    EXPECT_EQ(port.type, builder.getIntegerType(want.width));
    EXPECT_EQ(port.dir, want.dir);
    EXPECT_EQ(port.argNum, want.argNum);
    // No location is written in the text, so each port reports the unknown one rather than its
    // position in the parsed string.
    EXPECT_EQ(port.loc, loc);
  }
  EXPECT_TRUE(ports[3].attrs.contains(FuncOp::getExplicitlyReturnedAttrName()));
  EXPECT_TRUE(ports[0].attrs.empty());
  // `getPort` takes the port index, 2, while the `argNum` it returns counts within the inputs.
  EXPECT_EQ(portList.getPort(2).argNum, 1u);
  EXPECT_EQ(portList.getPort(2).getName(), "b");

  // The flag leaves out the explicitly returned port only.
  EXPECT_EQ(func.getPortList(/*excludeExplicitReturn=*/true).size(), 3u);
  EXPECT_EQ(func.getPortList(/*excludeExplicitReturn=*/false).size(), 4u);

  EXPECT_EQ(portList.getNumPorts(), 4u);
  EXPECT_EQ(portList.getNumInputPorts(), 2u);
  EXPECT_EQ(portList.getNumOutputPorts(), 2u);
  // The inverse of `argNum`: input 1 is `b` at port 2, output 1 is `y` at port 3.
  EXPECT_EQ(portList.getPortIdForInputId(1), 2u);
  EXPECT_EQ(portList.getPortIdForOutputId(1), 3u);
}

TEST_F(FunctionPortListTest, ExplicitlyReturnedPort) {
  // The marker counts only as a unit attribute on an output that is the last port. The false cases
  // break one condition at a time: an input follows, an output follows, the marked port is an
  // input, the attribute has an integer value, or there is no marker or no port at all.
  struct Case {
    StringRef ports;
    bool returned;
  } cases[] = {
      {"(in %a : i1, out r : i8 {sv.func.explicitly_returned})", true},
      {"(out r : i8 {sv.func.explicitly_returned})", true},
      {"(out r : i8 {sv.func.explicitly_returned}, in %a : i1)", false},
      {"(out r : i8 {sv.func.explicitly_returned}, out s : i8)", false},
      {"(in %a : i8 {sv.func.explicitly_returned})", false},
      {"(out r : i8 {sv.func.explicitly_returned = 1 : i32})", false},
      {"(out r : i8)", false},
      {"()", false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.ports.str());
    // `parse` also verifies, so a marker without effect is still valid IR.
    auto module = parse(("sv.func private @f" + c.ports).str());
    auto func = first<FuncOp>(*module);
    Type returned = func.getExplicitlyReturnedType();
    // The null type stands for "no explicitly returned port".
    EXPECT_EQ(returned, c.returned ? builder.getIntegerType(8) : Type());
    // Excluding the returned port drops exactly one entry, or none: the first case gives 1 + 1 = 2
    // ports, the unmarked output 1 + 0 = 1.
    EXPECT_EQ(func.getPortList(true).size() + (c.returned ? 1 : 0),
              func.getNumPorts());
  }
}

TEST_F(FunctionPortListTest, BuiltFunctionWithoutPortArrays) {
  auto type = hw::ModuleType::get(
      &context, {{builder.getStringAttr("a"), builder.getI1Type(),
                  hw::ModulePort::Input},
                 {builder.getStringAttr("r"), builder.getI1Type(),
                  hw::ModulePort::Output}});
  // Held without an owning reference, which is why the test destroys the module itself at the end.
  auto module = ModuleOp::create(loc);
  builder.setInsertionPointToEnd(module.getBody());
  // The three null arguments leave the optional port arrays unset, so the readers below must
  // supply defaults. The last argument is the SystemVerilog name, distinct from the symbol `f`.
  auto func = FuncOp::create(builder, loc, "f", type, nullptr, nullptr,
                             nullptr, builder.getStringAttr("f_v"));
  // The function has no body, and MLIR rejects a symbol declaration with public visibility, so
  // this has to come before verification.
  SymbolTable::setSymbolVisibility(func, SymbolTable::Visibility::Private);
  EXPECT_TRUE(succeeded(verify(module)));
  EXPECT_TRUE(func.isDeclaration());
  EXPECT_FALSE(func.getExplicitlyReturnedType());
  EXPECT_TRUE(func.getPort(1).attrs.empty());
  // The missing arrays read differently: the attribute list comes back empty, while the location
  // list is filled with one unknown location for each of the two ports.
  EXPECT_TRUE(func.getAllPortAttrs().empty());
  EXPECT_EQ(func.getAllPortLocs(), SmallVector<Location>({loc, loc}));
  // The instance graph sees the symbol name, not the SystemVerilog one.
  auto asModule = llvm::cast<igraph::ModuleOpInterface>(func.getOperation());
  EXPECT_EQ(asModule.getModuleName(), "f");
  EXPECT_EQ(asModule.getModuleNameAttr(), func.getSymNameAttr());
  module->destroy();
}

TEST_F(FunctionPortListTest, WrittenLocationsLandWhereTheyAreRead) {
  struct Case {
    StringRef text;
    // Whether `input_locs` and `result_locs` are expected to be present. In the first two cases a
    // real location on one side sets only that side's array, and the `loc(unknown)` on `%b` does
    // not count as one. The third function has a body, whose block arguments hold the input
    // locations, so neither array is set.
    bool inputLocs, resultLocs;
  } cases[] = {
      {"sv.func private @f(in %a : i1 loc(\"a\":1:1), out r : i1, in %b : "
       "i1)",
       true, false},
      {"sv.func private @f(in %a : i1, out r : i1 loc(\"r\":1:1), in %b : "
       "i1 loc(unknown))",
       false, true},
      {"sv.func @f(in %a : i1 loc(\"a\":1:1), out r : i1, in %b : i1) {\n"
       "  sv.return %a : i1\n}",
       false, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.text.str());
    auto module = parse(c.text);
    auto func = first<FuncOp>(*module);
    EXPECT_EQ(func.getInputLocs().has_value(), c.inputLocs);
    EXPECT_EQ(func.getResultLocs().has_value(), c.resultLocs);
    // Given in port order, with the output `r` at index 1 between the two inputs, although the
    // locations are stored by direction.
    SmallVector<Location> locs = func.getAllPortLocs();
    ASSERT_EQ(locs.size(), 3u);
    if (c.inputLocs)
      EXPECT_EQ(locs[0], fileLoc("a"));
    if (c.resultLocs)
      EXPECT_EQ(locs[1], fileLoc("r"));
    if (!func.isDeclaration()) {
      EXPECT_EQ(locs[0], fileLoc("a"));
      EXPECT_EQ(func.getBody().getArgument(0).getLoc(), fileLoc("a"));
      // A stale `input_locs` does not hide the arguments' own locations.
      func.setInputLocsAttr(builder.getArrayAttr(
          {fileLoc("stale"), fileLoc("stale")}));
      EXPECT_EQ(func.getAllPortLocs()[0], fileLoc("a"));
    }
  }
}

TEST_F(FunctionPortListTest, SetAllPortLocations) {
  auto module = parse("sv.func private @decl(in %a : i1, out r : i1)\n"
                      "sv.func @def(in %a : i1, out r : i1) {\n"
                      "  sv.return %a : i1\n}\n"
                      "sv.func private @inputs_only(in %a : i1)");
  // One entry for each port in port order; the setter has to split them by direction.
  SmallVector<Attribute> locs = {fileLoc("in"), fileLoc("out")};
  auto funcs = llvm::to_vector(module->getOps<FuncOp>());
  ASSERT_EQ(funcs.size(), 3u);

  auto decl = llvm::cast<hw::HWModuleLike>(funcs[0].getOperation());
  decl.setAllPortLocsAttrs(locs);
  // Without a body there are no block arguments to carry the input's location, so both arrays are
  // written.
  EXPECT_EQ(funcs[0].getInputLocsAttr(), builder.getArrayAttr(locs[0]));
  EXPECT_EQ(funcs[0].getResultLocsAttr(), builder.getArrayAttr(locs[1]));
  EXPECT_EQ(decl.getAllPortLocs(),
            SmallVector<Location>({fileLoc("in"), fileLoc("out")}));

  auto def = llvm::cast<hw::HWModuleLike>(funcs[1].getOperation());
  def.setAllPortLocsAttrs(locs);
  // With a body the input's location goes to the block argument and `input_locs` stays unset. An
  // output has no block argument, so its location still needs `result_locs`.
  EXPECT_FALSE(funcs[1].getInputLocs());
  EXPECT_EQ(funcs[1].getResultLocsAttr(), builder.getArrayAttr(locs[1]));
  EXPECT_EQ(funcs[1].getBody().getArgument(0).getLoc(), fileLoc("in"));
  EXPECT_EQ(def.getAllPortLocs(),
            SmallVector<Location>({fileLoc("in"), fileLoc("out")}));

  // Without outputs `result_locs` is still written, empty.
  funcs[2].setAllPortLocsAttrs({fileLoc("in")});
  EXPECT_EQ(funcs[2].getResultLocsAttr(), builder.getArrayAttr({}));
  EXPECT_TRUE(succeeded(verify(*module)));
}

TEST_F(FunctionPortListTest, PortAttributesAndNames) {
  auto module = parse("sv.func @f(in %a : i1, out r : i1 "
                      "{sv.func.explicitly_returned}) {\n"
                      "  sv.return %a : i1\n}");
  auto func = first<FuncOp>(*module);
  auto moduleLike = llvm::cast<hw::HWModuleLike>(func.getOperation());
  ASSERT_EQ(moduleLike.getAllPortAttrs().size(), 2u);

  // Drops the whole attribute array and with it the explicit return, which exists only as a port
  // attribute.
  moduleLike.removeAllPortAttrs();
  EXPECT_FALSE(func.getPerArgumentAttrs());
  EXPECT_FALSE(func.getExplicitlyReturnedType());
  EXPECT_TRUE(func.getPort(1).attrs.empty());

  auto marked = builder.getDictionaryAttr(builder.getNamedAttr(
      FuncOp::getExplicitlyReturnedAttrName(), builder.getUnitAttr()));
  // One dictionary for each port in port order; marking the last output brings the explicit return
  // back.
  moduleLike.setAllPortAttrs({builder.getDictionaryAttr({}), marked});
  EXPECT_EQ(func.getExplicitlyReturnedType(), builder.getI1Type());

  // Renaming rebuilds the module type; the body's argument prints under its
  // new name. Extra names are ignored.
  moduleLike.setAllPortNames({builder.getStringAttr("x"),
                              builder.getStringAttr("y"),
                              builder.getStringAttr("z")});
  EXPECT_EQ(func.getPort(0).getName(), "x");
  EXPECT_EQ(func.getPort(1).getName(), "y");
  EXPECT_NE(print(func).find("sv.return %x : i1"), std::string::npos);
  // A list shorter than the port list renames the leading ports and leaves the others, so `y`
  // keeps its name.
  moduleLike.setAllPortNames({builder.getStringAttr("only")});
  EXPECT_EQ(func.getPort(0).getName(), "only");
  EXPECT_EQ(func.getPort(1).getName(), "y");
  EXPECT_TRUE(succeeded(verify(*module)));
}

TEST_F(FunctionPortListTest, InterfaceArgumentAttributesAreKept) {
  auto module = parse(
      "sv.func private @f(in %a : i1, out r : i1 "
      "{sv.func.explicitly_returned})\n"
      "hw.module @Top(in %a : i1) {\n"
      "  %0 = sv.func.call @f(%a) : (i1) -> i1\n"
      "  hw.output\n}");
  auto func = llvm::cast<FunctionOpInterface>(
      first<FuncOp>(*module).getOperation());
  // Arguments and results are numbered separately here, so both calls use 0. MLIR accepts only
  // dialect-prefixed attributes on function arguments, hence the `sv.` names.
  func.setArgAttr(0, "sv.arg", builder.getUnitAttr());
  func.setResultAttr(0, "sv.res", builder.getUnitAttr());
  EXPECT_TRUE(func.getArgAttr(0, "sv.arg"));
  EXPECT_TRUE(func.getResultAttr(0, "sv.res"));

  auto call = llvm::cast<CallOpInterface>(
      first<FuncCallOp>(*module).getOperation());
  // Holds a single dictionary, which fits both sides of the call since it has one argument and one
  // result.
  ArrayAttr argAttrs = builder.getArrayAttr(builder.getDictionaryAttr(
      builder.getNamedAttr("sv.x", builder.getUnitAttr())));
  call.setArgAttrsAttr(argAttrs);
  call.setResAttrsAttr(argAttrs);
  EXPECT_EQ(call.getArgAttrsAttr(), argAttrs);
  EXPECT_EQ(call.getResAttrsAttr(), argAttrs);
  EXPECT_TRUE(succeeded(verify(*module)));

  // The attributes survive printing and parsing.
  auto reparsed = parse(print(*module));
  auto func2 = llvm::cast<FunctionOpInterface>(
      first<FuncOp>(*reparsed).getOperation());
  EXPECT_TRUE(func2.getArgAttr(0, "sv.arg"));
  auto call2 = llvm::cast<CallOpInterface>(
      first<FuncCallOp>(*reparsed).getOperation());
  // Both modules live in the same context, where equal attributes are one object, so they can be
  // compared directly.
  EXPECT_EQ(call2.getArgAttrsAttr(), argAttrs);

  // Removal hands back the array that was stored, and later reads return null.
  EXPECT_EQ(call.removeArgAttrsAttr(), argAttrs);
  EXPECT_FALSE(call.getArgAttrsAttr());
  EXPECT_TRUE(func.removeArgAttrsAttr());
  EXPECT_FALSE(func.getArgAttrsAttr());
}

TEST_F(FunctionPortListTest, SignatureEditsKeepAModuleType) {
  auto module = parse("sv.func @f(in %a : i1, inout %io : i2, out r : i1) {\n"
                      "  sv.return %a : i1\n}");
  auto func = first<FuncOp>(*module);
  auto iface = llvm::cast<FunctionOpInterface>(func.getOperation());
  // Module types are uniqued in the context, so comparing with this one shows whether an edit left
  // the signature alone.
  hw::ModuleType before = func.getModuleType();

  // Edits that change the number of ports are refused and change nothing.
  EXPECT_TRUE(failed(iface.insertArgument(0, builder.getI8Type(),
                                          builder.getDictionaryAttr({}), loc)));
  EXPECT_TRUE(failed(iface.eraseArgument(0)));
  EXPECT_TRUE(failed(iface.insertResult(0, builder.getI8Type(),
                                        builder.getDictionaryAttr({}))));
  EXPECT_TRUE(failed(iface.eraseResult(0)));
  EXPECT_EQ(func.getModuleType(), before);
  // The `in` and `inout` ports each have a block argument; the output has none.
  EXPECT_EQ(func.getBody().getNumArguments(), 2u);

  // A retyping keeps names and directions; an inout port needs an inout.
  Type i4 = builder.getIntegerType(4);
  // The interface speaks of inputs and results, so the inout port is passed among the inputs
  // wrapped in an inout type. What comes back is a module type again, not a plain function type.
  Type retyped = iface.cloneTypeWith({i4, hw::InOutType::get(i4)}, {i4});
  ASSERT_TRUE(llvm::isa_and_present<hw::ModuleType>(retyped));
  // An unwrapped i4 in the inout's place yields the null type.
  EXPECT_FALSE(iface.cloneTypeWith({i4, i4}, {i4}));

  // Takes a plain function type and stores the module type that `cloneTypeWith` gave for the same
  // inputs and results.
  iface.setType(
      FunctionType::get(&context, {i4, hw::InOutType::get(i4)}, {i4}));
  EXPECT_EQ(func.getModuleType(), retyped);
  EXPECT_EQ(func.getPort(1).getName(), "io");
  EXPECT_EQ(func.getPort(1).dir, hw::ModulePort::InOut);
  // The inout wrapper is taken off again: the port stores the element type and its direction.
  EXPECT_EQ(func.getPort(1).type, i4);

  // A plain function type that does not fit the ports is not stored.
  iface.setType(FunctionType::get(&context, {i4}, {}));
  // One input and no results cannot cover three ports, so the previous type stays.
  EXPECT_EQ(func.getModuleType(), retyped);
}

TEST_F(FunctionPortListTest, CallsAndTheExplicitlyReturnedValue) {
  auto module = parse(
      "sv.func private @marked(in %a : i1, out r : i1 "
      "{sv.func.explicitly_returned})\n"
      "sv.func private @plain(in %a : i1, out r : i1)\n"
      "hw.module @Top(in %a : i1) {\n"
      "  %0 = sv.func.call @marked(%a) : (i1) -> i1\n"
      "  sv.func.call @marked(%a) : (i1) -> ()\n"
      "  sv.initial {\n"
      "    %1:2 = sv.func.call.procedural @plain(%a) : (i1) -> (i1, i1)\n"
      "    %2:2 = sv.func.call.procedural @marked(%a) : (i1) -> (i1, i1)\n"
      "  }\n"
      "  hw.output\n}");
  auto funcs = llvm::to_vector(module->getOps<FuncOp>());
  FuncOp marked = funcs[0], plain = funcs[1];
  // `getOps` looks only at the block's direct operations. The calls inside `sv.initial` are nested
  // and of another type, so they are collected by the walk further down.
  auto calls = llvm::to_vector(first<hw::HWModuleOp>(*module)
                                   .getBodyBlock()
                                   ->getOps<FuncCallOp>());
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].getExplicitlyReturnedValue(marked), calls[0].getResult(0));
  // The answer depends on the function passed in, not on the callee: the same call has no such
  // value when asked about `@plain`.
  EXPECT_FALSE(calls[0].getExplicitlyReturnedValue(plain));
  // Without results there is no value to stand for the port.
  EXPECT_FALSE(calls[1].getExplicitlyReturnedValue(marked));

  SmallVector<FuncCallProceduralOp> procedural;
  module->walk([&](FuncCallProceduralOp op) { procedural.push_back(op); });
  ASSERT_EQ(procedural.size(), 2u);
  // Two results alone are not enough: `@plain` marks no port.
  EXPECT_FALSE(procedural[0].getExplicitlyReturnedValue(plain));
  // The call's last result is the one taken. `@marked` has a single output, yet with two results
  // the value is result 1.
  EXPECT_EQ(procedural[1].getExplicitlyReturnedValue(marked),
            procedural[1].getResult(1));

  // The call interface resolves and replaces the callee.
  auto call = llvm::cast<CallOpInterface>(calls[0].getOperation());
  EXPECT_EQ(call.resolveCallable(), marked.getOperation());
  // Only the symbol reference changes; the operands and results of the call stay as they are.
  call.setCalleeFromCallable(FlatSymbolRefAttr::get(&context, "plain"));
  EXPECT_EQ(calls[0].getCallee(), "plain");
  EXPECT_EQ(llvm::cast<SymbolRefAttr>(call.getCallableForCallee()),
            FlatSymbolRefAttr::get(&context, "plain"));
  // The callee is a symbol attribute and not an operand, so `%a` is the only argument.
  EXPECT_EQ(call.getArgOperands().size(), 1u);
}

} // namespace
