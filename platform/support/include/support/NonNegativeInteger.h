//===- NonNegativeInteger.h - Reading counts, sizes and widths --*- C++ -*-===//
//
// MLIR's `parseInteger` into an unsigned type reads `-1` as the largest value
// of the type. Counts, sizes, widths and field IDs are read here instead, so
// that a negative number is refused where it is written.
//
//===----------------------------------------------------------------------===//

#ifndef VOREL_SUPPORT_NONNEGATIVEINTEGER_H
#define VOREL_SUPPORT_NONNEGATIVEINTEGER_H

#include "mlir/IR/OpImplementation.h"

#include <type_traits>

namespace vorel {

/// Reads an integer, if one comes next, into the unsigned `value`. A negative
/// number fails with "expected a non-negative <what>" at its sign; `-0` is
/// zero.
template <typename UnsignedT>
mlir::OptionalParseResult
parseOptionalNonNegativeInteger(mlir::AsmParser &parser, UnsignedT &value,
                                llvm::StringRef what) {
  static_assert(std::is_unsigned_v<UnsignedT>,
                "a signed type can hold the negative number itself");
  llvm::SMLoc loc = parser.getCurrentLocation();
  if (failed(parser.parseOptionalMinus()))
    return parser.parseOptionalInteger(value);
  if (parser.parseInteger(value))
    return mlir::failure();
  if (value != 0)
    return parser.emitError(loc, "expected a non-negative ") << what;
  return mlir::success();
}

/// Reads an integer into the unsigned `value` as `parseInteger` does, but
/// refuses a negative number as `parseOptionalNonNegativeInteger` does.
template <typename UnsignedT>
mlir::ParseResult parseNonNegativeInteger(mlir::AsmParser &parser,
                                          UnsignedT &value,
                                          llvm::StringRef what) {
  llvm::SMLoc loc = parser.getCurrentLocation();
  mlir::OptionalParseResult parsed =
      parseOptionalNonNegativeInteger(parser, value, what);
  if (!parsed.has_value())
    return parser.emitError(loc, "expected integer value");
  return *parsed;
}

} // namespace vorel

#endif // VOREL_SUPPORT_NONNEGATIVEINTEGER_H
