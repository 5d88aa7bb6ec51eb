//===- ImplicitNames.h - Names carried by SSA result names ------*- C++ -*-===//

#ifndef VOREL_SUPPORT_IMPLICITNAMES_H
#define VOREL_SUPPORT_IMPLICITNAMES_H

#include "mlir/IR/OpImplementation.h"

namespace vorel {

/// Reads a declaration's name: ` name "text"` when written, otherwise the
/// name of the result being defined.
mlir::ParseResult parseImplicitSSAName(mlir::OpAsmParser &parser,
                                       mlir::StringAttr &name);

/// Writes ` name "text"` unless the printed result name already says it.
void printImplicitSSAName(mlir::OpAsmPrinter &printer, mlir::Operation *op,
                          mlir::StringAttr name);

} // namespace vorel

#endif // VOREL_SUPPORT_IMPLICITNAMES_H
