#include "hw/HWDialect.h"
using namespace vorel::hw;
void HWDialect::registerInstanceOps() {}
