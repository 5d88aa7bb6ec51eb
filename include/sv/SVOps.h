//===- SVOps.h - sv operations ----------------------------------*- C++ -*-===//
//
// The operation classes of every subsystem, and the free functions that
// classify them.
//
//===----------------------------------------------------------------------===//

#ifndef VOREL_SV_SVOPS_H
#define VOREL_SV_SVOPS_H

#include "sv/SVAttributes.h"
#include "sv/SVDialect.h"
#include "sv/SVTypes.h"

#include "mlir/Bytecode/BytecodeOpInterface.h"
#include "mlir/IR/Builders.h"
#include "mlir/IR/BuiltinOps.h"
#include "mlir/IR/ImplicitLocOpBuilder.h"
#include "mlir/IR/OpDefinition.h"
#include "mlir/IR/OpImplementation.h"
#include "mlir/IR/PatternMatch.h"
#include "mlir/IR/RegionKindInterface.h"
#include "mlir/IR/SymbolTable.h"
#include "mlir/Interfaces/CallInterfaces.h"
#include "mlir/Interfaces/ControlFlowInterfaces.h"
#include "mlir/Interfaces/FunctionInterfaces.h"
#include "mlir/Interfaces/InferTypeOpInterface.h"
#include "mlir/Interfaces/SideEffectInterfaces.h"
#include "emit/EmitOps.h"
#include "hw/HWAttributes.h"
#include "hw/HWInstanceOps.h"
#include "hw/HWOps.h"
#include "hw/HWSymbolCache.h"
#include "hw/HWTypes.h"
#include "hw/InnerSymbolTable.h"
#include "ltl/LTLTypes.h"
#include "support/ImplicitNames.h"
#include "support/Placement.h"
#include "support/SymbolNames.h"

namespace vorel::sv {
/// Marks an operation that lies outside the SystemVerilog standard; clients
/// query it with `op->hasTrait<VendorExtension>()`.
template <typename ConcreteType>
class VendorExtension
    : public mlir::OpTrait::TraitBase<ConcreteType, VendorExtension> {};
} // namespace vorel::sv

#define GET_OP_CLASSES
#include "sv/SVExpressionOps.h.inc"
#define GET_OP_CLASSES
#include "sv/SVStorageOps.h.inc"
#define GET_OP_CLASSES
#include "sv/SVMacroOps.h.inc"
#define GET_OP_CLASSES
#include "sv/SVProceduralOps.h.inc"
#define GET_OP_CLASSES
#include "sv/SVSystemTaskOps.h.inc"
#define GET_OP_CLASSES
#include "sv/SVVerificationOps.h.inc"
#define GET_OP_CLASSES
#include "sv/SVInterfaceOps.h.inc"
#define GET_OP_CLASSES
#include "sv/SVFunctionOps.h.inc"

namespace vorel::sv {

/// True for the operations that are SystemVerilog expressions.
bool isExpression(mlir::Operation *op);

/// True when `value` is known to carry only the states 0 and 1.
bool is2StateExpression(mlir::Value value);

/// The macro check shared by the operations that name an `sv.macro.decl`.
mlir::LogicalResult
verifyMacroIdentSymbolUses(mlir::Operation *op, mlir::FlatSymbolRefAttr macro,
                           mlir::SymbolTableCollection &symbolTable);

/// The custom directive `MessageEnd`, placed right before the attribute
/// dictionary of an operation whose textual form ends in an optional message
/// string. Parsing reads nothing. Printing writes an empty dictionary when
/// neither a message nor attributes follow the mnemonic and the next
/// operation prints in generic form: its quoted name would otherwise be read
/// back as this operation's message.
mlir::ParseResult parseMessageEnd(mlir::OpAsmParser &parser,
                                  mlir::StringAttr message);
void printMessageEnd(mlir::OpAsmPrinter &printer, mlir::Operation *op,
                     mlir::StringAttr message);

/// Whether `op` may carry SystemVerilog attributes that a rewrite would
/// lose: a non-empty "sv.attributes" list, or a malformed value that cannot
/// be read. Unlike `hasSVAttributes` this reports nothing, as a pattern that
/// merely declines must not emit diagnostics.
bool mayHaveSVAttributes(mlir::Operation *op);

} // namespace vorel::sv

#include "sv/SVProcedural.h"

#endif // VOREL_SV_SVOPS_H
