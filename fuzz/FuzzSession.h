//===- FuzzSession.h - The checks of the fuzz target ------------*- C++ -*-===//
//
// Parses each input as IR in a context that holds every dialect of vorel-opt.
// Input that fails to parse or verify is fine: it only has to be rejected
// with a diagnostic. Input that verifies must survive everything a user does
// with it: printing in custom and generic form and parsing back (where an
// empty default-valued property may come back holding its default), writing
// and reading bytecode at versions 5 and 6, and canonicalization followed by
// CSE, which must leave verified IR that again prints and parses back. Any
// disagreement aborts with a message, so that libFuzzer keeps the input.
//
//===----------------------------------------------------------------------===//

#ifndef VOREL_FUZZ_FUZZSESSION_H
#define VOREL_FUZZ_FUZZSESSION_H

#include "mlir/IR/BuiltinOps.h"
#include "mlir/IR/Diagnostics.h"
#include "mlir/IR/MLIRContext.h"
#include "mlir/IR/OwningOpRef.h"

#include <cstdint>
#include <string>

namespace vorel::fuzz {

/// True when an operation that is not of our dialects holds an empty symbol
/// name: as the symbol it defines, or at any depth of its attributes, result
/// types or block argument types. MLIR prints such IR with a marker that no
/// parser reads, so it has no text form to check. Our operations never hold
/// one; if one did, the module is not skipped and its checks fail.
bool holdsForeignEmptySymbol(mlir::ModuleOp module);

/// One fuzz input's context. Diagnostics are swallowed, but those of the
/// stages after the first parse are kept, so that a failure can show why.
class FuzzSession {
public:
  FuzzSession();

  /// Parses `text`; null when it does not parse or verify.
  mlir::OwningOpRef<mlir::ModuleOp> parseInput(llvm::StringRef text);

  /// Checks everything that must hold for IR that verified, and aborts when
  /// something does not. Skips a module that `holdsForeignEmptySymbol`.
  void checkVerifiedModule(mlir::ModuleOp module);

  mlir::MLIRContext context;

private:
  [[noreturn]] void fail(llvm::StringRef stage, llvm::StringRef expected,
                         llvm::StringRef got);
  std::string print(mlir::Operation *op, bool generic);
  mlir::OwningOpRef<mlir::ModuleOp>
  parse(llvm::StringRef text, llvm::StringRef stage, llvm::StringRef printed);
  mlir::OwningOpRef<mlir::ModuleOp>
  expectFixpoint(llvm::StringRef stage, llvm::StringRef text, bool generic);
  void checkGenericForm(mlir::ModuleOp module, llvm::StringRef custom);
  void checkBytecode(mlir::ModuleOp module, int64_t version,
                     llvm::StringRef custom);
  void checkCanonicalization(mlir::ModuleOp module);

  mlir::ScopedDiagnosticHandler handler;
  bool keepDiagnostics = false;
  std::string diagnostics;
};

} // namespace vorel::fuzz

#endif // VOREL_FUZZ_FUZZSESSION_H
