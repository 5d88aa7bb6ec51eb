//===- Placement.td - Procedural placement traits ----------*- tablegen -*-===//
//
// Statements that may stand only inside, or only outside, a procedural
// region, and the markers that make an operation's regions procedural.
//
//===----------------------------------------------------------------------===//

#ifndef VOREL_SUPPORT_PLACEMENT_TD
#define VOREL_SUPPORT_PLACEMENT_TD

include "mlir/IR/OpBase.td"

class VorelTrait<string name> : NativeOpTrait<name> {
  let cppNamespace = "::vorel";
}

def ProceduralOp : VorelTrait<"ProceduralOp">;
def NonProceduralOp : VorelTrait<"NonProceduralOp">;
def ProceduralRegion : VorelTrait<"ProceduralRegion">;
def NonProceduralRegion : VorelTrait<"NonProceduralRegion">;

#endif // VOREL_SUPPORT_PLACEMENT_TD
