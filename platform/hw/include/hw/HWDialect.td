//===- HWDialect.td - Hardware dialect stand-in ------------*- tablegen -*-===//

#ifndef VOREL_HW_HWDIALECT_TD
#define VOREL_HW_HWDIALECT_TD

include "mlir/IR/OpBase.td"

def HWDialect : Dialect {
  let name = "hw";
  let cppNamespace = "::vorel::hw";
  let summary = "Stand-in for the framework's hardware dialect";
  let extraClassDeclaration = [{
    void registerTypes();
    void registerAttributes();
    void registerOps();
    void registerInstanceOps();
  }];
}

#endif // VOREL_HW_HWDIALECT_TD
