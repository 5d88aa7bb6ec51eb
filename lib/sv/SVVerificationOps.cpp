//===- SVVerificationOps.cpp - sv verification statements -----------------===//
//
// The message checks of the assertions, the pairing of clock and event in
// the property forms, and the canonicalizations that drop assertions of
// constant conditions.
//
//===----------------------------------------------------------------------===//

#include "sv/SVOps.h"

using namespace mlir;
using namespace vorel;
using namespace vorel::sv;

//===----------------------------------------------------------------------===//
// Message checks
//===----------------------------------------------------------------------===//

/// The message of `op`, null when it has none.
static StringAttr getMessageAttr(Operation &op) {
  return op.getAttrOfType<StringAttr>("message");
}

/// Substitutions, the operands after the first `numFixed`, fill the
/// message, so they need one with some text.
static bool hasMessageIfSubstitutions(Operation &op, unsigned numFixed) {
  StringAttr message = getMessageAttr(op);
  return (message && !message.getValue().empty()) ||
         op.getNumOperands() <= numFixed;
}

/// Coverage points report nothing: no message, not even an empty one, and
/// no substitutions.
static bool hasNoMessage(Operation &op, unsigned numFixed) {
  return !getMessageAttr(op) && op.getNumOperands() <= numFixed;
}

//===----------------------------------------------------------------------===//
// Immediate and concurrent assertions
//===----------------------------------------------------------------------===//

/// Erases a verification statement whose condition is a constant that makes
/// it vacuous: an assertion or assumption of a true condition, a cover of a
/// false one. Other statements stay.
static LogicalResult eraseIfVacuous(Operation *op, Value condition,
                                    bool isCover, PatternRewriter &rewriter) {
  auto constant = condition.getDefiningOp<hw::ConstantOp>();
  if (!constant)
    return failure();
  bool holds = !constant.getValue().isZero();
  if (holds == isCover)
    return failure();
  rewriter.eraseOp(op);
  return success();
}

/// `sv.assert %true, immediate` -> (nothing); likewise for `sv.assume`, and
/// `sv.cover %false, immediate` -> (nothing).
template <class Op, bool isCover = false>
static LogicalResult canonicalizeImmediateVerifOp(Op op,
                                                  PatternRewriter &rewriter) {
  return eraseIfVacuous(op, op.getExpression(), isCover, rewriter);
}

/// `sv.assert.concurrent posedge %clk, %true` -> (nothing); likewise for
/// the assumption, and for the cover of `%false`. The clock plays no part.
template <class Op, bool isCover = false>
static LogicalResult canonicalizeConcurrentVerifOp(Op op,
                                                   PatternRewriter &rewriter) {
  return eraseIfVacuous(op, op.getProperty(), isCover, rewriter);
}

void AssertOp::getCanonicalizationPatterns(RewritePatternSet &results,
                                           MLIRContext *context) {
  results.add(canonicalizeImmediateVerifOp<AssertOp>);
}

void AssumeOp::getCanonicalizationPatterns(RewritePatternSet &results,
                                           MLIRContext *context) {
  results.add(canonicalizeImmediateVerifOp<AssumeOp>);
}

void CoverOp::getCanonicalizationPatterns(RewritePatternSet &results,
                                          MLIRContext *context) {
  results.add(canonicalizeImmediateVerifOp<CoverOp, /*isCover=*/true>);
}

void AssertConcurrentOp::getCanonicalizationPatterns(RewritePatternSet &results,
                                                     MLIRContext *context) {
  results.add(canonicalizeConcurrentVerifOp<AssertConcurrentOp>);
}

void AssumeConcurrentOp::getCanonicalizationPatterns(RewritePatternSet &results,
                                                     MLIRContext *context) {
  results.add(canonicalizeConcurrentVerifOp<AssumeConcurrentOp>);
}

void CoverConcurrentOp::getCanonicalizationPatterns(RewritePatternSet &results,
                                                    MLIRContext *context) {
  results.add(
      canonicalizeConcurrentVerifOp<CoverConcurrentOp, /*isCover=*/true>);
}

//===----------------------------------------------------------------------===//
// Property assertions
//===----------------------------------------------------------------------===//

namespace {
/// The checks shared by the three property statements.
struct AssertPropertyLikeOp {
  /// A clocking event needs both its edge and its clock.
  static LogicalResult verify(Value clock, bool eventExists, Location loc) {
    if (eventExists == static_cast<bool>(clock))
      return success();
    return emitError(
        loc, "Every clock must be associated to an even and vice-versa!");
  }

  /// The accessors and the printer take the property as operand 0 and the
  /// clock as the operand after it, so the group must hold exactly one
  /// value for them to be right.
  template <class Op> static LogicalResult verify(Op op) {
    unsigned numProperties = op.getODSOperandIndexAndLength(0).second;
    if (numProperties != 1)
      return op.emitOpError("operand group starting at #0 requires 1 "
                            "element, but found ")
             << numProperties;
    return verify(op.getClock(), static_cast<bool>(op.getEventAttr()),
                  op.getLoc());
  }
};
} // namespace

LogicalResult AssertPropertyOp::verify() {
  return AssertPropertyLikeOp::verify(*this);
}

LogicalResult AssumePropertyOp::verify() {
  return AssertPropertyLikeOp::verify(*this);
}

LogicalResult CoverPropertyOp::verify() {
  return AssertPropertyLikeOp::verify(*this);
}

//===----------------------------------------------------------------------===//
// Registration
//===----------------------------------------------------------------------===//

#define GET_OP_CLASSES
#include "sv/SVVerificationOps.cpp.inc"

void SVDialect::registerVerificationOps() {
  addOperations<
#define GET_OP_LIST
#include "sv/SVVerificationOps.cpp.inc"
      >();
}
