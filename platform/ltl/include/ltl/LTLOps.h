//===- LTLOps.h ---------------------------------------------------*- C++ -*-===//

#ifndef VOREL_LTL_LTLOPS_H
#define VOREL_LTL_LTLOPS_H

#include "ltl/LTLDialect.h"

#endif // VOREL_LTL_LTLOPS_H
