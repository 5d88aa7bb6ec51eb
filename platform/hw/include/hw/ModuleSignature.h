//===- ModuleSignature.h - Port lists of module-like operations -*- C++ -*-===//
//
// The port list `(in %a : i1 {attrs} loc(...), out y : i8, inout %b : i4)`
// shared by every operation whose signature is a ModuleType.
//
//===----------------------------------------------------------------------===//

#ifndef VOREL_HW_MODULESIGNATURE_H
#define VOREL_HW_MODULESIGNATURE_H

#include "hw/HWTypes.h"

#include "mlir/IR/OpImplementation.h"

namespace vorel {
namespace hw {
namespace module_like_impl {

/// One parsed port. For a non-output port, the argument is the block
/// argument (SSA name; type, an `!hw.inout` for inout ports; attributes;
/// location). For an output, the name holds the port name without `%`. The
/// location is always set, to the unknown location when none was written.
struct PortParse : public mlir::OpAsmParser::Argument {
  ModulePort::Direction direction = ModulePort::Input;
  /// Where the written location starts; null when none was written.
  llvm::SMLoc locationPos;
};

/// Reads a port list into `args`, one entry per port in port order, and sets
/// `modType` to the module type.
mlir::ParseResult parseModuleSignature(mlir::OpAsmParser &parser,
                                       llvm::SmallVectorImpl<PortParse> &args,
                                       mlir::TypeAttr &modType);

/// Fails, with a diagnostic at the location, when an input or inout port's
/// location refers to a location alias that the file does not define before
/// it. The parser resolves such references only in the locations of
/// operations and block arguments, so an operation that keeps those ports'
/// locations in an attribute, having no body, calls this: the locations
/// would otherwise be lost. `parseModuleSignature` checks output ports
/// itself, as every operation keeps their locations in an attribute.
mlir::ParseResult
checkInputLocationsKeptInAttribute(mlir::OpAsmParser &parser,
                                   llvm::ArrayRef<PortParse> ports);

/// Writes the port list of `modType`. Input names come from the entry block
/// of `body` when it has one, else from the module type. `portAttrs` and
/// `locAttrs` are by port index and may be shorter than the ports or empty;
/// missing entries print nothing.
void printModuleSignatureNew(mlir::OpAsmPrinter &printer, mlir::Region &body,
                             ModuleType modType,
                             llvm::ArrayRef<mlir::Attribute> portAttrs,
                             llvm::ArrayRef<mlir::Location> locAttrs);

} // namespace module_like_impl
} // namespace hw
} // namespace vorel

#endif // VOREL_HW_MODULESIGNATURE_H
