//===- EmitDialect.cpp - Emit dialect stand-in ----------------------------===//

#include "emit/EmitDialect.h"

using namespace mlir;
using namespace vorel::emit;

#include "emit/EmitDialect.cpp.inc"

void EmitDialect::initialize() {}
