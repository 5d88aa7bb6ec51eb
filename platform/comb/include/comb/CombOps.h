//===- CombOps.h ---------------------------------------------------*- C++ -*-===//

#ifndef VOREL_COMB_COMBOPS_H
#define VOREL_COMB_COMBOPS_H

#include "comb/CombDialect.h"

#endif // VOREL_COMB_COMBOPS_H
