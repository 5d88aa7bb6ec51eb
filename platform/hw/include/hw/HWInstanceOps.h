//===- HWInstanceOps.h ---------------------------------------------------*- C++ -*-===//

#ifndef VOREL_HW_HWINSTANCEOPS_H
#define VOREL_HW_HWINSTANCEOPS_H

#include "hw/HWDialect.h"

#endif // VOREL_HW_HWINSTANCEOPS_H
