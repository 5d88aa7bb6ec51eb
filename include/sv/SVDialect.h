//===- SVDialect.h - SystemVerilog dialect ----------------------*- C++ -*-===//
//
// The dialect object, and the legalization of the names that SystemVerilog
// text will use.
//
//===----------------------------------------------------------------------===//

#ifndef VOREL_SV_SVDIALECT_H
#define VOREL_SV_SVDIALECT_H

#include "comb/CombDialect.h"
#include "hw/HWDialect.h"
#include "ltl/LTLDialect.h"
#include "mlir/IR/Dialect.h"
#include "llvm/ADT/StringMap.h"
#include "llvm/ADT/StringRef.h"

#include <cstdint>

#include "sv/SVDialect.h.inc"

namespace vorel::sv {

/// Whether `name` may be written unchanged as a SystemVerilog identifier:
/// a simple or escaped identifier that is no reserved word. With
/// `ignoreKeywordCase`, the keywords are matched in any case.
bool isNameValid(llvm::StringRef name, bool ignoreKeywordCase = false);

/// Hands out `name`, or, when it is reserved or already in `usedNames`, the
/// first free `name_<n>`; records the result in `usedNames` and returns the
/// map's copy of it.
llvm::StringRef resolveKeywordConflict(llvm::StringRef name,
                                       llvm::StringMap<uint64_t> &usedNames,
                                       bool ignoreKeywordCase = false);

/// Rewrites `name` into identifier characters, then makes it unique as
/// `resolveKeywordConflict` does.
llvm::StringRef legalizeName(llvm::StringRef name,
                             llvm::StringMap<uint64_t> &usedNames,
                             bool ignoreKeywordCase = false);

} // namespace vorel::sv

#endif // VOREL_SV_SVDIALECT_H
