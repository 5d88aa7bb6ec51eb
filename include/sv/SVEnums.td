//===- SVEnums.td -----------------------------------------------*- tablegen -*-===//

#ifndef VOREL_SV_SVENUMS_TD
#define VOREL_SV_SVENUMS_TD

include "sv/SVDialect.td"

#endif // VOREL_SV_SVENUMS_TD
