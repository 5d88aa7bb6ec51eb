//===- ModuleSignature.h ---------------------------------------------------*- C++ -*-===//

#ifndef VOREL_HW_MODULESIGNATURE_H
#define VOREL_HW_MODULESIGNATURE_H

#include "hw/HWDialect.h"

#endif // VOREL_HW_MODULESIGNATURE_H
