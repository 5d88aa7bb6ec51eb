//===- FuzzSession.cpp - The checks of the fuzz target --------------------===//

#include "FuzzSession.h"

#include "comb/CombDialect.h"
#include "emit/EmitDialect.h"
#include "hw/HWDialect.h"
#include "ltl/LTLDialect.h"
#include "support/SymbolNames.h"
#include "sv/SVDialect.h"

#include "mlir/Bytecode/BytecodeReader.h"
#include "mlir/Bytecode/BytecodeWriter.h"
#include "mlir/Dialect/Func/IR/FuncOps.h"
#include "mlir/IR/DialectRegistry.h"
#include "mlir/Parser/Parser.h"
#include "mlir/Pass/PassManager.h"
#include "mlir/Transforms/Passes.h"
#include "llvm/Support/MemoryBuffer.h"
#include "llvm/Support/raw_ostream.h"

#include <cstdlib>

using namespace mlir;
using namespace vorel::fuzz;

static const DialectRegistry &getRegistry() {
  static const DialectRegistry *registry = [] {
    auto *result = new DialectRegistry();
    result->insert<vorel::sv::SVDialect, vorel::hw::HWDialect,
                   vorel::comb::CombDialect, vorel::ltl::LTLDialect,
                   vorel::emit::EmitDialect, func::FuncDialect>();
    return result;
  }();
  return *registry;
}

static bool isOfOurDialects(Operation *op) {
  return llvm::isa_and_present<vorel::sv::SVDialect, vorel::hw::HWDialect,
                               vorel::comb::CombDialect, vorel::ltl::LTLDialect,
                               vorel::emit::EmitDialect>(op->getDialect());
}

static bool typesHoldEmptySymbolName(TypeRange types) {
  return llvm::any_of(types, [](Type type) {
    return vorel::holdsEmptySymbolName(TypeAttr::get(type));
  });
}

bool vorel::fuzz::holdsForeignEmptySymbol(ModuleOp module) {
  WalkResult result = module->walk([](Operation *op) {
    if (isOfOurDialects(op))
      return WalkResult::advance();
    bool holds = vorel::findEmptySymbolName(op).has_value() ||
                 typesHoldEmptySymbolName(op->getResultTypes()) ||
                 llvm::any_of(op->getRegions(), [](Region &region) {
                   return llvm::any_of(region, [](Block &block) {
                     return typesHoldEmptySymbolName(block.getArgumentTypes());
                   });
                 });
    return holds ? WalkResult::interrupt() : WalkResult::advance();
  });
  return result.wasInterrupted();
}

FuzzSession::FuzzSession()
    : context(getRegistry(), MLIRContext::Threading::DISABLED),
      handler(&context, [this](Diagnostic &diag) {
        if (keepDiagnostics)
          diagnostics += diag.str() + "\n";
        return success();
      }) {
  context.loadAllAvailableDialects();
}

OwningOpRef<ModuleOp> FuzzSession::parseInput(StringRef text) {
  return parseSourceString<ModuleOp>(text, ParserConfig(&context));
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
OwningOpRef<ModuleOp>
FuzzSession::expectFixpoint(StringRef stage, StringRef text, bool generic) {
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

void FuzzSession::checkVerifiedModule(ModuleOp module) {
  keepDiagnostics = true;
  if (holdsForeignEmptySymbol(module))
    return;
  std::string custom = print(module, /*generic=*/false);
  expectFixpoint("custom form", custom, /*generic=*/false);
  checkGenericForm(module, custom);
  checkBytecode(module, 5, custom);
  checkBytecode(module, 6, custom);
  checkCanonicalization(module);
}
