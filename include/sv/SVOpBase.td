//===- SVOpBase.td - Base of every sv operation ------------*- tablegen -*-===//

#ifndef VOREL_SV_SVOPBASE_TD
#define VOREL_SV_SVOPBASE_TD

include "sv/SVDialect.td"
include "sv/SVEnums.td"
include "sv/SVAttributes.td"
include "sv/SVTypes.td"
include "sv/SVConstraints.td"
include "support/Placement.td"
include "support/SymbolNames.td"

class SVOp<string mnemonic, list<Trait> traits = []>
    : Op<SVDialect, mnemonic, !listconcat(traits, [NonEmptySymbolNames])>;

#endif // VOREL_SV_SVOPBASE_TD
