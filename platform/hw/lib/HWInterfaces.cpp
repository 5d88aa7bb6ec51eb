//===- HWInterfaces.cpp - Interfaces of the hardware dialect --------------===//

#include "hw/HWInterfaces.h"
#include "hw/InnerSymbolTable.h"

#include "llvm/ADT/TypeSwitch.h"
#include "llvm/Support/MathExtras.h"

using namespace mlir;
using namespace vorel::hw;

#include "hw/HWOpInterfaces.cpp.inc"

/// `count` copies of a value of `elementType`, each a field of its own.
static uint64_t getMaxFieldIDOfCopies(Type elementType, uint64_t count) {
  // The extra 1 is the ID of the copy itself, on top of those inside it. Four i8 elements give (0
  // + 1) * 4 = 4, and two such arrays give (4 + 1) * 2 = 10. Saturation keeps a huge type from
  // wrapping round to a small limit.
  uint64_t perElement = llvm::SaturatingAdd(getMaxFieldID(elementType), uint64_t(1));
  return llvm::SaturatingMultiply(perElement, count);
}

uint64_t vorel::hw::getMaxFieldID(Type type) {
  return llvm::TypeSwitch<Type, uint64_t>(type)
      .Case([](TypeAliasType alias) {
        return getMaxFieldID(alias.getInnerType());
      })
      .Case([](InOutType inout) {
        return getMaxFieldID(inout.getElementType());
      })
      .Case<ArrayType, UnpackedArrayType>([](auto array) {
        return getMaxFieldIDOfCopies(array.getElementType(),
                                     array.getNumElements());
      })
      .Case([](StructType structType) {
        // Fields follow one another: an i8 and an array of four i8 give 1 + 5 = 6.
        uint64_t total = 0;
        for (const StructType::FieldInfo &field : structType.getElements())
          total = llvm::SaturatingAdd(total,
                                      getMaxFieldIDOfCopies(field.type, 1));
        return total;
      })
      .Default([](Type) { return 0; });
}

LogicalResult vorel::hw::verifyInnerSymOp(Operation *op) {
  auto symOp = llvm::cast<InnerSymbolOpInterface>(op);
  InnerSymAttr sym = symOp.getInnerSymAttr();
  if (!sym) {
    // A null symbol can also mean an attribute of the wrong kind under the same name, which must
    // not pass as having no symbol.
    if (op->hasAttr(InnerSymbolOpInterface::getInnerSymAttrName()))
      return op->emitOpError("'")
             << InnerSymbolOpInterface::getInnerSymAttrName()
             << "' must be an inner symbol attribute";
    return success();
  }

  std::optional<size_t> resultIndex = symOp.getTargetResultIndex();
  if (!resultIndex) {
    // With no target result there are no fields to name, so a second symbol is refused.
    if (sym.size() > 1 || (sym.size() == 1 && sym.getSymName() == nullptr))
      return op->emitOpError("cannot assign symbols to non-zero field id, as "
                             "it only has a single field");
    return success();
  }
  if (*resultIndex >= op->getNumResults())
    return op->emitOpError("inner symbol target result #")
           << *resultIndex << " does not exist";

  uint64_t maxFieldID = getMaxFieldID(op->getResult(*resultIndex).getType());
  // The limit itself is valid: on an array of four i8, IDs 0 to 4 pass and 5 is reported, 0 being
  // the whole result.
  for (InnerSymPropertiesAttr prop : sym.getProps())
    if (prop.getFieldID() > maxFieldID)
      return op->emitOpError("field id:'")
             << prop.getFieldID() << "' is greater than the maximum field id:'"
             << maxFieldID << "'";
  return success();
}

Operation *vorel::hw::getParentInnerSymbolTable(Operation *op) {
  // The search starts above op, so a table operation finds the table around it, not itself.
  for (Operation *parent = op->getParentOp(); parent;
       parent = parent->getParentOp())
    if (parent->hasTrait<OpTrait::InnerSymbolTable>())
      return parent;
  return nullptr;
}
