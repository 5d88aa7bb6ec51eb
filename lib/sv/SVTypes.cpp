//===- SVTypes.cpp - sv types ---------------------------------------------===//

#include "sv/SVTypes.h"

using namespace mlir;
using namespace vorel::sv;

void SVDialect::registerTypes() {}
