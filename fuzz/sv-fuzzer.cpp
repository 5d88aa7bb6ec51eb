//===- sv-fuzzer.cpp - libFuzzer target over textual sv IR ----------------===//
//
// Parses each input as IR in a context that holds every dialect of vorel-opt.
// Input that fails to parse or verify is fine: it only has to be rejected
// with a diagnostic. Input that verifies must survive everything a user does
// with it: printing in custom and generic form and parsing back (where an
// empty default-valued property may come back holding its default), writing
// and reading bytecode at versions 5 and 6, and canonicalization followed by
// CSE, which must leave verified IR that again prints and parses back. Any
// disagreement aborts with a message, so that libFuzzer keeps the input.
// The exception is IR that MLIR itself prints unreadably: an empty symbol
// name in an operation or attribute that is not ours.
//
//===----------------------------------------------------------------------===//

#include "comb/CombDialect.h"
#include "emit/EmitDialect.h"
#include "hw/HWDialect.h"
#include "ltl/LTLDialect.h"
#include "sv/SVDialect.h"

#include "mlir/Bytecode/BytecodeReader.h"
#include "mlir/Bytecode/BytecodeWriter.h"
#include "mlir/Dialect/Func/IR/FuncOps.h"
#include "mlir/IR/BuiltinOps.h"
#include "mlir/IR/Diagnostics.h"
#include "mlir/IR/DialectRegistry.h"
#include "mlir/IR/MLIRContext.h"
#include "mlir/Parser/Parser.h"
#include "mlir/Pass/PassManager.h"
#include "mlir/Transforms/Passes.h"
#include "llvm/Support/MemoryBuffer.h"
#include "llvm/Support/raw_ostream.h"

#include <cstdint>
#include <cstdlib>
#include <string>

using namespace mlir;

namespace {
/// One fuzz input's context. Diagnostics are swallowed, but those of the
/// stages after the first parse are kept, so that a failure can show why.
class FuzzSession {
public:
  FuzzSession()
      : context(getRegistry(), MLIRContext::Threading::DISABLED),
        handler(&context, [this](Diagnostic &diag) {
          if (keepDiagnostics)
            diagnostics += diag.str() + "\n";
          return success();
        }) {
    context.loadAllAvailableDialects();
  }

  /// Checks everything that must hold for IR that verified.
  void checkVerifiedModule(ModuleOp module);

  MLIRContext context;

private:
  static const DialectRegistry &getRegistry();

  [[noreturn]] void fail(StringRef stage, StringRef expected, StringRef got);
  std::string print(Operation *op, bool generic);
  OwningOpRef<ModuleOp> parse(StringRef text, StringRef stage,
                              StringRef printed);
  OwningOpRef<ModuleOp> expectFixpoint(StringRef stage, StringRef text,
                                       bool generic);
  void checkGenericForm(ModuleOp module, StringRef custom);
  void checkBytecode(ModuleOp module, int64_t version, StringRef custom);
  void checkCanonicalization(ModuleOp module);

  ScopedDiagnosticHandler handler;
  bool keepDiagnostics = false;
  std::string diagnostics;
};
} // namespace

const DialectRegistry &FuzzSession::getRegistry() {
  static const DialectRegistry *registry = [] {
    auto *result = new DialectRegistry();
    result->insert<vorel::sv::SVDialect, vorel::hw::HWDialect,
                   vorel::comb::CombDialect, vorel::ltl::LTLDialect,
                   vorel::emit::EmitDialect, func::FuncDialect>();
    return result;
  }();
  return *registry;
}

void FuzzSession::fail(StringRef stage, StringRef expected, StringRef got) {
  llvm::errs() << "sv-fuzzer: verified IR failed: " << stage << "\n"
               << "--- expected\n"
               << expected << "\n--- got\n"
               << got << "\n--- diagnostics\n"
               << diagnostics << "\n";
  std::abort();
}

std::string FuzzSession::print(Operation *op, bool generic) {
  std::string text;
  llvm::raw_string_ostream os(text);
  OpPrintingFlags flags;
  if (generic)
    flags.printGenericOpForm();
  op->print(os, flags);
  return text;
}

/// Parses text that this library printed itself: failure is a crash.
OwningOpRef<ModuleOp> FuzzSession::parse(StringRef text, StringRef stage,
                                         StringRef printed) {
  diagnostics.clear();
  auto module = parseSourceString<ModuleOp>(text, ParserConfig(&context));
  if (!module)
    fail(stage, printed, "(parse failed)");
  return module;
}

/// Parses `text`, printed in custom or generic form, checks that printing it
/// again in that form gives the same text, and returns what it read.
OwningOpRef<ModuleOp> FuzzSession::expectFixpoint(StringRef stage,
                                                  StringRef text,
                                                  bool generic) {
  OwningOpRef<ModuleOp> module = parse(text, stage, text);
  std::string again = print(*module, generic);
  if (again != text)
    fail(stage, text, again);
  return module;
}

/// Checks that the generic form of `module` reads back to a fixpoint whose
/// custom form is `custom`. The generic form leaves out a property that is
/// empty, and parsing fills such a property in with its default when it has
/// one. An operation holds an empty default-valued property when its
/// attribute dictionary gave an attribute of the wrong kind, which MLIR's
/// generated `setInherentAttr` drops; MLIR's own operations do the same.
/// Gaining the default on the first reparse is no loss, so that is the one
/// difference accepted: the reparsed text must be `module`'s own with every
/// default filled in, and the fixpoint is then checked from there.
void FuzzSession::checkGenericForm(ModuleOp module, StringRef custom) {
  std::string generic = print(module, /*generic=*/true);
  OwningOpRef<ModuleOp> reparsed = parse(generic, "generic form", generic);
  std::string again = print(*reparsed, /*generic=*/true);
  if (again != generic) {
    OwningOpRef<ModuleOp> filled = module.clone();
    filled->walk([](Operation *op) {
      if (OpaqueProperties properties = op->getPropertiesStorage())
        op->getName().populateDefaultProperties(properties);
    });
    std::string expected = print(*filled, /*generic=*/true);
    if (again != expected)
      fail("generic form", expected, again);
    reparsed = expectFixpoint("generic form", again, /*generic=*/true);
  }
  std::string reparsedCustom = print(*reparsed, /*generic=*/false);
  if (reparsedCustom != custom)
    fail("generic form (custom form)", custom, reparsedCustom);
}

void FuzzSession::checkBytecode(ModuleOp module, int64_t version,
                                StringRef custom) {
  std::string stage = "bytecode v" + std::to_string(version);
  diagnostics.clear();
  std::string bytes;
  llvm::raw_string_ostream os(bytes);
  BytecodeWriterConfig config;
  config.setDesiredBytecodeVersion(version);
  if (failed(writeBytecodeToFile(module, os, config)))
    fail(stage + " writing", custom, "(writing failed)");
  os.flush();

  Block block;
  llvm::MemoryBufferRef buffer(bytes, "bytecode");
  if (failed(readBytecodeFile(buffer, &block, ParserConfig(&context))))
    fail(stage + " reading", custom, "(reading failed)");
  if (!llvm::hasSingleElement(block))
    fail(stage + " reading", custom, "(not one top-level operation)");
  // Detached, it prints as a top-level operation, as the original does.
  OwningOpRef<Operation *> read = &block.front();
  read.get()->remove();
  std::string got = print(read.get(), /*generic=*/false);
  if (got != custom)
    fail(stage, custom, got);
}

void FuzzSession::checkCanonicalization(ModuleOp module) {
  diagnostics.clear();
  std::string before = print(module, /*generic=*/true);
  PassManager pm(&context, ModuleOp::getOperationName());
  pm.addPass(createCanonicalizerPass());
  pm.addPass(createCSEPass());
  if (failed(pm.run(module)))
    fail("canonicalization and CSE", before, "(pass failed or broke IR)");
  std::string custom = print(module, /*generic=*/false);
  expectFixpoint("custom form after canonicalization", custom,
                 /*generic=*/false);
}

/// What MLIR prints for an empty symbol name, which no parser reads. None
/// of our operations, attributes or types accept one, but MLIR's own
/// operations do (`func.func private @""()` verifies), and so does any
/// attribute that is not ours.
static constexpr llvm::StringLiteral kEmptySymbolMarker =
    "@<<INVALID EMPTY SYMBOL>>";

void FuzzSession::checkVerifiedModule(ModuleOp module) {
  keepDiagnostics = true;
  std::string custom = print(module, /*generic=*/false);
  // IR that cannot be printed readably has nothing to round-trip.
  if (StringRef(custom).contains(kEmptySymbolMarker))
    return;
  expectFixpoint("custom form", custom, /*generic=*/false);
  checkGenericForm(module, custom);
  checkBytecode(module, 5, custom);
  checkBytecode(module, 6, custom);
  checkCanonicalization(module);
}

/// The LLVM headers poison the unused tail of each allocator slab when our
/// code is built with ASan, but the uninstrumented libMLIR carves later
/// allocations out of the same slabs without unpoisoning them: that
/// bookkeeping is meaningless here and would report every such write.
extern "C" const char *__asan_default_options() {
  return "allow_user_poisoning=0";
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  // MLIR's lexer reads the terminating NUL that a MemoryBuffer guarantees;
  // fuzz data has none, a std::string has.
  std::string text(reinterpret_cast<const char *>(data), size);
  // The target is the textual form. MLIR's bytecode reader trusts the counts
  // it reads and aborts on corrupt ones; our property encodings are covered
  // by the bytecode round trip of every input that verifies.
  if (isBytecode(llvm::MemoryBufferRef(text, "input")))
    return 0;
  FuzzSession session;
  OwningOpRef<ModuleOp> module =
      parseSourceString<ModuleOp>(text, ParserConfig(&session.context));
  if (module)
    session.checkVerifiedModule(*module);
  return 0;
}
