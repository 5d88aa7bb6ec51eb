//===- SVInterfaceOps.td ----------------------------------------*- tablegen -*-===//

#ifndef VOREL_SV_SVINTERFACEOPS_TD
#define VOREL_SV_SVINTERFACEOPS_TD

include "sv/SVOpBase.td"

#endif // VOREL_SV_SVINTERFACEOPS_TD
