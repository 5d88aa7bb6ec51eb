//===- CombDialect.cpp - Combinational dialect stand-in -------------------===//

#include "comb/CombDialect.h"
#include "comb/CombOps.h"
#include "hw/HWOps.h"

#include "mlir/IR/Matchers.h"

using namespace mlir;
using namespace vorel::comb;

#include "comb/CombDialect.cpp.inc"

void CombDialect::initialize() {
  addOperations<
#define GET_OP_LIST
#include "comb/CombOps.cpp.inc"
      >();
}

// The folding machinery calls this to turn an attribute returned by a fold, such as XorOp's, into
// an operation.
Operation *CombDialect::materializeConstant(OpBuilder &builder,
                                            Attribute value, Type type,
                                            Location loc) {
  auto intValue = llvm::dyn_cast<IntegerAttr>(value);
  // The constant takes its type from the attribute, so a mismatch must be refused; null means
  // nothing was materialized.
  if (!intValue || intValue.getType() != type)
    return nullptr;
  return vorel::hw::ConstantOp::create(builder, loc, intValue);
}

//===----------------------------------------------------------------------===//
// XorOp
//===----------------------------------------------------------------------===//

OpFoldResult XorOp::fold(FoldAdaptor adaptor) {
  // An operand's attribute is null unless the operand is a known constant.
  auto lhs = llvm::dyn_cast_or_null<IntegerAttr>(adaptor.getLhs());
  auto rhs = llvm::dyn_cast_or_null<IntegerAttr>(adaptor.getRhs());
  // Both constant: 0b1100 ^ 0b1010 folds to 0b0110.
  if (lhs && rhs)
    return IntegerAttr::get(getType(), lhs.getValue() ^ rhs.getValue());
  // x ^ x is zero.
  if (getLhs() == getRhs())
    return IntegerAttr::get(getType(), 0);
  // An empty result leaves the operation as it is.
  return {};
}

Value vorel::comb::createOrFoldNot(OpBuilder &builder, Location loc,
                                   Value value, bool twoState) {
  // The value must have a builtin integer type, since the cast asserts it.
  auto type = llvm::cast<IntegerType>(value.getType());
  APInt constant;
  // APInt keeps its width under ~, so a 4-bit 0b0101 becomes 0b1010.
  if (matchPattern(value, m_ConstantInt(&constant)))
    return vorel::hw::ConstantOp::create(builder, loc, ~constant);
  // The mask has the value's width, so the xor flips every bit.
  Value allOnes = vorel::hw::ConstantOp::create(
      builder, loc, APInt::getAllOnes(type.getWidth()));
  return XorOp::create(builder, loc, value, allOnes, twoState);
}

#define GET_OP_CLASSES
#include "comb/CombOps.cpp.inc"
