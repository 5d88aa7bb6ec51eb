//===- InnerRefInterfaces.td - Inner reference users -------*- tablegen -*-===//
//
// Operations that hold inner references, and the trait of operations whose
// body is a namespace of inner symbols.
//
//===----------------------------------------------------------------------===//

#ifndef VOREL_HW_INNERREFINTERFACES_TD
#define VOREL_HW_INNERREFINTERFACES_TD

include "mlir/IR/OpBase.td"
include "mlir/IR/SymbolInterfaces.td"

def InnerRefUserOpInterface : OpInterface<"InnerRefUserOpInterface"> {
  let description = [{
    An operation that refers to inner symbols (`#hw.innerRef<@Mod::@x>`).
    Its references are checked once per verification of the enclosing builtin
    module, after every operation's own checks, through an
    `InnerRefNamespace` whose tables are built once and shared by all users.
  }];
  let cppNamespace = "::vorel::hw";
  let methods = [
    InterfaceMethod<"Checks the inner references held by the operation.",
      "::llvm::LogicalResult", "verifyInnerRefs",
      (ins "::vorel::hw::InnerRefNamespace &":$ns)>,
  ];
  let verify = [{
    return ::vorel::hw::detail::verifyInnerRefsWithoutStarter($_op);
  }];
}

/// An operation, itself a symbol, whose body defines inner symbols that
/// `@Op::@name` names. The trait checks that the inner symbols are unique, and
/// its symbol-use hook starts the check of every inner reference of the
/// builtin module (see `InnerSymbolTable.h`).
def InnerSymbolTable : TraitList<[NativeOpTrait<"InnerSymbolTable">,
                                  SymbolUserOpInterface]>;

#endif // VOREL_HW_INNERREFINTERFACES_TD
