//===- HWAttributes.h ---------------------------------------------------*- C++ -*-===//

#ifndef VOREL_HW_HWATTRIBUTES_H
#define VOREL_HW_HWATTRIBUTES_H

#include "hw/HWDialect.h"

#endif // VOREL_HW_HWATTRIBUTES_H
