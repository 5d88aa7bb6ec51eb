//===- InterfaceOpsTest.cpp - Interfaces and bind statements --------------===//

#include "sv/SVOps.h"

#include "mlir/Dialect/Func/IR/FuncOps.h"
#include "mlir/IR/Diagnostics.h"
#include "mlir/IR/Verifier.h"
#include "mlir/Parser/Parser.h"

#include "gtest/gtest.h"

using namespace mlir;
using namespace vorel;
using namespace vorel::sv;

namespace {

// Exercises the interface, modport, signal and bind operations on small designs, asking their
// look-ups and verifiers for exact results. Most designs are parsed without verification, so a
// test can pick operations out of a broken design and call one look-up or check on them alone.
// Diagnostics are caught as strings, which lets tests demand one precise message or complete
// silence. Where a look-up takes a symbol cache, it is tried with correct, empty and wrongly
// filled caches to pin down when it falls back to searching the module.
class InterfaceOpsTest : public ::testing::Test {
protected:
  InterfaceOpsTest() : builder(&context) {
    context.loadDialect<SVDialect, hw::HWDialect, func::FuncDialect>();
    // Needed for the test.wrap operation in BindLookups, which no loaded dialect defines.
    context.allowUnregisteredDialects();
  }

  /// Parses `text` without verifying it, so that look-ups can be asked of
  /// operations that their own checks would reject.
  OwningOpRef<ModuleOp> parse(StringRef text) {
    ParserConfig config(&context, /*verifyAfterParse=*/false);
    OwningOpRef<ModuleOp> module = parseSourceString<ModuleOp>(text, config);
    // ASSERT_TRUE cannot be used in a function that returns a value, so a failed parse is recorded
    // here and a null module is handed back. Tests that must stop at that point assert on the
    // result themselves.
    EXPECT_TRUE(module) << text.str();
    return module;
  }

  /// Verifies `op`, collecting the messages of the diagnostics it emits.
  LogicalResult verifyCollecting(Operation *op,
                                 SmallVectorImpl<std::string> &messages) {
    // Returning success marks the diagnostic as handled, so it goes no further than this handler.
    // The handler is unregistered on return, and messages are appended to what the caller passes
    // in, so a reused vector has to be cleared first.
    ScopedDiagnosticHandler handler(&context, [&](Diagnostic &diag) {
      messages.push_back(diag.str());
      return success();
    });
    return verify(op);
  }

  /// The operations of type OpTy in `root`, in walk order.
  template <typename OpTy> SmallVector<OpTy> all(Operation *root) {
    SmallVector<OpTy> found;
    // The parameter type of the callback filters the walk. The walk is post-order: an operation
    // comes after those nested in it, while siblings keep their source order. Tests that index
    // into the result rely on this.
    root->walk([&](OpTy op) { found.push_back(op); });
    return found;
  }

  /// The symbol named `name` directly in `module`.
  Operation *symbol(ModuleOp module, StringRef name) {
    return SymbolTable::lookupSymbolIn(module, builder.getStringAttr(name));
  }

  // Declared before builder, which is constructed from its address, and therefore destroyed after
  // it.
  MLIRContext context;
  OpBuilder builder;
};

/// Prints `op` in its custom form.
std::string print(Operation *op) {
  std::string text;
  llvm::raw_string_ostream os(text);
  op->print(os);
  return text;
}

// The steps depend on each other: the instance's type names the interface, and the read's type is
// looked up in that interface, so each must already be in the module when the next is built.
TEST_F(InterfaceOpsTest, BuildersDeriveTypesAndNames) {
  Location loc = builder.getUnknownLoc();
  OwningOpRef<ModuleOp> module = ModuleOp::create(loc);
  builder.setInsertionPointToEnd(module->getBody());
  Type i8 = builder.getI8Type();

  // Declared outside the callback so that the modport created inside can still be examined
  // afterwards.
  InterfaceModportOp modport;
  // The callback runs with the insertion point inside the new interface, which is how the signal
  // and modport end up in its body. The modport's first list gives the inputs and the second the
  // outputs; a, b and c need not be declared as signals for it to be built and printed.
  auto iface = InterfaceOp::create(builder, loc, "Bus", [&] {
    InterfaceSignalOp::create(builder, loc, "data", i8);
    modport = InterfaceModportOp::create(builder, loc, "m",
                                         ArrayRef<StringRef>{"a", "b"},
                                         ArrayRef<StringRef>{"c"});
  });
  // The builder's insertion point is back behind the interface.
  EXPECT_EQ(builder.getInsertionBlock(), module->getBody());
  // The signal and the modport are the whole body, so no terminator is added behind them.
  EXPECT_EQ(iface.getBody().front().getOperations().size(), 2u);
  EXPECT_EQ(print(modport),
            "sv.interface.modport @m (input @a, input @b, output @c)");
  // A signal type is given only for a signal: m exists but is a modport, and it yields the same
  // null type as a name that is absent.
  EXPECT_EQ(iface.getSignalType("data"), i8);
  EXPECT_FALSE(iface.getSignalType("m"));
  EXPECT_FALSE(iface.getSignalType("missing"));
  EXPECT_EQ(print(InterfaceOp::create(builder, loc, "Empty")),
            "sv.interface @Empty {\n}");

  auto ifaceType = InterfaceType::get(
      &context, FlatSymbolRefAttr::get(iface.getSymNameAttr()));
  // A modport type is made whether or not the modport exists.
  std::string modportType;
  // The temporary stream is destroyed at the end of this statement, so the string is complete when
  // it is compared.
  llvm::raw_string_ostream(modportType) << iface.getModportType("x");
  EXPECT_EQ(modportType, "!sv.modport<@Bus::@x>");

  // This builder takes no name, so the module first fails to verify with exactly one message.
  // setName below supplies the attribute, without which the last verification in this test would
  // fail too.
  auto instance = InterfaceInstanceOp::create(builder, loc, ifaceType);
  SmallVector<std::string> messages;
  EXPECT_TRUE(failed(verifyCollecting(*module, messages)));
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0],
            "'sv.interface.instance' op requires attribute 'name'");
  instance.setName("bus");

  // The result type is put together from the instance's interface and the field name, giving
  // !sv.modport<@Bus::@m>.
  auto get = GetModportOp::create(builder, loc, instance, "m");
  EXPECT_EQ(get.getType(), iface.getModportType("m"));
  EXPECT_EQ(get.getField(), "m");
  // No type is passed: i8 comes from the declaration of data in Bus, found through the instance's
  // type and the enclosing module.
  auto read = ReadInterfaceSignalOp::create(builder, loc, instance, "data");
  EXPECT_EQ(read.getType(), i8);
  EXPECT_EQ(read.getSignalName(), "data");
  EXPECT_TRUE(isExpression(get) && isExpression(read));

  // The two plain names are combined into one inner reference, module first. Building the bind
  // does not require that Top exists.
  auto bind = BindOp::create(builder, loc, builder.getStringAttr("Top"),
                             builder.getStringAttr("u0"));
  EXPECT_EQ(bind.getInstance(),
            hw::InnerRefAttr::get(builder.getStringAttr("Top"),
                                  builder.getStringAttr("u0")));
  // No module Top exists here, so leaving the bind in place would make the final verification
  // fail.
  bind.erase();

  // The missing-name message is still in the vector, and the check for an empty list below needs a
  // fresh start.
  messages.clear();
  EXPECT_TRUE(succeeded(verifyCollecting(*module, messages)));
  EXPECT_TRUE(messages.empty());
}

// A block argument has no defining operation, so the builder has to begin its symbol search at the
// operation that owns the block, here the module @Port. The signal is i4, and that width can only
// have come from the declaration in Bus.
TEST_F(InterfaceOpsTest, ReadBuilderLooksUpFromPortOwner) {
  OwningOpRef<ModuleOp> module = parse(R"mlir(
    sv.interface @Bus {
      sv.interface.signal @data : i4
    }
    hw.module @Port(in %port : !sv.interface<@Bus>) {
      hw.output
    }
  )mlir");
  auto port = cast<hw::HWModuleOp>(symbol(*module, "Port"));
  Block *body = port.getBodyBlock();
  builder.setInsertionPointToStart(body);
  auto read = ReadInterfaceSignalOp::create(builder, builder.getUnknownLoc(),
                                            body->getArgument(0), "data");
  EXPECT_EQ(read.getType(), builder.getIntegerType(4));
  EXPECT_TRUE(succeeded(verify(*module)));
}

// Compares the same look-ups with different caches. An instance that misses in the cache falls
// back to the module's symbol table, whereas the modport and signal look-ups take a miss as final.
// In all three, a cached operation of the wrong kind gives null.
TEST_F(InterfaceOpsTest, InterfaceAndDeclLookups) {
  OwningOpRef<ModuleOp> module = parse(R"mlir(
    sv.interface @Bus {
      sv.interface.signal @data : i8
      sv.interface.modport @m ()
    }
    sv.macro.decl @Macro
    hw.module @Top() {
      %bus = sv.interface.instance : !sv.interface<@Bus>
      %odd = sv.interface.instance : !sv.interface<@Macro>
      %p = sv.modport.get %bus @m : !sv.interface<@Bus> -> !sv.modport<@Bus::@m>
      %v = sv.interface.signal.read %bus(@Bus::@data) : i8
      hw.output
    }
  )mlir");
  Operation *bus = symbol(*module, "Bus");
  Operation *macro = symbol(*module, "Macro");
  auto iface = cast<InterfaceOp>(bus);
  Operation *signal = iface.lookupSymbol("data");
  Operation *modport = iface.lookupSymbol("m");
  // Source order makes the first entry %bus, which names a real interface, and the second %odd,
  // which names a macro.
  SmallVector<InterfaceInstanceOp> instances =
      all<InterfaceInstanceOp>(*module);
  ASSERT_EQ(instances.size(), 2u);
  auto get = all<GetModportOp>(*module).front();
  auto read = all<ReadInterfaceSignalOp>(*module).front();

  // Files each operation under the given name, whatever the operation calls itself, and freezes
  // the cache before it is used. This is what allows a cache with deliberately wrong entries.
  auto cacheOf = [&](ArrayRef<std::pair<StringRef, Operation *>> entries) {
    auto cache = std::make_unique<hw::HWSymbolCache>();
    for (auto [name, op] : entries)
      cache->addDefinition(builder.getStringAttr(name), op);
    cache->freeze();
    return cache;
  };
  auto empty = cacheOf({});
  auto right = cacheOf({{"Bus", bus}, {"m", modport}, {"data", signal}});
  // Each name leads to an existing operation of another kind, so a look-up that merely checked for
  // a hit would return it instead of null.
  auto wrong = cacheOf({{"Bus", macro}, {"m", signal}, {"data", modport}});

  struct Case {
    const char *what;
    Operation *actual;
    Operation *expected;
  };
  const Case cases[] = {
      {"interface, no cache", instances[0].getReferencedInterface(), bus},
      {"interface, cache hit", instances[0].getReferencedInterface(right.get()),
       bus},
      {"interface, cache miss falls back",
       instances[0].getReferencedInterface(empty.get()), bus},
      {"interface, cache hit of another kind",
       instances[0].getReferencedInterface(wrong.get()), nullptr},
      // Without a cache the kind of the symbol is not tested.
      {"interface naming a macro, no cache",
       instances[1].getReferencedInterface(), macro},
      {"modport, cache hit", get.getReferencedDecl(*right), modport},
      {"modport, cache miss", get.getReferencedDecl(*empty), nullptr},
      {"modport, cache hit of another kind", get.getReferencedDecl(*wrong),
       nullptr},
      {"signal, cache hit", read.getReferencedDecl(*right), signal},
      {"signal, cache miss", read.getReferencedDecl(*empty), nullptr},
      {"signal, cache hit of another kind", read.getReferencedDecl(*wrong),
       nullptr},
  };
  for (const Case &c : cases)
    EXPECT_EQ(c.actual, c.expected) << c.what;

  // An instance outside any builtin module finds nothing.
  OpBuilder detached(&context);
  // The detached builder has no insertion point, so the instance gets no parent and there is no
  // module from which to search for Bus.
  auto lone = InterfaceInstanceOp::create(detached, builder.getUnknownLoc(),
                                          instances[0].getType(), "lone",
                                          hw::InnerSymAttr(), false);
  EXPECT_EQ(lone.getReferencedInterface(), nullptr);
  // No block owns this operation, so it has to be destroyed by hand.
  lone->destroy();
}

// Covers both kinds of bind statement with and without a cache. Unlike the interface look-up of an
// instance, a bind given a cache treats a miss as the final answer. Without a cache the two kinds
// differ in reach: only sv.bind.interface finds a module wrapped in test.wrap.
TEST_F(InterfaceOpsTest, BindLookups) {
  OwningOpRef<ModuleOp> module = parse(R"mlir(
    sv.interface @Bus {}
    sv.macro.decl @Macro
    hw.module @Child() {
      hw.output
    }
    hw.module @Top() {
      %w = sv.wire sym @w : !hw.inout<i1>
      hw.instance "u0" sym @u0 @Child() : () -> ()
      %bus = sv.interface.instance sym @bus : !sv.interface<@Bus>
      hw.output
    }
    "test.wrap"() ({
      hw.module @Deep() {
        %b = sv.interface.instance sym @b : !sv.interface<@Bus>
        hw.output
      }
    }) : () -> ()
    module @Nested {
      hw.module @Hidden() {
        %b = sv.interface.instance sym @b : !sv.interface<@Bus>
        hw.output
      }
    }
    sv.bind <@Top::@u0>
    sv.bind <@Top::@w>
    sv.bind <@Deep::@b>
    sv.bind.interface <@Top::@bus>
    sv.bind.interface <@Top::@w>
    sv.bind.interface <@Deep::@b>
    sv.bind.interface <@Hidden::@b>
    sv.bind.interface <@Macro::@b>
  )mlir");
  auto u0 = all<hw::InstanceOp>(*module).front();
  auto wire = all<WireOp>(*module).front();
  // In source order these are the instances in Top, Deep and Hidden, so ifaces[1] is the one
  // inside test.wrap.
  SmallVector<InterfaceInstanceOp> ifaces = all<InterfaceInstanceOp>(*module);
  ASSERT_EQ(ifaces.size(), 3u);
  SmallVector<BindOp> binds;
  SmallVector<BindInterfaceOp> ifaceBinds;
  // The binds stand directly in the module body, so one pass collects both kinds in source order.
  // The table's indices depend on that: binds[1] names Top::w, and ifaceBinds[2] names Deep::b.
  for (Operation &op : *module->getBody()) {
    if (auto bind = dyn_cast<BindOp>(op))
      binds.push_back(bind);
    if (auto bind = dyn_cast<BindInterfaceOp>(op))
      ifaceBinds.push_back(bind);
  }
  ASSERT_EQ(binds.size(), 3u);
  ASSERT_EQ(ifaceBinds.size(), 5u);

  // Passing this cache is not the same as passing none: it is present but has no entries, which is
  // what separates a miss from an uncached search.
  hw::HWSymbolCache empty;
  empty.freeze();
  // The keys are the binds' own references, so a hit does not depend on how the key is spelled
  // here. The wire filed for binds[1] also answers ifaceBinds[1], since both name Top::w, and
  // serves as the wrong-kind hit for either look-up.
  hw::HWSymbolCache cache;
  cache.addDefinition(binds[0].getInstance(), u0);
  cache.addDefinition(binds[1].getInstance(), wire);
  cache.addDefinition(ifaceBinds[0].getInstance(), ifaces[0]);
  cache.freeze();

  struct Case {
    const char *what;
    Operation *actual;
    Operation *expected;
  };
  // The look-ups run while the table is being built; the loop afterwards only compares pointers
  // and names the row that differs.
  const Case cases[] = {
      // Without a cache the module is searched; doNotPrint plays no part.
      {"instance, no cache", binds[0].getReferencedInstance(), u0},
      {"instance, cache hit", binds[0].getReferencedInstance(&cache), u0},
      // A cache is not second-guessed by a search.
      {"instance, cache miss", binds[0].getReferencedInstance(&empty), nullptr},
      {"instance, cache hit of another kind",
       binds[1].getReferencedInstance(&cache), nullptr},
      {"instance naming a wire, no cache", binds[1].getReferencedInstance(),
       nullptr},
      // sv.bind looks only in the builtin module's own symbol table.
      {"instance in a wrapped module", binds[2].getReferencedInstance(),
       nullptr},
      {"interface, no cache", ifaceBinds[0].getReferencedInstance(), ifaces[0]},
      {"interface, cache hit", ifaceBinds[0].getReferencedInstance(&cache),
       ifaces[0]},
      {"interface, cache miss", ifaceBinds[0].getReferencedInstance(&empty),
       nullptr},
      {"interface, cache hit of another kind",
       ifaceBinds[1].getReferencedInstance(&cache), nullptr},
      // The uncached search enters operations that are not symbol tables...
      {"interface in a wrapped module", ifaceBinds[2].getReferencedInstance(),
       ifaces[1]},
      // ...but no nested symbol table.
      {"interface in a nested symbol table",
       ifaceBinds[3].getReferencedInstance(), nullptr},
      {"interface in a symbol without a body",
       ifaceBinds[4].getReferencedInstance(), nullptr},
  };
  for (const Case &c : cases)
    EXPECT_EQ(c.actual, c.expected) << c.what;
}

// Pins the order of the uncached search when an inner name occurs more than once: operations are
// tried in source order, and the blocks of an sv.ifdef are searched, then-block first, before
// anything that follows it.
TEST_F(InterfaceOpsTest, InstanceSearchTakesFirstMatch) {
  // Inner names repeat here, which the inner-symbol check would reject; the
  // search order is what is tested.
  OwningOpRef<ModuleOp> module = parse(R"mlir(
    sv.macro.decl @A
    sv.interface @Bus {}
    hw.module @Child() {
      hw.output
    }
    hw.module @ThenFirst() {
      sv.ifdef @A {
        hw.instance "then" sym @u @Child() : () -> ()
      } else {
        hw.instance "else" sym @u @Child() : () -> ()
      }
      hw.instance "top" sym @u @Child() : () -> ()
      hw.output
    }
    hw.module @IfdefFirst() {
      sv.ifdef @A {
      } else {
        sv.ifdef @A {
          hw.instance "nested" sym @u @Child() : () -> ()
        }
      }
      hw.instance "top" sym @u @Child() : () -> ()
      hw.output
    }
    hw.module @TopFirst() {
      hw.instance "fields" sym [<@u,1,public>] @Child() : () -> ()
      hw.instance "top" sym @u @Child() : () -> ()
      sv.ifdef @A {
        hw.instance "then" sym @u @Child() : () -> ()
      }
      hw.output
    }
    hw.module @Interfaces() {
      sv.ifdef @A {
      } else {
        %first = sv.interface.instance sym @u : !sv.interface<@Bus>
      }
      %second = sv.interface.instance sym @u : !sv.interface<@Bus>
      hw.output
    }
    sv.bind <@ThenFirst::@u>
    sv.bind <@IfdefFirst::@u>
    sv.bind <@TopFirst::@u>
    sv.bind.interface <@Interfaces::@u>
  )mlir");
  // In ThenFirst the then-block wins over the else-block and the body. In IfdefFirst the
  // then-block is empty, so the search goes through the else-block into the inner sv.ifdef and
  // finds nested before top. In TopFirst the instance called fields gives @u only to its field 1,
  // which does not count as a name for the instance, so top is the first match.
  const char *expected[] = {"then", "nested", "top"};
  SmallVector<BindOp> binds = all<BindOp>(*module);
  ASSERT_EQ(binds.size(), std::size(expected));
  for (auto [bind, name] : llvm::zip(binds, expected)) {
    hw::InstanceOp instance = bind.getReferencedInstance();
    // A null instance has no name to read, so the test stops here if the search came back empty.
    ASSERT_TRUE(instance) << name;
    EXPECT_EQ(instance.getInstanceName(), name);
  }
  InterfaceInstanceOp iface =
      all<BindInterfaceOp>(*module).front().getReferencedInstance();
  ASSERT_TRUE(iface);
  // The text has no explicit name for the instance; it is taken from the result name %first.
  EXPECT_EQ(iface.getName(), "first");
}

TEST_F(InterfaceOpsTest, GuardedBindsCheckTheFirstMatch) {
  // Each module holds several instances named @u; only the one the search
  // meets first is marked, or only the others are. Its bind stands in an
  // sv.ifdef of its own among guarded binds of the same module, so the check
  // passes exactly when it finds the first match through an index shared
  // with the other blocks. Inner names repeat, which the inner-symbol check
  // would reject, so MLIR's symbol-table check runs alone.
  struct Case {
    const char *what;
    // Instances to be placed in @M, with the words FIRST and OTHER where the marking may go. FIRST
    // stands on the one instance that the search should meet first.
    const char *body;
    const char *bind;
  };
  const Case cases[] = {
      {"then-block before else-block and body", R"mlir(
        sv.ifdef @A {
          hw.instance "then" sym @u @Child() : () -> () FIRST
        } else {
          hw.instance "else" sym @u @Child() : () -> () OTHER
        }
        hw.instance "top" sym @u @Child() : () -> () OTHER
      )mlir",
       "sv.bind"},
      {"nested else-block before body", R"mlir(
        sv.ifdef @A {
        } else {
          sv.ifdef @A {
            hw.instance "nested" sym @u @Child() : () -> () FIRST
          }
        }
        hw.instance "top" sym @u @Child() : () -> () OTHER
      )mlir",
       "sv.bind"},
      {"whole-instance name only", R"mlir(
        hw.instance "fields" sym [<@u,1,public>] @Child() : () -> () OTHER
        hw.instance "top" sym @u @Child() : () -> () FIRST
        sv.ifdef @A {
          hw.instance "then" sym @u @Child() : () -> () OTHER
        }
      )mlir",
       "sv.bind"},
      {"interface instances", R"mlir(
        sv.ifdef @A {
        } else {
          %first = sv.interface.instance sym @u FIRST : !sv.interface<@Bus>
        }
        %second = sv.interface.instance sym @u OTHER : !sv.interface<@Bus>
      )mlir",
       "sv.bind.interface"},
  };
  // The instances of @M, then three guarded binds of which the middle one
  // names @u and the others a marked instance @v.
  const char *design = R"mlir(
    sv.macro.decl @A
    sv.interface @Bus {}
    hw.module @Child() {
      hw.output
    }
    hw.module @M() {
      MARKED_V
      BODY
      hw.output
    }
    sv.ifdef @A {
      BIND <@M::@v>
    }
    sv.ifdef @A {
    } else {
      BIND <@M::@u>
    }
    sv.ifdef @A {
      BIND <@M::@v>
    }
  )mlir";
  // Replaces every occurrence of slot, starting again from the beginning after each replacement.
  // The value must therefore not contain the slot itself, or the loop would not end. Matching is
  // case-sensitive, so filling FIRST leaves %first alone.
  auto fill = [](std::string text, StringRef slot, StringRef value) {
    for (size_t at; (at = text.find(slot.str())) != std::string::npos;)
      text.replace(at, slot.size(), value.str());
    return text;
  };
  for (const Case &c : cases) {
    // Selects the kind of instance used for @v and the wording of the expected message, which
    // differ between the two bind statements.
    bool hw = StringRef(c.bind) == "sv.bind";
    // BODY has to be filled before FIRST and OTHER, because those words only enter the text with
    // the body.
    std::string text =
        fill(fill(fill(design, "BODY", c.body), "BIND", c.bind), "MARKED_V",
             hw ? R"(hw.instance "v" sym @v @Child() : () -> () {doNotPrint})"
                : "%v = sv.interface.instance sym @v {doNotPrint} : "
                  "!sv.interface<@Bus>");
    // With true, only the first match is marked and the check must pass. With false, the marks are
    // reversed and it must fail. A search that settled on another instance would get both rounds
    // wrong.
    for (bool firstMarked : {true, false}) {
      std::string marked =
          fill(fill(text, "FIRST", firstMarked ? "{doNotPrint}" : ""), "OTHER",
               firstMarked ? "" : "{doNotPrint}");
      OwningOpRef<ModuleOp> module = parse(marked);
      ASSERT_TRUE(module) << c.what;
      SmallVector<std::string> messages;
      ScopedDiagnosticHandler handler(&context, [&](Diagnostic &diag) {
        messages.push_back(diag.str());
        return success();
      });
      EXPECT_EQ(succeeded(mlir::detail::verifySymbolTable(*module)),
                firstMarked)
          << c.what;
      // The binds of @v name a marked instance in either round, so only the middle bind can
      // report, and it does so once.
      SmallVector<std::string> expected;
      if (!firstMarked)
        expected.push_back(
            hw ? "Referenced instance isn't marked as doNotPrint"
               : "Referenced interface isn't marked as doNotPrint");
      EXPECT_EQ(messages, expected) << c.what;
    }
  }
}

TEST_F(InterfaceOpsTest, GuardedBindsSeeChangesBetweenVerifications) {
  // Nothing of one verification may be reused by the next: each verify
  // below sees the instances as they are now.
  OwningOpRef<ModuleOp> module = parse(R"mlir(
    sv.macro.decl @A
    hw.module @Child() {
      hw.output
    }
    hw.module @Top() {
      hw.instance "u0" sym @u0 @Child() : () -> () {doNotPrint}
      sv.ifdef @A {
        hw.instance "u1" sym @u1 @Child() : () -> () {doNotPrint}
      }
      hw.output
    }
    sv.ifdef @A {
      sv.bind <@Top::@u0>
    }
    sv.ifdef @A {
      sv.bind <@Top::@u1>
    }
  )mlir");
  ASSERT_TRUE(module);
  // The first is u0 and the second is u1 inside the sv.ifdef; the changes below go by these
  // positions.
  SmallVector<hw::InstanceOp> instances = all<hw::InstanceOp>(*module);
  ASSERT_EQ(instances.size(), 2u);
  // The verification result is dropped because the messages tell more: an empty list stands for
  // success, and otherwise the exact text is compared.
  auto messagesOfVerify = [&] {
    SmallVector<std::string> messages;
    (void)verifyCollecting(*module, messages);
    return messages;
  };
  using Messages = SmallVector<std::string>;
  EXPECT_EQ(messagesOfVerify(), Messages());

  // Only u1 loses its mark, so the bind of u0 stays silent and exactly one message is expected.
  // Setting the mark again must bring back a clean run, which an outcome kept from the failing run
  // would prevent.
  instances[1].setDoNotPrint(false);
  EXPECT_EQ(messagesOfVerify(),
            Messages{"Referenced instance isn't marked as doNotPrint"});
  instances[1].setDoNotPrint(true);
  EXPECT_EQ(messagesOfVerify(), Messages());

  // The bind of u0 now refers to nothing, which gives a different message from a missing mark. The
  // handle instances[0] is dangling from here on.
  instances[0].erase();
  EXPECT_EQ(messagesOfVerify(),
            Messages{"Referenced instance doesn't exist \"Top\"::\"u0\""});
}

TEST_F(InterfaceOpsTest, BindCheckSkipsBindsWithoutReference) {
  // The first bind checks all binds under its symbol table; called by hand
  // on IR not verified yet, it meets binds that lack their reference, which
  // their own verifiers report. Either order, either kind.
  const char *design = R"mlir(
    sv.macro.decl @A
    sv.interface @Bus {}
    hw.module @Child() {
      hw.output
    }
    hw.module @Top() {
      hw.instance "u" sym @u @Child() : () -> () {doNotPrint}
      %bus = sv.interface.instance sym @bus {doNotPrint} : !sv.interface<@Bus>
      hw.output
    }
    BEFORE
    sv.bind <@Top::@u>
    sv.bind.interface <@Top::@bus>
    AFTER
  )mlir";
  // The generic form is used because it can leave the reference out. These binds sit inside an
  // sv.ifdef, so they are reached only by a check that descends into nested blocks.
  const char *broken = R"mlir(
    sv.ifdef @A {
      "sv.bind"() : () -> ()
      "sv.bind.interface"() : () -> ()
    }
  )mlir";
  // With the broken binds in front, they are met before the valid ones; otherwise they come last.
  // Both orders must pass.
  for (bool brokenFirst : {false, true}) {
    std::string text = design;
    // The numbers 6 and 5 are the lengths of the words BEFORE and AFTER, each of which occurs once
    // in the design.
    text.replace(text.find("BEFORE"), 6, brokenFirst ? broken : "");
    text.replace(text.find("AFTER"), 5, brokenFirst ? "" : broken);
    OwningOpRef<ModuleOp> module = parse(text);
    ASSERT_TRUE(module);
    SmallVector<std::string> messages;
    ScopedDiagnosticHandler handler(&context, [&](Diagnostic &diag) {
      messages.push_back(diag.str());
      return success();
    });
    // Calls the check on all four binds, the broken ones included, each with a new symbol table
    // collection so that no call depends on tables gathered by an earlier one.
    module->walk([&](Operation *op) {
      if (!isa<BindOp, BindInterfaceOp>(op))
        return;
      SymbolTableCollection symbolTable;
      EXPECT_TRUE(succeeded(
          cast<SymbolUserOpInterface>(op).verifySymbolUses(symbolTable)))
          << print(op) << (brokenFirst ? " (broken binds first)" : "");
    });
    EXPECT_TRUE(messages.empty());
  }
}

TEST_F(InterfaceOpsTest, SignalChecksFailWithoutMessage) {
  // Each access verifies as given, and a failure reports nothing.
  struct Case {
    const char *body;
    bool valid;
  };
  // Each failing row has a single cause: the signal is missing, the name belongs to a modport, the
  // instance's type names a macro, or it names an interface that does not exist.
  const Case cases[] = {
      {"%v = sv.interface.signal.read %bus(@Bus::@data) : i8", true},
      {"%v = sv.interface.signal.read %bus(@Bus::@missing) : i8", false},
      {"%v = sv.interface.signal.read %bus(@Bus::@m) : i8", false},
      {"%v = sv.interface.signal.read %macro(@Macro::@data) : i8", false},
      {"%v = sv.interface.signal.read %gone(@Gone::@data) : i8", false},
      {"sv.interface.signal.assign %bus(@Bus::@data) = %x : i8", true},
      {"sv.interface.signal.assign %bus(@Bus::@missing) = %x : i8", false},
      {"sv.interface.signal.assign %bus(@Bus::@m) = %x : i8", false},
      {"sv.interface.signal.assign %macro(@Macro::@data) = %x : i8", false},
  };
  for (auto [body, valid] : cases) {
    std::string text = R"mlir(
      sv.interface @Bus {
        sv.interface.signal @data : i8
        sv.interface.modport @m ()
      }
      sv.macro.decl @Macro
      hw.module @Top(in %x : i8) {
        %bus = sv.interface.instance : !sv.interface<@Bus>
        %macro = sv.interface.instance : !sv.interface<@Macro>
        %gone = sv.interface.instance : !sv.interface<@Gone>
        )mlir" + std::string(body) +
                       R"mlir(
        hw.output
      }
    )mlir";
    OwningOpRef<ModuleOp> module = parse(text);
    ASSERT_TRUE(module) << body;
    // Check the signal operation alone: the instances naming a macro or a
    // missing interface fail their own symbol-use check.
    Operation *access = nullptr;
    // Each body holds one read or assign, so the operation kept by the walk is the one under test.
    module->walk([&](Operation *op) {
      if (isa<ReadInterfaceSignalOp, AssignInterfaceSignalOp>(op))
        access = op;
    });
    ASSERT_TRUE(access) << body;
    SmallVector<std::string> messages;
    EXPECT_EQ(succeeded(verifyCollecting(access, messages)), valid) << body;
    // Holds for the failing rows as well: the check may only return failure, without emitting a
    // diagnostic.
    EXPECT_TRUE(messages.empty()) << body;
  }
}

// A signal reference has exactly two parts, as in @Bus::@data. The first text has no nested part
// and the second has two, and neither may be accepted.
TEST_F(InterfaceOpsTest, SignalReferenceNeedsOneNestedReference) {
  for (const char *reference : {"@Bus", "@Bus::@a::@b"}) {
    // The raw literal ends just after the opening parenthesis, which belongs to the parsed text.
    // For the first reference the line becomes %v = sv.interface.signal.read %bus(@Bus) : i8.
    std::string text = R"mlir(
      sv.interface @Bus {}
      %bus = sv.interface.instance : !sv.interface<@Bus>
      %v = sv.interface.signal.read %bus()mlir" +
                       std::string(reference) + ") : i8";
    // Handles the expected errors so that they do not clutter the test output. The parse helper is
    // not used here because it counts a failed parse as a test failure.
    ScopedDiagnosticHandler handler(&context,
                                    [](Diagnostic &) { return success(); });
    EXPECT_FALSE(parseSourceString<ModuleOp>(text, &context)) << reference;
  }
}

TEST_F(InterfaceOpsTest, BindOutsideBuiltinModuleFails) {
  // The interface is a symbol table of its own, so verifying it checks the
  // bind statement inside, which has no builtin module to look in.
  Location loc = builder.getUnknownLoc();
  OpBuilder detached(&context);
  BindOp bind;
  // The callback places the bind inside the interface, while the interface itself has no parent
  // because its builder has no insertion point.
  auto holder = InterfaceOp::create(detached, loc, "Holder", [&] {
    bind = BindOp::create(detached, loc, detached.getStringAttr("Top"),
                          detached.getStringAttr("u0"));
  });
  SmallVector<std::string> messages;
  EXPECT_TRUE(failed(verifyCollecting(holder, messages)));
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], "Referenced module doesn't exist \"Top\"::\"u0\"");
  // Asked directly, the look-up must also cope with the missing module and give null.
  EXPECT_FALSE(bind.getReferencedInstance());
  // Destroying the interface also destroys the bind inside it, so bind must not be used
  // afterwards.
  holder->destroy();
}

} // namespace
