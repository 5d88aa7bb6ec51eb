//===- HWDialect.td - Hardware dialect stand-in ------------*- tablegen -*-===//

#ifndef VOREL_HW_HWDIALECT_TD
#define VOREL_HW_HWDIALECT_TD

include "mlir/IR/OpBase.td"

def HWDialect : Dialect {
  let name = "hw";
  let cppNamespace = "::vorel::hw";
  let summary = "Stand-in for the framework's hardware dialect";
  let useDefaultTypePrinterParser = 1;
  let hasConstantMaterializer = 1;
  let extraClassDeclaration = [{
    /// The generated attribute parser and printer, except that the inner
    /// symbol, whose body starts with no delimiter, is written
    /// `#hw<innerSym @x>`.
    ::mlir::Attribute parseAttribute(::mlir::DialectAsmParser &parser,
                                     ::mlir::Type type) const override;
    void printAttribute(::mlir::Attribute attr,
                        ::mlir::DialectAsmPrinter &printer) const override;

    void registerTypes();
    void registerAttributes();
    void registerOps();
    void registerInstanceOps();
  }];
}

#endif // VOREL_HW_HWDIALECT_TD
