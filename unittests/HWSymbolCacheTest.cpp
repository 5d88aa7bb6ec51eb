//===- HWSymbolCacheTest.cpp - Definitions by name and inner reference ----===//

#include "hw/HWDialect.h"
#include "hw/HWSymbolCache.h"

#include "mlir/IR/Builders.h"
#include "mlir/IR/BuiltinOps.h"
#include "mlir/IR/MLIRContext.h"
#include "mlir/IR/OwningOpRef.h"

#include "gtest/gtest.h"

using namespace mlir;
using namespace vorel::hw;

namespace {

// Checks that a symbol cache answers by top-level name or by a module and inner name pair, and
// gives null for a key that was not added. The fixture owns a context, a module and a builder that
// inserts into it; tests create placeholder operations there and compare the cache's answers by
// pointer. Definitions are added first, then the cache is frozen, and only then is it queried.
class HWSymbolCacheTest : public ::testing::Test {
protected:
  HWSymbolCacheTest() : builder(&context) {
    // The test.* operations belong to no loaded dialect, so the context has to accept unregistered
    // ones.
    context.allowUnregisteredDialects();
    context.loadDialect<HWDialect>();
    module = ModuleOp::create(builder.getUnknownLoc());
    builder.setInsertionPointToStart(module->getBody());
  }

  Operation *makeOp(StringRef name) {
    return builder.create(OperationState(builder.getUnknownLoc(), name));
  }
  StringAttr str(StringRef text) { return builder.getStringAttr(text); }
  InnerRefAttr ref(StringRef module, StringRef name) {
    return InnerRefAttr::get(str(module), str(name));
  }

  MLIRContext context;
  OpBuilder builder;
  OwningOpRef<ModuleOp> module;
};

TEST_F(HWSymbolCacheTest, LooksUpWhatWasAddedAndNothingElse) {
  Operation *top = makeOp("test.module");
  Operation *path = makeOp("test.path");
  Operation *wire = makeOp("test.wire");
  Operation *field = makeOp("test.field");

  HWSymbolCache cache;
  cache.addDefinition(str("Top"), top);
  cache.addDefinition(str("p"), path);
  cache.addDefinition(ref("Top", "w"), wire);
  cache.addDefinition(ref("Top", "f"), field);
  // A second definition of a name does not replace the first.
  cache.addDefinition(str("Top"), wire);
  // Top::w was filed above with the wire, so the look-up below must still give wire and not field.
  cache.addDefinition(ref("Top", "w"), field);
  EXPECT_FALSE(cache.isFrozen());
  cache.freeze();
  EXPECT_TRUE(cache.isFrozen());

  struct NameCase {
    const char *name;
    Operation *expected;
  } nameCases[] = {
      {"Top", top}, {"p", path}, {"w", nullptr}, {"missing", nullptr}};
  // The plain string and the flat symbol reference made from it must reach the same entry. The
  // name w exists only inside Top, so as a top-level name it finds nothing.
  for (const NameCase &c : nameCases) {
    EXPECT_EQ(cache.getDefinition(str(c.name)), c.expected) << c.name;
    EXPECT_EQ(cache.getDefinition(FlatSymbolRefAttr::get(str(c.name))),
              c.expected)
        << c.name;
  }

  struct RefCase {
    const char *module, *name;
    Operation *expected;
  } refCases[] = {{"Top", "w", wire},
                  {"Top", "f", field},
                  {"Top", "missing", nullptr},
                  {"Other", "w", nullptr},
                  {"w", "Top", nullptr}}; // parts swapped
  // Both parts have to match: Other::w shares only the inner name with an entry and stays null.
  for (const RefCase &c : refCases)
    EXPECT_EQ(cache.getInnerDefinition(ref(c.module, c.name)), c.expected)
        << c.module << "::" << c.name;

  // A null name or reference finds nothing.
  EXPECT_EQ(cache.getInnerDefinition(InnerRefAttr()), nullptr);
  EXPECT_EQ(cache.getDefinition(StringAttr()), nullptr);
}

TEST_F(HWSymbolCacheTest, EmptyCacheFindsNothing) {
  HWSymbolCache cache;
  cache.freeze();
  EXPECT_EQ(cache.getDefinition(str("Top")), nullptr);
  EXPECT_EQ(cache.getInnerDefinition(ref("Top", "w")), nullptr);
}

} // namespace
