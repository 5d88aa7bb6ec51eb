//===- SVTypes.cpp - sv types ---------------------------------------------===//

#include "sv/SVTypes.h"

#include "hw/HWTypes.h"
#include "mlir/IR/Builders.h"
#include "mlir/IR/DialectImplementation.h"
#include "llvm/ADT/TypeSwitch.h"

using namespace mlir;
using namespace vorel::sv;

#define GET_TYPEDEF_CLASSES
#include "sv/SVTypes.cpp.inc"

// Registers the SV types with the dialect, which must happen before one can be created in a
// context. addTypes needs their complete storage classes, hence its place after the generated
// definitions.
void SVDialect::registerTypes() {
  addTypes<UnpackedOpenArrayType, InterfaceType, ModportType>();
}

//===----------------------------------------------------------------------===//
// Element types
//===----------------------------------------------------------------------===//

Type vorel::sv::getInOutElementType(Type type) {
  // Aliases are deliberately not looked through: callers tell an aliased
  // inout from a plain one.
  if (auto inout = dyn_cast_or_null<vorel::hw::InOutType>(type))
    return inout.getElementType();
  return {};
}

// Unlike getInOutElementType, this looks through aliases of the array itself: an alias of an array
// of i8 yields i8. One array level is removed, so an array of arrays yields the inner array.
Type vorel::sv::getAnyHWArrayElementType(Type type) {
  if (!type)
    return {};
  if (vorel::hw::type_isa<vorel::hw::ArrayType>(type))
    return vorel::hw::type_cast<vorel::hw::ArrayType>(type).getElementType();
  if (vorel::hw::type_isa<vorel::hw::UnpackedArrayType>(type))
    return vorel::hw::type_cast<vorel::hw::UnpackedArrayType>(type)
        .getElementType();
  // Null tells the caller that the type is no array.
  return {};
}
