//===- ParameterList.h ---------------------------------------------------*- C++ -*-===//

#ifndef VOREL_HW_PARAMETERLIST_H
#define VOREL_HW_PARAMETERLIST_H

#include "hw/HWDialect.h"

#endif // VOREL_HW_PARAMETERLIST_H
