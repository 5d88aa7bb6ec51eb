//===- HWSymbolCache.h ---------------------------------------------------*- C++ -*-===//

#ifndef VOREL_HW_HWSYMBOLCACHE_H
#define VOREL_HW_HWSYMBOLCACHE_H

#include "hw/HWDialect.h"

#endif // VOREL_HW_HWSYMBOLCACHE_H
