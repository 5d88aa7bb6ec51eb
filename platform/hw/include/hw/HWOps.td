//===- HWOps.td -----------------------------------------------*- tablegen -*-===//

#ifndef VOREL_HW_HWOPS_TD
#define VOREL_HW_HWOPS_TD

include "hw/HWDialect.td"

#endif // VOREL_HW_HWOPS_TD
