//===- SVStorageOps.td ----------------------------------------*- tablegen -*-===//

#ifndef VOREL_SV_SVSTORAGEOPS_TD
#define VOREL_SV_SVSTORAGEOPS_TD

include "sv/SVOpBase.td"

#endif // VOREL_SV_SVSTORAGEOPS_TD
