//===- HWAttributes.td -----------------------------------------------*- tablegen -*-===//

#ifndef VOREL_HW_HWATTRIBUTES_TD
#define VOREL_HW_HWATTRIBUTES_TD

include "hw/HWDialect.td"

#endif // VOREL_HW_HWATTRIBUTES_TD
