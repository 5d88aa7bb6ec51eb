//===- SVAttributes.cpp - sv attributes and enumerations ------------------===//

#include "sv/SVAttributes.h"

using namespace mlir;
using namespace vorel::sv;

void SVDialect::registerAttributes() {}
