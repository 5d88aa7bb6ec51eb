//===- SVDialect.td - SystemVerilog dialect ----------------*- tablegen -*-===//

#ifndef VOREL_SV_SVDIALECT_TD
#define VOREL_SV_SVDIALECT_TD

include "mlir/IR/OpBase.td"

def SVDialect : Dialect {
  let name = "sv";
  let cppNamespace = "::vorel::sv";
  let summary = "Types and operations for the SystemVerilog dialect";
  let description = [{
    The `sv` dialect represents SystemVerilog constructs: declarations and
    their inout accesses, assignments, expressions, procedural blocks and
    control flow, system tasks, assertions, interfaces, functions, macros
    and verbatim text.
  }];
  // The types print through the generated dispatch; the attributes have a
  // hand-written printer, which places the blank after some mnemonics.
  let useDefaultTypePrinterParser = 1;

  // The dialects that `sv` operations are built from; loaded in this order,
  // each skipped while the context is in the middle of loading it.
  let dependentDialects = [
    "::vorel::comb::CombDialect",
    "::vorel::hw::HWDialect",
    "::vorel::ltl::LTLDialect"
  ];
  let extraClassDeclaration = [{
    void registerTypes();
    void registerAttributes();

    ::mlir::Attribute parseAttribute(::mlir::DialectAsmParser &parser,
                                     ::mlir::Type type) const override;
    void printAttribute(::mlir::Attribute attr,
                        ::mlir::DialectAsmPrinter &printer) const override;

    // One registration step per subsystem's operation file.
    void registerExpressionOps();
    void registerStorageOps();
    void registerMacroOps();
    void registerProceduralOps();
    void registerSystemTaskOps();
    void registerVerificationOps();
    void registerInterfaceOps();
    void registerFunctionOps();
  }];
}

#endif // VOREL_SV_SVDIALECT_TD
