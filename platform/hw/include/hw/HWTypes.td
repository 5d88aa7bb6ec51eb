//===- HWTypes.td -----------------------------------------------*- tablegen -*-===//

#ifndef VOREL_HW_HWTYPES_TD
#define VOREL_HW_HWTYPES_TD

include "hw/HWDialect.td"

#endif // VOREL_HW_HWTYPES_TD
