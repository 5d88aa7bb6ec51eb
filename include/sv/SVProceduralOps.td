//===- SVProceduralOps.td ----------------------------------------*- tablegen -*-===//

#ifndef VOREL_SV_SVPROCEDURALOPS_TD
#define VOREL_SV_SVPROCEDURALOPS_TD

include "sv/SVOpBase.td"

#endif // VOREL_SV_SVPROCEDURALOPS_TD
