//===- HWOps.h ---------------------------------------------------*- C++ -*-===//

#ifndef VOREL_HW_HWOPS_H
#define VOREL_HW_HWOPS_H

#include "hw/HWDialect.h"

#endif // VOREL_HW_HWOPS_H
