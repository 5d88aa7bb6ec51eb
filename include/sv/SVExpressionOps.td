//===- SVExpressionOps.td ----------------------------------------*- tablegen -*-===//

#ifndef VOREL_SV_SVEXPRESSIONOPS_TD
#define VOREL_SV_SVEXPRESSIONOPS_TD

include "sv/SVOpBase.td"

#endif // VOREL_SV_SVEXPRESSIONOPS_TD
