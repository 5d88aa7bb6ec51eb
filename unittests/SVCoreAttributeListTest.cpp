//===- SVCoreAttributeListTest.cpp - the sv.attributes accessors ----------===//

#include "sv/SVAttributes.h"

#include "mlir/IR/Builders.h"
#include "mlir/IR/Diagnostics.h"
#include "mlir/IR/MLIRContext.h"
#include "mlir/IR/OperationSupport.h"
#include "gtest/gtest.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

using namespace mlir;
using namespace vorel::sv;

namespace {

// Exercises the functions that read, set, add to, remove from and modify an operation's
// sv.attributes list. The fixture holds one unregistered test.op, three distinct elements and a
// handler that turns diagnostics into strings, so tests compare both the list left behind and what
// was reported. The helpers stored and store touch the raw attribute directly, so the accessors
// are not checked against themselves. The operation keeps its state between steps, so a table row
// first sets up its own starting list.
class SVCoreAttributeListTest : public ::testing::Test {
protected:
  // Order matters: the dialect must be loaded before its attributes are created, and unregistered
  // dialects must be allowed before test.op is created, because MLIR otherwise rejects an
  // operation of an unknown dialect.
  SVCoreAttributeListTest() {
    context.loadDialect<SVDialect>();
    context.allowUnregisteredDialects();
    a = SVAttributeAttr::get(&context, "a", false);
    b = SVAttributeAttr::get(&context, "b", "1", false);
    c = SVAttributeAttr::get(&context, "c", true);
    OperationState state(UnknownLoc::get(&context), "test.op");
    op = Operation::create(state);
    // A callback that returns nothing counts as having handled the diagnostic, so it goes no
    // further than messages.
    handler.emplace(&context, [this](Diagnostic &diag) {
      messages.push_back(diag.str());
    });
  }
  // The operation is in no block, so nothing else frees it, and it must go while the context
  // member is still alive.
  ~SVCoreAttributeListTest() override { op->destroy(); }

  /// The stored list, as written, or an empty one.
  std::vector<Attribute> stored() {
    // Absent, non-array and empty values all come back as an empty vector, so tests that need to
    // tell them apart also look at getAttr.
    auto array = dyn_cast_or_null<ArrayAttr>(op->getAttr("sv.attributes"));
    if (!array)
      return {};
    return {array.begin(), array.end()};
  }
  void store(std::vector<Attribute> elements) {
    op->setAttr("sv.attributes", ArrayAttr::get(&context, elements));
  }

  MLIRContext context;
  SVAttributeAttr a, b, c;
  Operation *op;
  std::vector<std::string> messages;
  // Declared last so that it is destroyed first: it unregisters from context and its callback
  // writes to messages, so both must outlive it.
  std::optional<ScopedDiagnosticHandler> handler;
};

TEST_F(SVCoreAttributeListTest, ReadingMalformedAndEmptyLists) {
  Builder builder(&context);
  struct Case {
    const char *what;
    Attribute value;
    const char *message; // null: silent
  };
  const Case cases[] = {
      {"absent", Attribute(), nullptr},
      {"empty", builder.getArrayAttr({}), nullptr},
      {"string", builder.getStringAttr("x"),
       "'test.op' op 'sv.attributes' must be an array attribute"},
      {"foreign element", builder.getArrayAttr({a, builder.getI32IntegerAttr(1)}),
       "'test.op' op 'sv.attributes' elements must be `SVAttributeAttr`s"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    messages.clear();
    if (c.value)
      op->setAttr("sv.attributes", c.value);
    else
      op->removeAttr("sv.attributes");
    EXPECT_FALSE(getSVAttributes(op));
    EXPECT_FALSE(hasSVAttributes(op));
    // Each reading call reports again.
    std::vector<std::string> expected;
    if (c.message)
      expected = {c.message, c.message};
    EXPECT_EQ(messages, expected);
    // Reading changes nothing.
    EXPECT_EQ(op->getAttr("sv.attributes"), c.value);
  }
  store({a, b});
  EXPECT_EQ(getSVAttributes(op), builder.getArrayAttr({a, b}));
  EXPECT_TRUE(hasSVAttributes(op));
}

TEST_F(SVCoreAttributeListTest, Setting) {
  // The ArrayRef overload keeps the first of equal elements, so a, b, a becomes a, b, while the
  // ArrayAttr overload below stores a, a as given.
  setSVAttributes(op, ArrayRef<SVAttributeAttr>{a, b, a});
  EXPECT_EQ(stored(), (std::vector<Attribute>{a, b}));
  setSVAttributes(op, ArrayAttr::get(&context, {a, a}));
  EXPECT_EQ(stored(), (std::vector<Attribute>{a, a}));
  setSVAttributes(op, ArrayAttr::get(&context, {}));
  EXPECT_FALSE(op->getAttr("sv.attributes"));
  store({a});
  setSVAttributes(op, ArrayAttr());
  EXPECT_FALSE(op->getAttr("sv.attributes"));
  store({a});
  setSVAttributes(op, ArrayRef<SVAttributeAttr>{});
  EXPECT_FALSE(op->getAttr("sv.attributes"));
}

TEST_F(SVCoreAttributeListTest, Editing) {
  auto byLetter = [&](char letter) -> SVAttributeAttr {
    return letter == 'a' ? a : letter == 'b' ? b : c;
  };
  auto attrsOf = [&](const std::vector<char> &letters) {
    std::vector<SVAttributeAttr> attrs;
    for (char letter : letters)
      attrs.push_back(byLetter(letter));
    return attrs;
  };
  using Edit = std::function<unsigned()>;
  auto add = [&](std::vector<char> letters) -> Edit {
    // letters is copied because the parameter is gone by the time the table loop runs the edit;
    // what is captured by reference lives until the test ends.
    return [&, letters] { return addSVAttributes(op, attrsOf(letters)); };
  };
  auto remove = [&](std::vector<char> letters) -> Edit {
    return [&, letters] { return removeSVAttributes(op, attrsOf(letters)); };
  };
  auto modify =
      [&](std::function<void(SmallVectorImpl<SVAttributeAttr> &)> fn) -> Edit {
    return [&, fn] { return unsigned(modifySVAttributes(op, fn)); };
  };
  /// One edit applied to a starting list: its result and the list after.
  struct Case {
    const char *what;
    std::vector<char> start; // the stored elements, by letter
    Edit edit;
    unsigned result;
    std::vector<char> end; // empty: no "sv.attributes" at all
  };
  // Adding counts elements new to the list: {a} plus b, a, b gives 1. Stored duplicates survive
  // when nothing new arrives, but {a, a} plus b is rewritten as {a, b}, still with result 1.
  // Removing counts occurrences, so taking a out of {a, b, a} gives 2.
  const Case cases[] = {
      {"add to nothing", {}, add({'a'}), 1, {'a'}},
      {"add with duplicates", {'a'}, add({'b', 'a', 'b'}), 1, {'a', 'b'}},
      {"add nothing new keeps duplicates", {'a', 'a'}, add({'a'}), 0,
       {'a', 'a'}},
      {"add drops stored duplicates", {'a', 'a'}, add({'b'}), 1, {'a', 'b'}},
      {"add empty", {'a', 'a'}, add({}), 0, {'a', 'a'}},
      {"remove every occurrence", {'a', 'b', 'a'}, remove({'a'}), 2, {'b'}},
      {"remove the last one", {'b'}, remove({'b'}), 1, {}},
      {"remove absent", {'a', 'a'}, remove({'c'}), 0, {'a', 'a'}},
      {"remove by predicate", {'a', 'b', 'c'},
       [&] {
         // Matches b by its expression and c by its comment flag; a has neither, so it stays and
         // the result is 2.
         return removeSVAttributes(op, [](SVAttributeAttr attr) {
           return attr.getEmitAsComment().getValue() ||
                  static_cast<bool>(attr.getExpression());
         });
       },
       2, {'a'}},
      {"modify reorders", {'a', 'b'},
       modify([](SmallVectorImpl<SVAttributeAttr> &list) {
         std::swap(list[0], list[1]);
       }),
       1, {'b', 'a'}},
      {"modify without change writes nothing", {'a', 'a'},
       modify([](SmallVectorImpl<SVAttributeAttr> &) {}), 0, {'a', 'a'}},
      {"modify to empty removes", {'a'},
       modify([](SmallVectorImpl<SVAttributeAttr> &list) { list.clear(); }),
       1, {}},
  };
  for (const Case &e : cases) {
    SCOPED_TRACE(e.what);
    // An empty start means no attribute at all, not an empty array.
    op->removeAttr("sv.attributes");
    if (!e.start.empty()) {
      std::vector<Attribute> start;
      for (char letter : e.start)
        start.push_back(byLetter(letter));
      store(start);
    }
    EXPECT_EQ(e.edit(), e.result);
    std::vector<Attribute> end;
    for (char letter : e.end)
      end.push_back(byLetter(letter));
    EXPECT_EQ(stored(), end);
    // Needed besides stored, which would also be empty if an empty array were left behind.
    EXPECT_EQ(static_cast<bool>(op->getAttr("sv.attributes")), !e.end.empty());
  }
  EXPECT_TRUE(messages.empty());
}

TEST_F(SVCoreAttributeListTest, EditingMalformedLists) {
  Builder builder(&context);
  // An empty given list reads nothing for addSVAttributes, but still reads
  // (and reports) for removeSVAttributes.
  op->setAttr("sv.attributes", builder.getStringAttr("x"));
  EXPECT_EQ(addSVAttributes(op, {}), 0u);
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(removeSVAttributes(op, ArrayRef<SVAttributeAttr>{}), 0u);
  EXPECT_EQ(messages.size(), 1u);
  EXPECT_EQ(op->getAttr("sv.attributes"), builder.getStringAttr("x"));
  // Writing replaces the malformed value.
  EXPECT_EQ(addSVAttributes(op, {a}), 1u);
  EXPECT_EQ(stored(), (std::vector<Attribute>{a}));
}

} // namespace
