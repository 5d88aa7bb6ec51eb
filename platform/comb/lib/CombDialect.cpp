//===- CombDialect.cpp - Comb dialect stand-in ----------------------------===//

#include "comb/CombDialect.h"

using namespace mlir;
using namespace vorel::comb;

#include "comb/CombDialect.cpp.inc"

void CombDialect::initialize() {}
