//===- SVSystemTaskOps.td ----------------------------------------*- tablegen -*-===//

#ifndef VOREL_SV_SVSYSTEMTASKOPS_TD
#define VOREL_SV_SVSYSTEMTASKOPS_TD

include "sv/SVOpBase.td"

#endif // VOREL_SV_SVSYSTEMTASKOPS_TD
