//===- ProbeOps.td - A downstream dialect on the sv definitions -*- tablegen -*-===//
//
// A dialect of a client project, written as a downstream MLIR project writes
// one: its operations take their types, constraints, enums and attributes
// from the installed sv and hw TableGen files.
//
//===----------------------------------------------------------------------===//

#ifndef PROBE_OPS_TD
#define PROBE_OPS_TD

include "sv/SVOpBase.td"
include "hw/HWTypes.td"

def ProbeDialect : Dialect {
  let name = "probe";
  let cppNamespace = "::probe";
  let summary = "Signal probes of a downstream project";
  let dependentDialects = ["::vorel::sv::SVDialect"];
}

def WatchOp : Op<ProbeDialect, "watch"> {
  let summary = "Watch a net at an edge, maybe only under a macro";
  let arguments = (ins InOutType:$target, EventControl:$event,
                       OptionalAttr<MacroIdentAttr>:$guard);
  let assemblyFormat = [{
    $event $target (`if` $guard^)? attr-dict `:` qualified(type($target))
  }];
}

#endif // PROBE_OPS_TD
