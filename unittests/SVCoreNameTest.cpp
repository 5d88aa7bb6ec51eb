//===- SVCoreNameTest.cpp - SystemVerilog name legalization ---------------===//

#include "sv/SVDialect.h"

#include "gtest/gtest.h"

#include <string>

using namespace vorel::sv;

namespace {

// Checks which names are valid in SystemVerilog and how invalid, reserved or already used ones are
// rewritten. The renaming tests feed a table of requests through runRequests into one map of used
// names, so a result depends on the requests before it and the order of rows matters. Separate
// maps are used where keyword case handling is tested on its own.
TEST(SVCoreNameTest, IsNameValid) {
  struct Case {
    std::string name;
    bool exactCase;   // validity with ignoreKeywordCase false
    bool anyCase;     // validity with ignoreKeywordCase true
  };
  // A leading backslash makes an escaped name, so \module passes although module is reserved, but
  // a lone backslash, a space or the byte 0x7F inside it fails. Ignoring case rejects Module, yet
  // accepts RANDOM and SYNTHESIS, which the exact mode rejects.
  const Case cases[] = {
      {"", false, false},
      {"a$1", true, true},
      {"_x", true, true},
      {"$a", false, false},
      {"1a", false, false},
      {"a-b", false, false},
      {"a b", false, false},
      {"\xC3\xA4", false, false},
      {"\\a+b", true, true},
      {"\\", false, false},
      {"\\a b", false, false},
      {std::string("\\a\x7f", 3), false, false},
      {"\\module", true, true},
      {"module", false, false},
      {"Module", true, false},
      {"RANDOM", false, true},
      {"SYNTHESIS", false, true},
      // Keywords that newer SystemVerilog revisions reserve.
      {"uwire", false, false},
      {"unique0", false, false},
      {"s_until_with", false, false},
      {"Nettype", true, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(isNameValid(c.name), c.exactCase);
    EXPECT_EQ(isNameValid(c.name, /*ignoreKeywordCase=*/true), c.anyCase);
  }
}

/// One request against a map shared by the whole table.
struct Request {
  std::string name;
  bool legalize; // legalizeName, else resolveKeywordConflict
  bool ignoreKeywordCase;
  const char *expected;
};

void runRequests(llvm::ArrayRef<Request> requests,
                 llvm::StringMap<uint64_t> &usedNames) {
  for (const Request &r : requests) {
    SCOPED_TRACE(r.name);
    llvm::StringRef got =
        r.legalize ? legalizeName(r.name, usedNames, r.ignoreKeywordCase)
                   : resolveKeywordConflict(r.name, usedNames,
                                            r.ignoreKeywordCase);
    EXPECT_EQ(got, r.expected);
    // The result is the map's own copy of the key.
    auto it = usedNames.find(got);
    // A fatal assertion returns from this helper only, which keeps the end iterator from being
    // dereferenced below; the calling test carries on.
    ASSERT_NE(it, usedNames.end());
    EXPECT_EQ(it->getKey().data(), got.data());
  }
}

TEST(SVCoreNameTest, ResolveKeywordConflict) {
  llvm::StringMap<uint64_t> used;
  const Request requests[] = {
      {"foo", false, false, "foo"},
      {"foo", false, false, "foo_0"},
      {"foo", false, false, "foo_1"},
      {"foo_0", false, false, "foo_0_0"},
      {"module", false, false, "module_0"},
      {"SYNTHESIS", false, false, "SYNTHESIS_0"},
      {"uwire", false, false, "uwire_0"},
      // A taken suffix is skipped, and the counter moves past it.
      {"bar_0", false, false, "bar_0"},
      {"bar", false, false, "bar"},
      {"bar", false, false, "bar_1"},
  };
  runRequests(requests, used);
  // The value stored for a name is the next suffix to try: foo handed out foo_0 and foo_1, so it
  // holds 2. bar skipped the taken bar_0 and used bar_1, so it also holds 2. A keyword such as
  // module gets an entry too, though it is never handed out itself, which brings the size to 13.
  EXPECT_EQ(used.lookup("foo"), 2u);
  EXPECT_EQ(used.lookup("module"), 1u);
  EXPECT_EQ(used.lookup("module_0"), 0u);
  EXPECT_EQ(used.lookup("bar"), 2u);
  EXPECT_EQ(used.size(), 13u);

  // The keyword case mode, each with a fresh map.
  const Request caseModes[] = {
      {"MODULE", false, true, "MODULE_0"},
      {"MODULE", false, false, "MODULE"},
      {"SYNTHESIS", false, true, "SYNTHESIS"},
      {"Module", true, true, "Module_0"},
  };
  for (const Request &r : caseModes) {
    llvm::StringMap<uint64_t> fresh;
    runRequests(r, fresh);
  }
}

TEST(SVCoreNameTest, LegalizeName) {
  llvm::StringMap<uint64_t> used;
  // Spaces and dots become underscores, and other illegal bytes become their hex digits without
  // padding: '-' gives 2D and a tab gives 9. A first character that cannot start a name gets an
  // underscore in front. Uniqueness comes last, so "x y" and "x.y" both turn into x_y and the
  // second ends as x_y_0.
  const Request requests[] = {
      {"", true, false, "_GEN"},
      {"", true, false, "_GEN_0"},
      {"a.b c", true, false, "a_b_c"},
      {"1abc", true, false, "_1abc"},
      {"$x", true, false, "_$x"},
      {"a-b", true, false, "a2Db"},
      {".x", true, false, "_x"},
      {" ", true, false, "_"},
      {"_", true, false, "__0"},
      {"a\tb", true, false, "a9b"},
      {std::string("a\0b", 3), true, false, "a0b"},
      {"\xC3\xA4", true, false, "_C3A4"},
      {"reg", true, false, "reg_0"},
      {"-", true, false, "_2D"},
      {"x y", true, false, "x_y"},
      {"x.y", true, false, "x_y_0"},
  };
  runRequests(requests, used);
}

} // namespace
