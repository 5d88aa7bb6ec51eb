//===- SVAttributes.td -----------------------------------------------*- tablegen -*-===//

#ifndef VOREL_SV_SVATTRIBUTES_TD
#define VOREL_SV_SVATTRIBUTES_TD

include "sv/SVDialect.td"

#endif // VOREL_SV_SVATTRIBUTES_TD
