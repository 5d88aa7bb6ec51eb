//===- SVConstraints.td - Checks shared by sv operations ---*- tablegen -*-===//
//
// The operand, result and attribute constraints that the operations of more
// than one subsystem use. Their descriptions are the text of the generated
// verifier messages, so they must not change.
//
// Upstream constraints whose descriptions are the ones the messages need,
// used as they are:
//   StrAttr            "string attribute"
//   FlatSymbolRefAttr  "flat symbol reference attribute"
//   StrArrayAttr       "string array attribute"
//   I32Attr            "32-bit signless integer attribute"
//   UnitAttr           "unit attribute"
//   I1                 "1-bit signless integer"
//   I32                "32-bit signless integer"
//   SizedRegion<1>     "region with 1 blocks"
// The integer-backed enumerations of SVEnums.td are attribute constraints
// themselves: `EventControl:$event` checks "edge control trigger",
// `ResetType` "reset type", `DeferAssert` "assertion deferring mode",
// `CaseStmtType` "case type", `MemBaseTypeAttr` "the numeric base of a
// memory file". `Variadic<AnyNonTokenType>` checks "variadic of any
// non-token type".
//
//===----------------------------------------------------------------------===//

#ifndef VOREL_SV_SVCONSTRAINTS_TD
#define VOREL_SV_SVCONSTRAINTS_TD

include "mlir/IR/OpBase.td"
include "mlir/IR/BuiltinAttributes.td"
include "mlir/IR/CommonAttrConstraints.td"
include "mlir/IR/CommonTypeConstraints.td"

// An inout type, type aliases seen through.
def InOutType : Type<CPred<"::vorel::hw::type_isa<::vorel::hw::InOutType>($_self)">,
                     "InOutType", "::mlir::Type">;

// Integers of any width: signless builtin integers and `!hw.int`.
def HWIntegerType : Type<CPred<"::vorel::hw::isHWIntegerType($_self)">,
                         "a signless integer bitvector", "::mlir::Type">;

// Any type that a hardware value may have.
def HWValueType : Type<CPred<"::vorel::hw::isHWValueType($_self)">,
                       "a known primitive element", "::mlir::Type">;

// Every type but the hardware dialect's token type, which stands for
// control-only values.
def AnyNonTokenType
    : Type<CPred<"!::llvm::isa<::vorel::hw::TokenType>($_self)">,
           "any non-token type", "::mlir::Type">;

// An inner symbol definition of the hardware dialect.
def InnerSymAttr : Attr<CPred<"::llvm::isa<::vorel::hw::InnerSymAttr>($_self)">,
                        "Inner symbol definition"> {
  let storageType = "::vorel::hw::InnerSymAttr";
  let returnType = "::vorel::hw::InnerSymAttr";
  let convertFromStorage = "$_self";
}

#endif // VOREL_SV_SVCONSTRAINTS_TD
