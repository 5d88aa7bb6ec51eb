//===- InnerSymbolTable.cpp - Inner symbols and their references ----------===//

#include "hw/InnerSymbolTable.h"
#include "hw/HWInstanceOps.h"

#include "mlir/IR/BuiltinOps.h"

using namespace mlir;
using namespace vorel::hw;

#include "hw/InnerRefInterfaces.cpp.inc"

//===----------------------------------------------------------------------===//
// InnerSymbolTable
//===----------------------------------------------------------------------===//

StringAttr InnerSymbolTable::getInnerSymbol(Operation *op) {
  if (auto sym = op->getAttrOfType<InnerSymAttr>(getInnerSymbolAttrName()))
    return sym.getSymName();
  return {};
}

LogicalResult InnerSymbolTable::walkSymbols(
    Operation *tableOp,
    function_ref<LogicalResult(StringAttr, const InnerSymTarget &)> callback) {
  auto result = tableOp->walk<WalkOrder::PreOrder>([&](Operation *op) {
    if (op == tableOp)
      return WalkResult::advance();
    if (auto sym = op->getAttrOfType<InnerSymAttr>(getInnerSymbolAttrName()))
      for (InnerSymPropertiesAttr prop : sym.getProps())
        if (failed(callback(prop.getName(),
                            InnerSymTarget(op, prop.getFieldID()))))
          return WalkResult::interrupt();
    // A nested table holds the symbols of its own body. Only an operation
    // with regions can hold any, and the trait query costs more than the
    // region count on the many that have none.
    if (op->getNumRegions() != 0 && op->hasTrait<OpTrait::InnerSymbolTable>())
      return WalkResult::skip();
    return WalkResult::advance();
  });
  return failure(result.wasInterrupted());
}

InnerSymbolTable::InnerSymbolTable(Operation *tableOp) : tableOp(tableOp) {
  (void)walkSymbols(tableOp,
                    [&](StringAttr name, const InnerSymTarget &target) {
                      symbols.try_emplace(name, target);
                      return success();
                    });
}

FailureOr<InnerSymbolTable> InnerSymbolTable::get(Operation *tableOp) {
  DenseMap<StringAttr, InnerSymTarget> symbols;
  auto result =
      walkSymbols(tableOp, [&](StringAttr name, const InnerSymTarget &target) {
        auto [it, inserted] = symbols.try_emplace(name, target);
        if (inserted)
          return success();
        target.getOp()
                ->emitError("redefinition of inner symbol named '")
                .append(name.getValue(), "'")
                .attachNote(it->second.getOp()->getLoc())
            << "see existing inner symbol definition here";
        return failure();
      });
  if (failed(result))
    return failure();
  return InnerSymbolTable(tableOp, std::move(symbols));
}

InnerSymTarget InnerSymbolTable::lookup(StringAttr name) const {
  return symbols.lookup(name);
}

LogicalResult vorel::hw::detail::verifyInnerSymbolTable(Operation *op) {
  return InnerSymbolTable::get(op);
}

//===----------------------------------------------------------------------===//
// InnerSymbolTableCollection
//===----------------------------------------------------------------------===//

InnerSymbolTable &
InnerSymbolTableCollection::getInnerSymbolTable(Operation *tableOp) {
  assert(tableOp->hasTrait<OpTrait::InnerSymbolTable>() &&
         "an inner symbol table needs the InnerSymbolTable trait");
  std::unique_ptr<InnerSymbolTable> &table = tables[tableOp];
  if (!table)
    table = std::make_unique<InnerSymbolTable>(tableOp);
  return *table;
}

//===----------------------------------------------------------------------===//
// InnerRefNamespace
//===----------------------------------------------------------------------===//

InnerSymTarget InnerRefNamespace::lookup(InnerRefAttr ref) {
  if (!ref || !root)
    return {};
  Operation *tableOp = symbolTables.lookupSymbolIn(root, ref.getModule());
  if (!tableOp || !tableOp->hasTrait<OpTrait::InnerSymbolTable>())
    return {};
  return innerSymbolTables.getInnerSymbolTable(tableOp).lookup(ref.getName());
}

//===----------------------------------------------------------------------===//
// Checking the inner references
//===----------------------------------------------------------------------===//

LogicalResult
vorel::hw::verifyInnerRefNamespace(Operation *root,
                                   SymbolTableCollection &symbolTables) {
  InnerSymbolTableCollection innerSymbolTables;
  InnerRefNamespace ns(symbolTables, innerSymbolTables, root);
  auto result = root->walk<WalkOrder::PreOrder>([&](Operation *op) {
    if (op != root && isa<ModuleOp>(op))
      return WalkResult::skip();
    if (auto user = dyn_cast<InnerRefUserOpInterface>(op))
      if (failed(user.verifyInnerRefs(ns)))
        return WalkResult::interrupt();
    return WalkResult::advance();
  });
  return failure(result.wasInterrupted());
}

/// Whether `op` starts the check of the inner references of its module.
static bool startsInnerRefCheck(Operation *op) {
  return op->hasTrait<OpTrait::InnerSymbolTable>() || isa<HierPathOp>(op);
}

LogicalResult
vorel::hw::verifyInnerRefNamespaceOnce(Operation *op,
                                       SymbolTableCollection &symbolTables) {
  auto root = dyn_cast_or_null<ModuleOp>(op->getParentOp());
  if (!root)
    return success();
  // Only the first starter of the body runs the check. Each starter looks
  // back no further than the previous one, so the searches of all starters
  // together visit every operation of the body at most once.
  for (Operation *prev = op->getPrevNode(); prev; prev = prev->getPrevNode())
    if (startsInnerRefCheck(prev))
      return success();
  return verifyInnerRefNamespace(root, symbolTables);
}

LogicalResult
vorel::hw::detail::verifyInnerRefsWithoutStarter(Operation *user) {
  auto root = dyn_cast_or_null<ModuleOp>(user->getParentOp());
  if (!root || startsInnerRefCheck(user))
    return success();
  // A later user of the body, or a starter anywhere in it, does the check.
  // Each user looks ahead only up to the next one, and only the last looks
  // back, so all users together scan the body at most twice.
  for (Operation *next = user->getNextNode(); next; next = next->getNextNode())
    if (startsInnerRefCheck(next) || isa<InnerRefUserOpInterface>(next))
      return success();
  for (Operation *prev = user->getPrevNode(); prev; prev = prev->getPrevNode())
    if (startsInnerRefCheck(prev))
      return success();
  // No symbol of the body holds inner symbols, so no reference resolves; the
  // namespace needs no symbol table (the body's symbols are not yet known to
  // be unique). The users before this one have passed their own checks.
  SymbolTableCollection symbolTables;
  InnerSymbolTableCollection innerSymbolTables;
  InnerRefNamespace ns(symbolTables, innerSymbolTables, /*root=*/nullptr);
  for (Operation &op : *root.getBody())
    if (auto other = dyn_cast<InnerRefUserOpInterface>(&op))
      if (failed(other.verifyInnerRefs(ns)))
        return failure();
  return success();
}
