//===- TestUtils.h - Helpers shared by the unit tests -----------*- C++ -*-===//
//
// What most test files need: a context with the sv dialect and the dialects
// its tests build around, and parsing, printing, finding and verifying
// operations with the diagnostics they report.
//
//===----------------------------------------------------------------------===//

#ifndef VOREL_UNITTESTS_TESTUTILS_H
#define VOREL_UNITTESTS_TESTUTILS_H

#include "sv/SVOps.h"

#include "mlir/Dialect/Func/IR/FuncOps.h"
#include "mlir/IR/Diagnostics.h"
#include "mlir/IR/Verifier.h"
#include "mlir/Parser/Parser.h"
#include "llvm/Support/raw_ostream.h"

#include "gtest/gtest.h"

#include <string>

namespace vorel::test {

/// Prints `op` in its custom form.
inline std::string print(mlir::Operation *op) {
  std::string text;
  llvm::raw_string_ostream os(text);
  op->print(os);
  return text;
}

/// Prints `attr` as the assembly would.
inline std::string print(mlir::Attribute attr) {
  std::string text;
  llvm::raw_string_ostream os(text);
  attr.print(os);
  return text;
}

/// The first operation of type OpTy nested in `root`, in walk order, or
/// null.
template <typename OpTy> OpTy first(mlir::Operation *root) {
  OpTy found;
  root->walk([&](OpTy op) {
    if (!found)
      found = op;
  });
  return found;
}

/// Parses `text` into a module that must verify.
inline mlir::OwningOpRef<mlir::ModuleOp>
parseVerified(mlir::MLIRContext &context, llvm::StringRef text) {
  mlir::OwningOpRef<mlir::ModuleOp> module =
      mlir::parseSourceString<mlir::ModuleOp>(text, &context);
  EXPECT_TRUE(module && mlir::succeeded(mlir::verify(*module))) << text.str();
  return module;
}

/// Parses `text` into a module without verifying it, so that operations
/// can be examined that their own checks would reject.
inline mlir::OwningOpRef<mlir::ModuleOp>
parseUnverified(mlir::MLIRContext &context, llvm::StringRef text) {
  mlir::ParserConfig config(&context, /*verifyAfterParse=*/false);
  return mlir::parseSourceString<mlir::ModuleOp>(text, config);
}

/// Verifies `op`, returning the first diagnostic it reports, or "" when it
/// reports none.
inline std::string verifyMessage(mlir::Operation *op) {
  std::string message;
  mlir::ScopedDiagnosticHandler handler(op->getContext(),
                                        [&](mlir::Diagnostic &diag) {
                                          if (message.empty())
                                            message = diag.str();
                                          return mlir::success();
                                        });
  (void)mlir::verify(op);
  return message;
}

/// Keeps the message of the last diagnostic reported while it lives, and
/// keeps it from reaching the default handler.
class LastDiagnostic {
public:
  explicit LastDiagnostic(mlir::MLIRContext &context)
      : handler(&context, [this](mlir::Diagnostic &diag) {
          message = diag.str();
          return mlir::success();
        }) {}

  std::string message;

private:
  mlir::ScopedDiagnosticHandler handler;
};

/// A context with the sv dialect, the dialects it builds on and func, a
/// builder without an insertion point, and an unknown location.
class SVTest : public ::testing::Test {
protected:
  SVTest() : builder(&context) {
    context
        .loadDialect<sv::SVDialect, hw::HWDialect, mlir::func::FuncDialect>();
  }

  /// Parses `text` into a module that must verify.
  mlir::OwningOpRef<mlir::ModuleOp> parse(llvm::StringRef text) {
    return parseVerified(context, text);
  }

  mlir::MLIRContext context;
  mlir::OpBuilder builder;
  mlir::Location loc = mlir::UnknownLoc::get(&context);
};

} // namespace vorel::test

#endif // VOREL_UNITTESTS_TESTUTILS_H
