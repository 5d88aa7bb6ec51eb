//===- DialectCompletenessTest.cpp - Every sv operation is registered -----===//

#include "sv/SVDialect.h"

#include "mlir/IR/MLIRContext.h"
#include "mlir/IR/OperationSupport.h"

#include "gtest/gtest.h"

#include <set>
#include <string>

using namespace mlir;

namespace {

/// The operations of the dialect, by subsystem.
const char *const kOperationNames[] = {
    // Expressions.
    "sv.constantX", "sv.constantZ", "sv.constantStr", "sv.concat_str",
    "sv.sformatf", "sv.localparam", "sv.indexed_part_select", "sv.system",
    "sv.system.time", "sv.system.stime", "sv.system.sampled",
    "sv.unpacked_array_create", "sv.unpacked_open_array_cast",
    // Storage and assignments.
    "sv.wire", "sv.reg", "sv.logic", "sv.read_inout", "sv.array_index_inout",
    "sv.indexed_part_select_inout", "sv.struct_field_inout", "sv.alias",
    "sv.assign", "sv.bpassign", "sv.passign", "sv.force", "sv.release",
    "sv.nonstandard.deposit",
    // Macros, verbatim text and hierarchical references.
    "sv.macro.decl", "sv.macro.def", "sv.macro.ref", "sv.macro.ref.expr",
    "sv.macro.ref.expr.se", "sv.macro.error", "sv.verbatim",
    "sv.verbatim.expr", "sv.verbatim.expr.se", "sv.include",
    "sv.reserve_names", "sv.xmr", "sv.xmr.ref",
    // Procedural blocks and control flow.
    "sv.ifdef", "sv.ifdef.procedural", "sv.if", "sv.always", "sv.alwaysff",
    "sv.alwayscomb", "sv.initial", "sv.case", "sv.ordered", "sv.for",
    "sv.generate", "sv.generate.case", "sv.generate.for",
    // System tasks.
    "sv.fwrite", "sv.write", "sv.fflush", "sv.fclose", "sv.finish", "sv.stop",
    "sv.exit", "sv.fatal", "sv.error", "sv.warning", "sv.info",
    "sv.fatal.procedural", "sv.error.procedural", "sv.warning.procedural",
    "sv.info.procedural", "sv.readmem",
    // Verification statements.
    "sv.assert", "sv.assume", "sv.cover", "sv.assert.concurrent",
    "sv.assume.concurrent", "sv.cover.concurrent", "sv.assert_property",
    "sv.assume_property", "sv.cover_property",
    // Interfaces and bind.
    "sv.interface", "sv.interface.signal", "sv.interface.modport",
    "sv.interface.instance", "sv.modport.get", "sv.interface.signal.read",
    "sv.interface.signal.assign", "sv.bind", "sv.bind.interface",
    // Functions, DPI imports and verbatim modules.
    "sv.func", "sv.return", "sv.func.call", "sv.func.call.procedural",
    "sv.func.dpi.import", "sv.verbatim.source", "sv.verbatim.module"};

// The check runs in both directions: the table is compared with what the context holds, and the
// context's operations with the table. An operation that exists on one side only is therefore
// reported by name.
TEST(DialectCompletenessTest, LoadingRegistersExactlyTheOperations) {
  std::set<std::string> expected(std::begin(kOperationNames),
                                 std::end(kOperationNames));
  // The set drops duplicates, so this count catches a name listed twice as well as one left out.
  // An operation added to the dialect needs its name in the table and both counts in this test
  // raised.
  ASSERT_EQ(expected.size(), 94u);

  MLIRContext context;
  // Loading the dialect is what registers its operations. The context keeps one instance of each
  // dialect, so this pointer is enough to tell which operations belong to it.
  Dialect *sv = context.getOrLoadDialect<vorel::sv::SVDialect>();
  std::set<std::string> registered;
  // The list spans the whole context, so operations of other dialects, such as `builtin.module`,
  // have to be filtered out.
  for (RegisteredOperationName name : context.getRegisteredOperations())
    if (&name.getDialect() == sv)
      registered.insert(name.getStringRef().str());

  // EXPECT rather than ASSERT lets both loops run to the end, so one run names each difference.
  for (const std::string &name : expected)
    EXPECT_TRUE(registered.count(name)) << "missing " << name;
  for (const std::string &name : registered)
    EXPECT_TRUE(expected.count(name)) << "unexpected " << name;
  EXPECT_EQ(registered.size(), 94u);
}

} // namespace
