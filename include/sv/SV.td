//===- SV.td - The whole sv dialect ------------------------*- tablegen -*-===//
//
// Every definition of the dialect in one file: the reference documentation
// is generated from it.
//
//===----------------------------------------------------------------------===//

#ifndef VOREL_SV_SV_TD
#define VOREL_SV_SV_TD

include "sv/SVOpBase.td"
include "sv/SVExpressionOps.td"
include "sv/SVStorageOps.td"
include "sv/SVMacroOps.td"
include "sv/SVProceduralOps.td"
include "sv/SVSystemTaskOps.td"
include "sv/SVVerificationOps.td"
include "sv/SVInterfaceOps.td"
include "sv/SVFunctionOps.td"

#endif // VOREL_SV_SV_TD
