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

    /// The position in `parameters`, a module's "parameters" array, of the
    /// first declaration of each name, built on the first request for that
    /// array. The arrays are uniqued and never change, so an index stays
    /// right for the life of the context. Safe to call from the threads
    /// that verify modules in parallel.
    const ::llvm::DenseMap<::mlir::StringAttr, unsigned> &
    getParameterIndex(::mlir::ArrayAttr parameters);

  private:
    ::llvm::sys::SmartRWMutex<true> parameterIndexMutex;
    ::llvm::DenseMap<::mlir::ArrayAttr,
        std::unique_ptr<::llvm::DenseMap<::mlir::StringAttr, unsigned>>>
        parameterIndices;
  }];
}

#endif // VOREL_HW_HWDIALECT_TD
