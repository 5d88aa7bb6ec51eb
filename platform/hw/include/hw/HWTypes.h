//===- HWTypes.h ---------------------------------------------------*- C++ -*-===//

#ifndef VOREL_HW_HWTYPES_H
#define VOREL_HW_HWTYPES_H

#include "hw/HWDialect.h"

#endif // VOREL_HW_HWTYPES_H
