//===- SVEnums.td - sv enumerations ------------------------*- tablegen -*-===//
//
// The eight enumerations of the dialect. Five are stored as plain signless
// 32-bit integer attributes, seen through a generated class that is not
// registered with the dialect; the other three are held by registered
// attributes (SVAttributes.td). The summaries are the descriptions that the
// generated constraint messages print, and the C++ namespaces are part of the
// public interface, so neither may change.
//
//===----------------------------------------------------------------------===//

#ifndef VOREL_SV_SVENUMS_TD
#define VOREL_SV_SVENUMS_TD

include "sv/SVDialect.td"
include "mlir/IR/EnumAttr.td"

//===----------------------------------------------------------------------===//
// Integer-backed enumerations
//===----------------------------------------------------------------------===//

def EventControl : I32EnumAttr<"EventControl", "edge control trigger", [
  I32EnumAttrCase<"AtPosEdge", 0, "posedge">,
  I32EnumAttrCase<"AtNegEdge", 1, "negedge">,
  I32EnumAttrCase<"AtEdge", 2, "edge">
]> {
  let cppNamespace = "::vorel::sv";
}

def DeferAssert : I32EnumAttr<"DeferAssert", "assertion deferring mode", [
  I32EnumAttrCase<"Immediate", 0, "immediate">,
  I32EnumAttrCase<"Observed", 1, "observed">,
  I32EnumAttrCase<"Final", 2, "final">
]> {
  let cppNamespace = "::vorel::sv";
}

def ResetType : I32EnumAttr<"ResetType", "reset type", [
  I32EnumAttrCase<"NoReset", 0, "noreset">,
  I32EnumAttrCase<"SyncReset", 1, "syncreset">,
  I32EnumAttrCase<"AsyncReset", 2, "asyncreset">
]> {
  let cppNamespace = "::vorel::sv";
}

// Global namespace: stored IR and callers name these unqualified.
def CaseStmtType : I32EnumAttr<"CaseStmtType", "case type", [
  I32EnumAttrCase<"CaseStmt", 0, "case">,
  I32EnumAttrCase<"CaseXStmt", 1, "casex">,
  I32EnumAttrCase<"CaseZStmt", 2, "casez">
]>;

def MemBaseTypeAttr
    : I32EnumAttr<"MemBaseTypeAttr", "the numeric base of a memory file", [
  I32EnumAttrCase<"MemBaseBin", 0>,
  I32EnumAttrCase<"MemBaseHex", 1>
]>;

//===----------------------------------------------------------------------===//
// Enumerations held by registered attributes
//===----------------------------------------------------------------------===//

def ValidationQualifierTypeEnum
    : I32EnumAttr<"ValidationQualifierTypeEnum", "validation qualifier type", [
  I32EnumAttrCase<"ValidationQualifierPlain", 0, "plain">,
  I32EnumAttrCase<"ValidationQualifierUnique", 1, "unique">,
  I32EnumAttrCase<"ValidationQualifierUnique0", 2, "unique0">,
  I32EnumAttrCase<"ValidationQualifierPriority", 3, "priority">
]> {
  let cppNamespace = "::vorel::sv";
  let genSpecializedAttr = 0;
}

def IncludeStyle : I32EnumAttr<"IncludeStyle",
    "Double-quoted local include, or angle bracketed system include", [
  I32EnumAttrCase<"Local", 0, "local">,
  I32EnumAttrCase<"System", 1, "system">
]> {
  let genSpecializedAttr = 0;
}

def ModportDirection : I32EnumAttr<"ModportDirection", "modport direction", [
  I32EnumAttrCase<"Input", 0, "input">,
  I32EnumAttrCase<"Output", 1, "output">,
  I32EnumAttrCase<"InOut", 2, "inout">
]> {
  let cppNamespace = "::vorel::sv";
  let genSpecializedAttr = 0;
}

#endif // VOREL_SV_SVENUMS_TD
