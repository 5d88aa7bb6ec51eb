//===- SymbolNames.td - Symbols that can be read back ------*- tablegen -*-===//
//
// The trait and the assembly directives that refuse empty symbol names,
// which MLIR prints but cannot read back.
//
//===----------------------------------------------------------------------===//

#ifndef VOREL_SUPPORT_SYMBOLNAMES_TD
#define VOREL_SUPPORT_SYMBOLNAMES_TD

include "support/Placement.td"

// Every operation of our dialects carries it, through their base classes.
def NonEmptySymbolNames : VorelTrait<"NonEmptySymbolNames">;

#endif // VOREL_SUPPORT_SYMBOLNAMES_TD
