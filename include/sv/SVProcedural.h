//===- SVProcedural.h - Case patterns and nested ifdef chains ---*- C++ -*-===//
//
// The decoded view of the labels of `sv.case`, and the builder of else-if
// chains of macro conditionals.
//
//===----------------------------------------------------------------------===//

#ifndef VOREL_SV_SVPROCEDURAL_H
#define VOREL_SV_SVPROCEDURAL_H

#include "hw/HWAttributes.h"
#include "mlir/IR/Attributes.h"
#include "mlir/IR/Block.h"
#include "mlir/IR/BuiltinAttributes.h"
#include "llvm/ADT/APInt.h"
#include "llvm/ADT/ArrayRef.h"
#include "llvm/ADT/STLFunctionalExtras.h"

#include <functional>
#include <memory>

namespace vorel::sv {

//===----------------------------------------------------------------------===//
// Case patterns
//===----------------------------------------------------------------------===//

/// One bit of a case pattern, as it is stored in two attribute bits.
enum class CasePatternBit : uint32_t { Zero = 0, One = 1, AnyX = 2, AnyZ = 3 };

/// The letter of `bit` in the textual syntax: '0', '1', 'x' or 'z'.
char getLetter(CasePatternBit bit);

/// The decoded label of one case of `sv.case`; owns nothing but refers to the
/// uniqued attribute that the operation stores for the label.
class CasePattern {
public:
  /// Which label this is; the numbers are fixed.
  enum CasePatternKind : uint32_t { CPK_Bit, CPK_Enum, CPK_Expr, CPK_Default };

  CasePattern(CasePatternKind kind, mlir::Attribute attr)
      : kind(kind), patternAttr(attr) {}
  virtual ~CasePattern() = default;

  CasePatternKind getKind() const { return kind; }

  /// Whether the label contains an "x" bit.
  virtual bool hasX() const { return false; }
  /// Whether the label contains a "z" bit.
  virtual bool hasZ() const { return false; }
  /// The attribute that the operation stores for this label.
  virtual mlir::Attribute attr() const = 0;

protected:
  const CasePatternKind kind;
  const mlir::Attribute patternAttr;
};

/// A label made of bits "0", "1", "x" and "z", stored as an integer attribute
/// of twice the pattern's width: pattern bit i occupies attribute bits 2i
/// (low) and 2i+1 (high). A pattern has at most `IntegerType::kMaxWidth / 2`
/// bits, since MLIR reads no wider integer type back; `sv.case` rejects a
/// wider label, as it rejects one narrower than its condition.
class CaseBitPattern : public CasePattern {
public:
  /// A pattern of `bits`, element 0 being the least significant bit.
  CaseBitPattern(llvm::ArrayRef<CasePatternBit> bits, mlir::MLIRContext *ctx);
  /// The pattern that matches exactly `value`.
  CaseBitPattern(const llvm::APInt &value, mlir::MLIRContext *ctx);
  /// A pattern around an attribute that is already in the encoded form.
  explicit CaseBitPattern(mlir::IntegerAttr attr)
      : CasePattern(CPK_Bit, attr) {}

  /// The number of pattern bits.
  size_t getWidth() const;
  /// Pattern bit `index`, which must be below `getWidth()`.
  CasePatternBit getBit(size_t index) const;

  bool hasX() const override;
  bool hasZ() const override;
  mlir::Attribute attr() const override { return patternAttr; }

  static bool classof(const CasePattern *p) { return p->getKind() == CPK_Bit; }

private:
  bool hasBit(CasePatternBit bit) const;
};

/// A label that names one field of the condition's enumeration type.
class CaseEnumPattern : public CasePattern {
public:
  explicit CaseEnumPattern(hw::EnumFieldAttr attr)
      : CasePattern(CPK_Enum, attr) {}

  /// The name of the field.
  llvm::StringRef getFieldValue() const;
  mlir::Attribute attr() const override { return patternAttr; }

  static bool classof(const CasePattern *p) { return p->getKind() == CPK_Enum; }
};

/// A label compared with a value: the case value of the operation that
/// belongs to this label.
class CaseExprPattern : public CasePattern {
public:
  explicit CaseExprPattern(mlir::MLIRContext *ctx);

  mlir::Attribute attr() const override { return patternAttr; }

  static bool classof(const CasePattern *p) { return p->getKind() == CPK_Expr; }
};

/// The default label.
class CaseDefaultPattern : public CasePattern {
public:
  explicit CaseDefaultPattern(mlir::MLIRContext *ctx)
      : CasePattern(CPK_Default, mlir::UnitAttr::get(ctx)) {}

  mlir::Attribute attr() const override { return patternAttr; }

  static bool classof(const CasePattern *p) {
    return p->getKind() == CPK_Default;
  }
};

/// One case of `sv.case` as `CaseOp::getCases` reads it.
struct CaseInfo {
  std::unique_ptr<CasePattern> pattern;
  mlir::Block *block;
};

//===----------------------------------------------------------------------===//
// Nested ifdef chains
//===----------------------------------------------------------------------===//

/// Builds `ifdef macros[0] ... else ifdef macros[1] ... else default` through
/// `ifdefCtor`, which builds one conditional from a macro name and the two
/// functions that fill its branches (the builders of `sv.ifdef` and
/// `sv.ifdef.procedural` fit). `thenCtor` fills the branch of the macro with
/// the given index and `defaultCtor` the innermost else-branch; both may be
/// empty. The functions handed to `ifdefCtor` are valid only during the call.
void createNestedIfDefs(
    llvm::ArrayRef<mlir::StringAttr> macroSymbols,
    llvm::function_ref<void(mlir::StringAttr, std::function<void()>,
                            std::function<void()>)>
        ifdefCtor,
    llvm::function_ref<void(unsigned long)> thenCtor,
    llvm::function_ref<void()> defaultCtor);

} // namespace vorel::sv

#endif // VOREL_SV_SVPROCEDURAL_H
