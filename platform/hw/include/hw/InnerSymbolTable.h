//===- InnerSymbolTable.h ---------------------------------------------------*- C++ -*-===//

#ifndef VOREL_HW_INNERSYMBOLTABLE_H
#define VOREL_HW_INNERSYMBOLTABLE_H

#include "hw/HWDialect.h"

#endif // VOREL_HW_INNERSYMBOLTABLE_H
