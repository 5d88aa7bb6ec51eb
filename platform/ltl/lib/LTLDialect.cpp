//===- LTLDialect.cpp - LTL dialect stand-in ----------------------------===//

#include "ltl/LTLDialect.h"

using namespace mlir;
using namespace vorel::ltl;

#include "ltl/LTLDialect.cpp.inc"

void LTLDialect::initialize() {}
