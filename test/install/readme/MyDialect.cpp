//===- MyDialect.cpp - The dialect of the README's client -----------------===//

#include "MyDialect.h"

#include "mlir/IR/Builders.h"
#include "mlir/IR/DialectImplementation.h"
#include "mlir/IR/OpImplementation.h"

#include "MyDialect.cpp.inc"

#define GET_OP_CLASSES
#include "MyOps.cpp.inc"

// Adds the operation classes that the generated MyOps.cpp.inc lists, so that a context loading
// this dialect knows its operations.
void my::MyDialect::initialize() {
  addOperations<
#define GET_OP_LIST
#include "MyOps.cpp.inc"
      >();
}
