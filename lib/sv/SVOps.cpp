//===- SVOps.cpp - Classification of sv operations ------------------------===//

#include "sv/SVOps.h"

using namespace mlir;
using namespace vorel::sv;
