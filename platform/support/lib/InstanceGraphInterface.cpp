//===- InstanceGraphInterface.cpp - Module interface ----------------------===//

#include "support/InstanceGraphInterface.h"

#include "support/InstanceGraphInterface.cpp.inc"
