//===- SVFunctionOps.td ----------------------------------------*- tablegen -*-===//

#ifndef VOREL_SV_SVFUNCTIONOPS_TD
#define VOREL_SV_SVFUNCTIONOPS_TD

include "sv/SVOpBase.td"

#endif // VOREL_SV_SVFUNCTIONOPS_TD
