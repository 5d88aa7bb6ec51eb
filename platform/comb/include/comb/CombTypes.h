//===- CombTypes.h ---------------------------------------------------*- C++ -*-===//

#ifndef VOREL_COMB_COMBTYPES_H
#define VOREL_COMB_COMBTYPES_H

#include "comb/CombDialect.h"

#endif // VOREL_COMB_COMBTYPES_H
