//===- ParameterList.h - Parameter lists of modules -------------*- C++ -*-===//
//
// The `<N: i32 = 4, W: i8>` after a module's name: an array of
// ParamDeclAttr. It lives in the hw library because its elements are hw
// attributes.
//
//===----------------------------------------------------------------------===//

#ifndef VOREL_HW_PARAMETERLIST_H
#define VOREL_HW_PARAMETERLIST_H

#include "mlir/IR/BuiltinAttributes.h"
#include "mlir/IR/OpImplementation.h"

namespace vorel {

/// Reads an optional parameter list; `parameters` is an empty array when
/// none is written.
mlir::ParseResult parseOptionalParameterList(mlir::OpAsmParser &parser,
                                             mlir::ArrayAttr &parameters);

/// Writes the list that parseOptionalParameterList reads; nothing for an
/// empty or null array.
void printOptionalParameterList(mlir::OpAsmPrinter &printer,
                                mlir::Operation *op,
                                mlir::ArrayAttr parameters);

} // namespace vorel

#endif // VOREL_HW_PARAMETERLIST_H
