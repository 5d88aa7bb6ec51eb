//===- SVTypes.cpp - sv types ---------------------------------------------===//

#include "sv/SVTypes.h"

#include "hw/HWTypes.h"
#include "support/SymbolNames.h"
#include "mlir/IR/Builders.h"
#include "mlir/IR/DialectImplementation.h"
#include "llvm/ADT/TypeSwitch.h"

using namespace mlir;
using namespace vorel::sv;

#define GET_TYPEDEF_CLASSES
#include "sv/SVTypes.cpp.inc"

void SVDialect::registerTypes() {
  // MLIR refuses to build a type whose class is not registered with its dialect, so a type newly
  // defined for this dialect must join this list too.
  addTypes<UnpackedOpenArrayType, InterfaceType, ModportType>();
}

LogicalResult
InterfaceType::verify(function_ref<InFlightDiagnostic()> emitError,
                      FlatSymbolRefAttr interface) {
  return verifySymbolReference(emitError, interface);
}

// Takes a `SymbolRefAttr`, which may be nested, where the interface type takes a flat one. Only
// the attribute is at hand here, with no operation to start a symbol lookup from.
LogicalResult ModportType::verify(function_ref<InFlightDiagnostic()> emitError,
                                  SymbolRefAttr modport) {
  return verifySymbolReference(emitError, modport);
}

//===----------------------------------------------------------------------===//
// Element types
//===----------------------------------------------------------------------===//

Type vorel::sv::getInOutElementType(Type type) {
  // Aliases are deliberately not looked through: callers tell an aliased
  // inout from a plain one.
  if (auto inout = dyn_cast_or_null<vorel::hw::InOutType>(type))
    return inout.getElementType();
  // Reached for a null type as well as for one that is not an inout, so callers must test the
  // result.
  return {};
}

// Peels one level only: for an array of arrays the result is the inner array. Packed and unpacked
// arrays are treated alike, and null means no array.
Type vorel::sv::getAnyHWArrayElementType(Type type) {
  if (!type)
    return {};
  if (vorel::hw::type_isa<vorel::hw::ArrayType>(type))
    return vorel::hw::type_cast<vorel::hw::ArrayType>(type).getElementType();
  if (vorel::hw::type_isa<vorel::hw::UnpackedArrayType>(type))
    return vorel::hw::type_cast<vorel::hw::UnpackedArrayType>(type)
        .getElementType();
  return {};
}
