//===- SVMacroOps.td ----------------------------------------*- tablegen -*-===//

#ifndef VOREL_SV_SVMACROOPS_TD
#define VOREL_SV_SVMACROOPS_TD

include "sv/SVOpBase.td"

#endif // VOREL_SV_SVMACROOPS_TD
