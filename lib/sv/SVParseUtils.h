//===- SVParseUtils.h - Pieces shared by hand-written parsers ---*- C++ -*-===//
//
// Internal to the library: helpers of the hand-written `parse` methods of
// the sv operations.
//
//===----------------------------------------------------------------------===//

#ifndef VOREL_LIB_SV_SVPARSEUTILS_H
#define VOREL_LIB_SV_SVPARSEUTILS_H

#include "mlir/IR/OpImplementation.h"
#include "mlir/IR/OperationSupport.h"

namespace vorel::sv {

/// Parses an optional attribute dictionary into `result.attributes` and
/// checks the inherent attributes it sets against their constraints. A
/// failure is reported at the start of the dictionary, prefixed with
/// "'<op name>' op " as the verifier would word it, because the properties
/// built from the dictionary no longer go through those checks.
mlir::ParseResult parseCheckedOptionalAttrDict(mlir::OpAsmParser &parser,
                                               mlir::OperationState &result);

/// Checks the inherent attributes of a dictionary that was read at
/// `dictLoc` against their constraints, reporting a failure there as
/// `parseCheckedOptionalAttrDict` does.
mlir::ParseResult checkParsedInherentAttrs(mlir::OpAsmParser &parser,
                                           mlir::OperationState &result,
                                           llvm::SMLoc dictLoc,
                                           mlir::NamedAttrList &attrs);

/// Opens a parse error at `loc` worded as the operation's verifier would:
/// "'<op name>' op ".
mlir::InFlightDiagnostic emitOpParseError(mlir::OpAsmParser &parser,
                                          mlir::OperationState &result,
                                          llvm::SMLoc loc);

/// The custom directive `PartSelectWidth` of the indexed part selects. The
/// width is read as a non-negative number and written unsigned, as the
/// operations use it: the signless 32-bit attribute would print widths from
/// 2^31 on as negative numbers.
mlir::ParseResult parsePartSelectWidth(mlir::OpAsmParser &parser,
                                       mlir::IntegerAttr &width);
void printPartSelectWidth(mlir::OpAsmPrinter &printer, mlir::Operation *op,
                          mlir::IntegerAttr width);

} // namespace vorel::sv

#endif // VOREL_LIB_SV_SVPARSEUTILS_H
