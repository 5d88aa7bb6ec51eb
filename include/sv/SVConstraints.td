//===- SVConstraints.td - Checks shared by sv operations ---*- tablegen -*-===//
//
// The operand, result and attribute constraints that the operations of more
// than one subsystem use. Their descriptions are the text of the generated
// verifier messages, so they must not change.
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

// Every type but the token type, which stands for control-only values.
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
