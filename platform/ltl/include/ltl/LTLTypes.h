//===- LTLTypes.h ---------------------------------------------------*- C++ -*-===//

#ifndef VOREL_LTL_LTLTYPES_H
#define VOREL_LTL_LTLTYPES_H

#include "ltl/LTLDialect.h"

#endif // VOREL_LTL_LTLTYPES_H
