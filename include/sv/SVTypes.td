//===- SVTypes.td -----------------------------------------------*- tablegen -*-===//

#ifndef VOREL_SV_SVTYPES_TD
#define VOREL_SV_SVTYPES_TD

include "sv/SVDialect.td"

#endif // VOREL_SV_SVTYPES_TD
