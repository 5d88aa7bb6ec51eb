//===- HWTypes.h - Types of the hardware dialect ----------------*- C++ -*-===//

#ifndef VOREL_HW_HWTYPES_H
#define VOREL_HW_HWTYPES_H

#include "hw/HWDialect.h"

#include "mlir/IR/BuiltinAttributes.h"
#include "mlir/IR/BuiltinTypes.h"
#include "mlir/IR/Types.h"

namespace vorel {
namespace hw {

/// One port of a module type.
struct ModulePort {
  enum Direction { Input = 0, Output = 1, InOut = 2 };
  mlir::StringAttr name;
  mlir::Type type;
  Direction dir = Input;

  bool operator==(const ModulePort &other) const {
    return name == other.name && type == other.type && dir == other.dir;
  }
};

inline llvm::hash_code hash_value(const ModulePort &port) {
  return llvm::hash_combine(port.name, port.type, port.dir);
}

/// The text of a port direction: "in", "out" or "inout".
llvm::StringRef stringifyPortDirection(ModulePort::Direction dir);

/// Reads the keyword of a port direction into `dir`, reporting any other
/// keyword at its start.
mlir::ParseResult parsePortDirection(mlir::AsmParser &parser,
                                     ModulePort::Direction &dir);

namespace detail {
struct EnumTypeStorage;
struct ModuleTypeStorage;
struct StructTypeStorage;
} // namespace detail

} // namespace hw
} // namespace vorel

#define GET_TYPEDEF_CLASSES
#include "hw/HWTypes.h.inc"

namespace vorel {
namespace hw {

inline llvm::hash_code hash_value(const StructType::FieldInfo &field) {
  return llvm::hash_combine(field.name, field.type);
}

/// A port as the module-like interfaces exchange it: a module-type port with
/// its argument number, attribute dictionary and location.
struct PortInfo : public ModulePort {
  size_t argNum = ~size_t(0);
  mlir::DictionaryAttr attrs;
  mlir::LocationAttr loc;

  llvm::StringRef getName() const { return name.getValue(); }
  bool isInput() const { return dir == Input; }
  bool isOutput() const { return dir == Output; }
  bool isInOut() const { return dir == InOut; }
};

//===----------------------------------------------------------------------===//
// Type functions
//===----------------------------------------------------------------------===//

/// The type with every alias resolved, also inside aggregates.
mlir::Type getCanonicalType(mlir::Type type);

/// Signless builtin integers of any width and `!hw.int`.
bool isHWIntegerType(mlir::Type type);

/// An enumeration, or an alias of one.
bool isHWEnumType(mlir::Type type);

/// Integers, enumerations, and aggregates and aliases built only of them.
bool isHWValueType(mlir::Type type);

/// An inout type, or an aggregate or alias holding one.
bool hasHWInOutType(mlir::Type type);

/// The number of bits of a value of `type`, -1 when it has no known width.
int64_t getBitWidth(mlir::Type type);

/// True for a `BaseTy`, or a chain of aliases ending in one.
template <typename BaseTy>
bool type_isa(mlir::Type type) {
  while (auto alias = llvm::dyn_cast_or_null<TypeAliasType>(type)) {
    if (llvm::isa<BaseTy>(alias))
      return true;
    type = alias.getInnerType();
  }
  return llvm::isa_and_present<BaseTy>(type);
}

/// The `BaseTy` behind `type` and any chain of aliases; `type` must be one.
template <typename BaseTy>
BaseTy type_cast(mlir::Type type) {
  assert(type_isa<BaseTy>(type) && "type is not a BaseTy nor an alias of one");
  while (!llvm::isa<BaseTy>(type))
    type = llvm::cast<TypeAliasType>(type).getInnerType();
  return llvm::cast<BaseTy>(type);
}

/// The `BaseTy` behind `type` and any chain of aliases, or null.
template <typename BaseTy>
BaseTy type_dyn_cast(mlir::Type type) {
  if (!type_isa<BaseTy>(type))
    return BaseTy();
  return type_cast<BaseTy>(type);
}

/// A type that is a `BaseTy` or an alias chain ending in one: the declared
/// type of results that may be given either.
template <typename BaseTy>
class TypeAliasOr : public mlir::Type {
public:
  using mlir::Type::Type;
  static bool classof(mlir::Type other) { return type_isa<BaseTy>(other); }
  /// The `BaseTy` behind the aliases.
  BaseTy getCanonicalType() const { return type_cast<BaseTy>(*this); }
};

/// A type that is one of `Types`.
template <typename... Types>
class TypeVariant : public mlir::Type {
public:
  using mlir::Type::Type;
  static bool classof(mlir::Type other) { return llvm::isa<Types...>(other); }
};

} // namespace hw
} // namespace vorel

#endif // VOREL_HW_HWTYPES_H
