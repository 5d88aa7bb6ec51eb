//===- MyOps.td - The dialect of the README's client ------*- tablegen -*-===//
//
// The smallest dialect the README's build lines can be tried on: one
// operation, whose operand is an sv net.
//
//===----------------------------------------------------------------------===//

#ifndef MY_OPS_TD
#define MY_OPS_TD

include "sv/SVOpBase.td"
include "hw/HWTypes.td"

def MyDialect : Dialect {
  let name = "my";
  let cppNamespace = "::my";
  let dependentDialects = ["::vorel::sv::SVDialect"];
}

def MyTouchOp : Op<MyDialect, "touch"> {
  let summary = "Mark a net";
  let arguments = (ins InOutType:$net);
  let assemblyFormat = "$net attr-dict `:` qualified(type($net))";
}

#endif // MY_OPS_TD
