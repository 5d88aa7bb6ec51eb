//===- SVVerificationOps.td ----------------------------------------*- tablegen -*-===//

#ifndef VOREL_SV_SVVERIFICATIONOPS_TD
#define VOREL_SV_SVVERIFICATIONOPS_TD

include "sv/SVOpBase.td"

#endif // VOREL_SV_SVVERIFICATIONOPS_TD
