//===- HWInterfaces.td -----------------------------------------------*- tablegen -*-===//

#ifndef VOREL_HW_HWINTERFACES_TD
#define VOREL_HW_HWINTERFACES_TD

include "hw/HWDialect.td"

#endif // VOREL_HW_HWINTERFACES_TD
