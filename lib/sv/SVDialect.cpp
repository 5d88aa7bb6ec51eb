//===- SVDialect.cpp - SystemVerilog dialect ------------------------------===//

#include "sv/SVDialect.h"
#include "sv/SVAttributes.h"
#include "sv/SVTypes.h"

#include "llvm/ADT/SmallString.h"
#include "llvm/ADT/StringExtras.h"
#include "llvm/ADT/StringSet.h"
#include "llvm/Support/ManagedStatic.h"

using namespace mlir;
using namespace vorel::sv;

// The generated constructor loads comb, hw and ltl in this order, skipping
// a dialect whose loading is under way, and then calls `initialize`.
#include "sv/SVDialect.cpp.inc"

void SVDialect::initialize() {
  registerTypes();
  registerAttributes();
  // Each subsystem adds its operation classes here.
  registerExpressionOps();
  registerStorageOps();
  registerMacroOps();
  registerProceduralOps();
  registerSystemTaskOps();
  registerVerificationOps();
  registerInterfaceOps();
  registerFunctionOps();
}

//===----------------------------------------------------------------------===//
// Reserved words
//===----------------------------------------------------------------------===//

/// The words that no generated name may be: the SystemVerilog keywords, all
/// lower case, then macro names that emitted text defines.
static const char *const reservedWordTable[] = {
    // clang-format off
    "accept_on", "alias", "always", "always_comb", "always_ff",
    "always_latch", "and", "assert", "assign", "assume", "attribute",
    "automatic", "before", "begin", "bind", "bins", "binsof", "bit", "break",
    "buf", "bufif0", "bufif1", "byte", "case", "casex", "casez", "cell",
    "chandle", "checker", "class", "clocking", "cmos", "config", "const",
    "constraint", "context", "continue", "cover", "covergroup", "coverpoint",
    "cross", "deassign", "default", "defparam", "design", "disable", "dist",
    "do", "edge", "else", "end", "endattribute", "endcase", "endchecker",
    "endclass", "endclocking", "endconfig", "endfunction", "endgenerate",
    "endgroup", "endinterface", "endmodule", "endpackage", "endprimitive",
    "endprogram", "endproperty", "endspecify", "endsequence", "endtable",
    "endtask", "enum", "event", "eventually", "expect", "export", "extends",
    "extern", "final", "first_match", "for", "force", "foreach", "forever",
    "fork", "forkjoin", "function", "generate", "genvar", "global", "highz0",
    "highz1", "if", "iff", "ifnone", "ignore_bins", "illegal_bins",
    "implements", "implies", "import", "incdir", "include", "initial",
    "initvar", "inout", "input", "inside", "instance", "int", "integer",
    "interconnect", "interface", "intersect", "join", "join_any",
    "join_none", "large", "let", "liblist", "library", "local", "localparam",
    "logic", "longint", "macromodule", "matches", "medium", "modport",
    "module", "nand", "negedge", "nettype", "new", "nexttime", "nmos", "nor",
    "noshowcancelled", "not", "notif0", "notif1", "null", "or", "output",
    "package", "packed", "parameter", "pmos", "posedge", "primitive",
    "priority", "program", "property", "protected", "pull0", "pull1",
    "pulldown", "pullup", "pulsestyle_onevent", "pulsestyle_ondetect",
    "pure", "rand", "randc", "randcase", "randsequence", "rcmos", "real",
    "realtime", "ref", "reg", "reject_on", "release", "repeat", "restrict",
    "return", "rnmos", "rpmos", "rtran", "rtranif0", "rtranif1",
    "s_always", "s_eventually", "s_nexttime", "s_until", "s_until_with",
    "scalared", "sequence", "shortint", "shortreal", "showcancelled",
    "signed", "small", "soft", "solve", "specify", "specparam", "static",
    "strength", "string", "strong", "strong0", "strong1", "struct", "super",
    "supply0", "supply1", "sync_accept_on", "sync_reject_on", "table",
    "tagged", "task", "this", "throughout", "time", "timeprecision",
    "timeunit", "tran", "tranif0", "tranif1", "tri", "tri0", "tri1",
    "triand", "trior", "trireg", "type", "typedef", "union", "unique",
    "unique0", "unsigned", "until", "until_with", "untyped", "use", "uwire",
    "var", "vectored", "virtual", "void", "wait", "wait_order", "wand",
    "weak", "weak0", "weak1", "while", "wildcard", "wire", "with", "within",
    "wor", "xnor", "xor",
    // Macros of the emitted text.
    "INIT_RANDOM", "INIT_RANDOM_PROLOG_", "PRINTF_COND", "PRINTF_COND_",
    "STOP_COND", "STOP_COND_", "RANDOM", "RANDOMIZE", "RANDOMIZE_DELAY",
    "RANDOMIZE_GARBAGE_ASSIGN", "RANDOMIZE_INVALID_ASSIGN",
    "RANDOMIZE_REG_INIT", "RANDOMIZE_MEM_INIT", "SYNTHESIS", "VCS",
    "ENABLE_INITIAL_REG_",
    // clang-format on
};

namespace {
/// Builds the reserved-word set on first use, under LLVM's lock for
/// managed statics.
struct ReservedWordsCreator {
  static void *call() {
    auto *set = new llvm::StringSet<>();
    for (const char *word : reservedWordTable)
      set->insert(word);
    return set;
  }
};
} // namespace

static llvm::ManagedStatic<llvm::StringSet<>, ReservedWordsCreator>
    reservedWords;

/// Whether `name` is a reserved word; with `ignoreKeywordCase` the name is
/// lowered first, so only the lower-case keywords can match.
static bool isReservedWord(StringRef name, bool ignoreKeywordCase) {
  if (!ignoreKeywordCase)
    return reservedWords->contains(name);
  SmallString<16> lowered(name);
  for (char &c : lowered)
    c = llvm::toLower(c);
  return reservedWords->contains(lowered);
}

//===----------------------------------------------------------------------===//
// Name legalization
//===----------------------------------------------------------------------===//

/// Letters, digits, "_" and "$", ASCII only.
static bool isIdentifierChar(char c) {
  return llvm::isAlnum(c) || c == '_' || c == '$';
}

/// A simple identifier: "_" or a letter first, identifier characters after.
static bool isSimpleIdentifier(StringRef name) {
  if (name.empty() || !(llvm::isAlpha(name.front()) || name.front() == '_'))
    return false;
  return llvm::all_of(name, isIdentifierChar);
}

bool vorel::sv::isNameValid(StringRef name, bool ignoreKeywordCase) {
  if (name.empty())
    return false;
  if (name.front() == '\\') {
    if (name.size() == 1)
      return false;
    // An escaped identifier holds printable characters other than blanks.
    if (!llvm::all_of(name.drop_front(),
                      [](char c) { return c >= 0x21 && c <= 0x7E; }))
      return false;
  } else if (!isSimpleIdentifier(name)) {
    return false;
  }
  return !isReservedWord(name, ignoreKeywordCase);
}

StringRef vorel::sv::resolveKeywordConflict(StringRef name,
                                            llvm::StringMap<uint64_t> &usedNames,
                                            bool ignoreKeywordCase) {
  if (!isReservedWord(name, ignoreKeywordCase)) {
    auto [entry, inserted] = usedNames.try_emplace(name, 0);
    if (inserted)
      return entry->getKey();
  }
  SmallString<16> candidate(name);
  candidate.push_back('_');
  size_t baseLength = candidate.size();
  // The counter of `name` remembers where the last search stopped, so that
  // repeated requests do not retry the suffixes handed out before.
  auto &counter = usedNames.try_emplace(name, 0).first->second;
  while (true) {
    candidate.resize(baseLength);
    uint64_t suffix = counter++;
    candidate += llvm::utostr(suffix);
    auto [entry, inserted] = usedNames.try_emplace(candidate, 0);
    if (inserted)
      return entry->getKey();
  }
}

StringRef vorel::sv::legalizeName(StringRef name,
                                  llvm::StringMap<uint64_t> &usedNames,
                                  bool ignoreKeywordCase) {
  if (name.empty())
    return resolveKeywordConflict("_GEN", usedNames, ignoreKeywordCase);
  if (isSimpleIdentifier(name))
    return resolveKeywordConflict(name, usedNames, ignoreKeywordCase);

  SmallString<16> legal;
  char first = name.front();
  if (!llvm::isAlpha(first) && first != ' ' && first != '.' && first != '_')
    legal.push_back('_');
  for (char c : name) {
    if (isIdentifierChar(c))
      legal.push_back(c);
    else if (c == ' ' || c == '.')
      legal.push_back('_');
    else
      legal += llvm::utohexstr(static_cast<unsigned char>(c));
  }
  return resolveKeywordConflict(legal, usedNames, ignoreKeywordCase);
}
