//===- HWInstanceOps.td -----------------------------------------------*- tablegen -*-===//

#ifndef VOREL_HW_HWINSTANCEOPS_TD
#define VOREL_HW_HWINSTANCEOPS_TD

include "hw/HWDialect.td"

#endif // VOREL_HW_HWINSTANCEOPS_TD
