//===- SVInterfaceOps.cpp - Interfaces and bind statements ----------------===//
//
// SystemVerilog interfaces with their signals and modports, instances of
// them, the accesses to their signals and modports, and the `bind`
// statements that place instances into other modules.
//
//===----------------------------------------------------------------------===//

#include "sv/SVOps.h"

using namespace mlir;
using namespace vorel;
using namespace vorel::sv;

//===----------------------------------------------------------------------===//
// Shared look-ups
//===----------------------------------------------------------------------===//

/// The operation from which the interface of an interface value is looked
/// up: the value's defining operation or, for a block argument (an
/// interface-typed port), the operation owning its block. Null for an
/// argument of a block that belongs to no operation.
static Operation *getInterfaceLookupOrigin(Value iface) {
  if (Operation *def = iface.getDefiningOp())
    return def;
  return cast<BlockArgument>(iface).getOwner()->getParentOp();
}

/// The `sv.interface` that the type of `iface` names, looked up from the
/// value's origin; null when there is none.
static InterfaceOp lookupInterfaceOfValue(Value iface) {
  auto type = dyn_cast<InterfaceType>(iface.getType());
  Operation *origin = getInterfaceLookupOrigin(iface);
  if (!type || !origin)
    return {};
  return dyn_cast_or_null<InterfaceOp>(
      SymbolTable::lookupNearestSymbolFrom(origin, type.getInterface()));
}

/// The first block of the first region of `op`, or null when it has none:
/// the body that bind statements search.
static Block *getFirstBody(Operation *op) {
  if (op->getNumRegions() == 0 || op->getRegion(0).empty())
    return nullptr;
  return &op->getRegion(0).front();
}

//===----------------------------------------------------------------------===//
// InterfaceOp
//===----------------------------------------------------------------------===//

void InterfaceOp::build(OpBuilder &builder, OperationState &state,
                        StringRef name, std::function<void()> body) {
  OpBuilder::InsertionGuard guard(builder);
  state.addAttribute(getSymNameAttrName(state.name),
                     builder.getStringAttr(name));
  builder.createBlock(state.addRegion());
  if (body)
    body();
}

Type InterfaceOp::getSignalType(StringRef name) {
  auto signal =
      dyn_cast_or_null<InterfaceSignalOp>(mlir::SymbolTable::lookupSymbolIn(
          *this, StringAttr::get(getContext(), name)));
  return signal ? signal.getType() : Type();
}

ModportType InterfaceOp::getModportType(StringRef name) {
  MLIRContext *context = getContext();
  auto modport = SymbolRefAttr::get(getSymNameAttr(),
                                    {FlatSymbolRefAttr::get(context, name)});
  return ModportType::get(context, modport);
}

//===----------------------------------------------------------------------===//
// InterfaceModportOp
//===----------------------------------------------------------------------===//

void InterfaceModportOp::build(OpBuilder &builder, OperationState &state,
                               StringRef name, ArrayRef<StringRef> inputs,
                               ArrayRef<StringRef> outputs) {
  MLIRContext *context = builder.getContext();
  SmallVector<Attribute> ports;
  ports.reserve(inputs.size() + outputs.size());
  auto addPorts = [&](ArrayRef<StringRef> signals, ModportDirection direction) {
    auto directionAttr = ModportDirectionAttr::get(context, direction);
    for (StringRef signal : signals)
      ports.push_back(ModportStructAttr::get(
          context, directionAttr, FlatSymbolRefAttr::get(context, signal)));
  };
  addPorts(inputs, ModportDirection::Input);
  addPorts(outputs, ModportDirection::Output);
  build(builder, state, name, builder.getArrayAttr(ports));
}

/// Parses `(direction @signal, ...)` into an array of modport ports.
static ParseResult parseModportStructs(OpAsmParser &parser, ArrayAttr &ports) {
  MLIRContext *context = parser.getContext();
  SmallVector<Attribute> elements;
  auto parseElement = [&]() -> ParseResult {
    auto direction = dyn_cast_or_null<ModportDirectionAttr>(
        ModportDirectionAttr::parse(parser, Type()));
    FlatSymbolRefAttr signal;
    if (!direction || vorel::parseSymbolRef(parser, signal))
      return failure();
    elements.push_back(ModportStructAttr::get(context, direction, signal));
    return success();
  };
  if (parser.parseCommaSeparatedList(OpAsmParser::Delimiter::Paren,
                                     parseElement))
    return failure();
  ports = ArrayAttr::get(context, elements);
  return success();
}

/// Prints the ports as `(direction @signal, ...)`. An element that is not a
/// port (possible only before verification) prints as an attribute.
static void printModportStructs(OpAsmPrinter &printer, Operation *,
                                ArrayAttr ports) {
  printer << '(';
  if (ports) {
    llvm::interleaveComma(ports, printer, [&](Attribute element) {
      auto port = dyn_cast_or_null<ModportStructAttr>(element);
      if (!port) {
        printer.printAttribute(element);
        return;
      }
      printer << stringifyModportDirection(port.getDirection().getValue())
              << ' ';
      printer.printAttribute(port.getSignal());
    });
  }
  printer << ')';
}

//===----------------------------------------------------------------------===//
// InterfaceInstanceOp
//===----------------------------------------------------------------------===//

void InterfaceInstanceOp::getAsmResultNames(OpAsmSetValueNameFn setNameFn) {
  setNameFn(getResult(), getName());
}

std::optional<size_t> InterfaceInstanceOp::getTargetResultIndex() {
  // The inner symbol names the instance itself, not fields of its result.
  return std::nullopt;
}

LogicalResult InterfaceInstanceOp::verify() {
  if (getName().empty())
    return emitOpError("requires non-empty name");
  return success();
}

/// Resolves the symbol that the result type of `op` names from the nearest
/// symbol table and checks that it is a `TargetOp`, called `targetName` in
/// the messages.
template <typename TargetOp>
static LogicalResult verifyTypeSymbolUse(Operation *op, SymbolRefAttr ref,
                                         StringRef targetName,
                                         SymbolTableCollection &symbolTable) {
  Operation *tableOp = SymbolTable::getNearestSymbolTable(op);
  if (!tableOp)
    return op->emitError()
           << op->getName() << " must exist within a region which has a "
           << "symbol table.";
  Operation *symbol = symbolTable.lookupSymbolIn(tableOp, ref);
  if (!symbol)
    return op->emitError("Symbol not found: ") << ref << ".";
  if (!isa<TargetOp>(symbol))
    return op->emitError("Symbol ") << ref << " is not an " << targetName
                                    << ".";
  return success();
}

LogicalResult
InterfaceInstanceOp::verifySymbolUses(SymbolTableCollection &symbolTable) {
  return verifyTypeSymbolUse<InterfaceOp>(
      *this, getResult().getType().getInterface(), "InterfaceOp", symbolTable);
}

Operation *
InterfaceInstanceOp::getReferencedInterface(const hw::HWSymbolCache *cache) {
  auto type = dyn_cast<InterfaceType>(getResult().getType());
  if (!type)
    return nullptr;
  FlatSymbolRefAttr ref = type.getInterface();
  if (cache) {
    if (Operation *definition = cache->getDefinition(ref))
      return isa<InterfaceOp>(definition) ? definition : nullptr;
  }
  auto module = (*this)->getParentOfType<ModuleOp>();
  if (!module)
    return nullptr;
  return SymbolTable::lookupSymbolIn(module, ref);
}

//===----------------------------------------------------------------------===//
// GetModportOp
//===----------------------------------------------------------------------===//

void GetModportOp::build(OpBuilder &builder, OperationState &state, Value iface,
                         StringRef field) {
  MLIRContext *context = builder.getContext();
  auto fieldAttr = FlatSymbolRefAttr::get(context, field);
  FlatSymbolRefAttr interface =
      cast<InterfaceType>(iface.getType()).getInterface();
  auto modport = SymbolRefAttr::get(interface.getAttr(), {fieldAttr});
  build(builder, state, ModportType::get(context, modport), iface, fieldAttr);
}

LogicalResult
GetModportOp::verifySymbolUses(SymbolTableCollection &symbolTable) {
  return verifyTypeSymbolUse<InterfaceModportOp>(
      *this, getResult().getType().getModport(), "InterfaceModportOp",
      symbolTable);
}

InterfaceModportOp
GetModportOp::getReferencedDecl(const hw::HWSymbolCache &cache) {
  FlatSymbolRefAttr field = getFieldAttr();
  if (!field)
    return {};
  return dyn_cast_or_null<InterfaceModportOp>(cache.getDefinition(field));
}

//===----------------------------------------------------------------------===//
// ReadInterfaceSignalOp, AssignInterfaceSignalOp
//===----------------------------------------------------------------------===//

/// Parses `@Interface::@signal` into the interface type of the operand and
/// the flat reference to the signal. A reference without exactly one nested
/// reference fails without a message of its own.
static ParseResult parseIfaceTypeAndSignal(OpAsmParser &parser, Type &ifaceType,
                                           FlatSymbolRefAttr &signalName) {
  SymbolRefAttr reference;
  if (vorel::parseSymbolRef(parser, reference) ||
      reference.getNestedReferences().size() != 1)
    return failure();
  MLIRContext *context = parser.getContext();
  ifaceType = InterfaceType::get(
      context, FlatSymbolRefAttr::get(reference.getRootReference()));
  signalName = reference.getNestedReferences().front();
  return success();
}

/// Prints `@Interface::@signal` from the operand's type and `signalName`.
/// What cannot be combined (possible only before verification) prints the
/// signal reference alone.
static void printIfaceTypeAndSignal(OpAsmPrinter &printer, Operation *,
                                    Type ifaceType,
                                    FlatSymbolRefAttr signalName) {
  auto type = dyn_cast<InterfaceType>(ifaceType);
  if (!type || !signalName) {
    printer.printAttribute(signalName);
    return;
  }
  printer.printAttribute(
      SymbolRefAttr::get(type.getInterface().getAttr(), {signalName}));
}

/// True when the interface that the type of `iface` names declares the
/// signal `signalName`. Reports nothing.
static LogicalResult verifySignalExists(Value iface,
                                        FlatSymbolRefAttr signalName) {
  InterfaceOp interface = lookupInterfaceOfValue(iface);
  if (!interface || !signalName)
    return failure();
  return success(isa_and_present<InterfaceSignalOp>(
      SymbolTable::lookupSymbolIn(interface, signalName)));
}

void ReadInterfaceSignalOp::build(OpBuilder &builder, OperationState &state,
                                  Value iface, StringRef signalName) {
  auto signalAttr = FlatSymbolRefAttr::get(builder.getContext(), signalName);
  Type type = lookupInterfaceOfValue(iface).getSignalType(signalName);
  build(builder, state, type, iface, signalAttr);
}

LogicalResult ReadInterfaceSignalOp::verify() {
  return verifySignalExists(getIface(), getSignalNameAttr());
}

InterfaceSignalOp
ReadInterfaceSignalOp::getReferencedDecl(const hw::HWSymbolCache &cache) {
  FlatSymbolRefAttr signal = getSignalNameAttr();
  if (!signal)
    return {};
  return dyn_cast_or_null<InterfaceSignalOp>(cache.getDefinition(signal));
}

LogicalResult AssignInterfaceSignalOp::verify() {
  return verifySignalExists(getIface(), getSignalNameAttr());
}

//===----------------------------------------------------------------------===//
// BindOp, BindInterfaceOp
//===----------------------------------------------------------------------===//

/// The name that the inner symbol of `instance` gives the instance as a
/// whole (field 0); null when it has none.
template <typename InstanceTy>
static StringAttr getWholeInstanceName(InstanceTy instance) {
  std::optional<hw::InnerSymAttr> innerSym = instance.getInnerSym();
  if (!innerSym || !*innerSym)
    return {};
  return innerSym->getSymIfExists(0);
}

/// The first instance of kind `InstanceTy` in `block` whose inner symbol
/// names it as a whole with `name`. The bodies of `sv.ifdef` operations are
/// searched where they stand, then-block before else-block; no other
/// operation is entered.
template <typename InstanceTy>
static InstanceTy findInstanceSymbolInBlock(StringAttr name, Block *block) {
  for (Operation &op : *block) {
    if (auto instance = dyn_cast<InstanceTy>(op)) {
      if (getWholeInstanceName(instance) == name)
        return instance;
      continue;
    }
    auto ifdef = dyn_cast<IfDefOp>(op);
    if (!ifdef)
      continue;
    for (Region *region : {&ifdef.getThenRegion(), &ifdef.getElseRegion()})
      if (!region->empty())
        if (auto found =
                findInstanceSymbolInBlock<InstanceTy>(name, &region->front()))
          return found;
  }
  return {};
}

/// The operation whose "sym_name" is `name` in the first region of `op`,
/// searched in pre-order through every operation that is not itself a
/// symbol table (only their first regions); null when there is none.
static Operation *lookupSymbolInNested(Operation *op, StringRef name) {
  if (op->getNumRegions() == 0)
    return nullptr;
  for (Block &block : op->getRegion(0)) {
    for (Operation &nested : block) {
      auto symName = dyn_cast_or_null<StringAttr>(
          nested.getAttr(SymbolTable::getSymbolAttrName()));
      if (symName && symName.getValue() == name)
        return &nested;
      if (!nested.hasTrait<OpTrait::SymbolTable>() &&
          nested.getNumRegions() != 0)
        if (Operation *found = lookupSymbolInNested(&nested, name))
          return found;
    }
  }
  return nullptr;
}

namespace {
/// The instances of kind `InstanceTy` in the bodies that bind statements
/// search, by name: each body is scanned once, however many binds name
/// instances in it.
template <typename InstanceTy>
class InstanceIndex {
public:
  /// What `findInstanceSymbolInBlock(name, body)` gives.
  InstanceTy lookup(StringAttr name, Block *body) {
    auto [it, inserted] = bodies.try_emplace(body);
    if (inserted)
      collect(body, it->second);
    return it->second.lookup(name);
  }

private:
  /// Records the instances of `block` in the order of the search, keeping
  /// the first of several that share a name.
  static void collect(Block *block, DenseMap<StringAttr, InstanceTy> &index) {
    for (Operation &op : *block) {
      if (auto instance = dyn_cast<InstanceTy>(op)) {
        if (StringAttr name = getWholeInstanceName(instance))
          index.try_emplace(name, instance);
        continue;
      }
      if (auto ifdef = dyn_cast<IfDefOp>(op))
        for (Region *region : {&ifdef.getThenRegion(), &ifdef.getElseRegion()})
          if (!region->empty())
            collect(&region->front(), index);
    }
  }

  DenseMap<Block *, DenseMap<StringAttr, InstanceTy>> bodies;
};
} // namespace

/// The hardware module `module` of the builtin module around `op`, found
/// through `lookup`; null outside a builtin module or when the symbol is not
/// a hardware module with a body.
template <typename LookupFn>
static hw::HWModuleOp lookupHWModule(Operation *op, StringAttr module,
                                     LookupFn lookup) {
  auto builtinModule = op->getParentOfType<ModuleOp>();
  if (!builtinModule)
    return {};
  auto hwModule =
      dyn_cast_or_null<hw::HWModuleOp>(lookup(builtinModule, module));
  if (!hwModule || hwModule.getBody().empty())
    return {};
  return hwModule;
}

/// The instance reference of the bind `op`, null where it has none: the
/// check of the first bind reads the others before their own verifiers ran.
template <typename BindTy>
static hw::InnerRefAttr getReferenceIfAny(BindTy op) {
  return dyn_cast_if_present<hw::InnerRefAttr>(op.getProperties().instance);
}

/// The symbol-use check of one `sv.bind`.
static LogicalResult verifyBind(BindOp op, SymbolTableCollection &symbolTable,
                                InstanceIndex<hw::InstanceOp> &index) {
  // A bind without a reference has nothing to look up; its own verifier
  // reports the missing attribute.
  hw::InnerRefAttr ref = getReferenceIfAny(op);
  if (!ref)
    return success();
  hw::HWModuleOp module = lookupHWModule(
      op, ref.getModule(), [&](Operation *table, StringAttr name) {
        return symbolTable.lookupSymbolIn(table, name);
      });
  if (!module)
    return op.emitError("Referenced module doesn't exist ")
           << ref.getModule() << "::" << ref.getName();
  hw::InstanceOp instance = index.lookup(ref.getName(), module.getBodyBlock());
  if (!instance)
    return op.emitError("Referenced instance doesn't exist ")
           << ref.getModule() << "::" << ref.getName();
  if (!instance.getDoNotPrint())
    return op.emitError("Referenced instance isn't marked as doNotPrint");
  return success();
}

/// The symbol-use check of one `sv.bind.interface`.
static LogicalResult
verifyBindInterface(BindInterfaceOp op, SymbolTableCollection &symbolTable,
                    InstanceIndex<InterfaceInstanceOp> &index) {
  // A bind without a reference has nothing to look up; its own verifier
  // reports the missing attribute.
  hw::InnerRefAttr ref = getReferenceIfAny(op);
  if (!ref)
    return success();
  Operation *module = symbolTable.lookupNearestSymbolFrom(op, ref.getModule());
  if (!module)
    return op.emitError("Referenced module doesn't exist ")
           << ref.getModule() << "::" << ref.getName();
  // A symbol without a body (a declaration) holds no instance.
  Block *body = getFirstBody(module);
  InterfaceInstanceOp instance;
  if (body)
    instance = index.lookup(ref.getName(), body);
  if (!instance)
    return op.emitError("Referenced interface doesn't exist ")
           << ref.getModule() << "::" << ref.getName();
  if (!instance.getDoNotPrint())
    return op.emitError("Referenced interface isn't marked as doNotPrint");
  return success();
}

/// Whether `op` is a bind. Compares the kind directly: `isa` would first ask
/// whether the operation is registered, and this test runs on every
/// operation under the symbol table.
static bool isBind(Operation &op) {
  TypeID kind = op.getName().getTypeID();
  return kind == TypeID::get<BindOp>() ||
         kind == TypeID::get<BindInterfaceOp>();
}

namespace {
/// The binds under one symbol table, met where MLIR's symbol-use walk meets
/// them: in the regions of every operation but nested symbol tables. One
/// walk serves one verification and keeps nothing beyond it.
class BindWalk {
public:
  /// Whether a bind comes before `op` in pre-order under the nearest symbol
  /// table around `op`. Each bind looks back only to the previous one, so
  /// the searches of all binds together visit every operation at most once
  /// (besides the ancestors they climb).
  bool followsBind(Operation *op);

  /// Checks the binds under `root` in the order of MLIR's symbol-use walk
  /// (the operations of a region before those of the regions nested in
  /// them, the nested regions met last first), up to the first failure.
  LogicalResult verifyBinds(Operation *root,
                            SymbolTableCollection &symbolTable);

  /// The symbol-use check of the bind `op`.
  LogicalResult verifyBind(Operation &op, SymbolTableCollection &symbolTable);

private:
  /// Whether the walk enters the regions of `op`.
  bool entersRegionsOf(Operation &op);

  /// Whether `op` is a bind or holds one where the walk enters. The search
  /// runs backwards, so that a look for the bind before another stops at
  /// the nearest one.
  bool holdsBind(Operation &op);
  bool blockHoldsBind(Block &block);

  /// Whether each kind of operation met with regions is a symbol table:
  /// asking an operation for a trait searches all of its traits.
  DenseMap<OperationName, bool> symbolTableKinds;
  InstanceIndex<hw::InstanceOp> instances;
  InstanceIndex<InterfaceInstanceOp> interfaces;
};
} // namespace

bool BindWalk::entersRegionsOf(Operation &op) {
  if (op.getNumRegions() == 0)
    return false;
  auto [it, inserted] = symbolTableKinds.try_emplace(op.getName());
  if (inserted)
    it->second = op.hasTrait<OpTrait::SymbolTable>();
  return !it->second;
}

bool BindWalk::blockHoldsBind(Block &block) {
  for (Operation &op : llvm::reverse(block))
    if (holdsBind(op))
      return true;
  return false;
}

bool BindWalk::holdsBind(Operation &op) {
  if (isBind(op))
    return true;
  if (!entersRegionsOf(op))
    return false;
  for (Region &region : llvm::reverse(op.getRegions()))
    for (Block &block : llvm::reverse(region))
      if (blockHoldsBind(block))
        return true;
  return false;
}

bool BindWalk::followsBind(Operation *op) {
  for (Operation *at = op; Block *block = at->getBlock();) {
    for (Operation *prev = at->getPrevNode(); prev; prev = prev->getPrevNode())
      if (holdsBind(*prev))
        return true;
    Region *region = block->getParent();
    if (!region)
      return false;
    for (Block *prev = block->getPrevNode(); prev; prev = prev->getPrevNode())
      if (blockHoldsBind(*prev))
        return true;
    Operation *parent = region->getParentOp();
    if (!parent)
      return false;
    for (unsigned number = region->getRegionNumber(); number-- > 0;)
      for (Block &earlier : llvm::reverse(parent->getRegion(number)))
        if (blockHoldsBind(earlier))
          return true;
    if (!entersRegionsOf(*parent))
      return false;
    at = parent;
  }
  return false;
}

LogicalResult BindWalk::verifyBind(Operation &op,
                                   SymbolTableCollection &symbolTable) {
  if (auto bind = dyn_cast<BindOp>(op))
    return ::verifyBind(bind, symbolTable, instances);
  return verifyBindInterface(cast<BindInterfaceOp>(op), symbolTable,
                             interfaces);
}

LogicalResult BindWalk::verifyBinds(Operation *root,
                                    SymbolTableCollection &symbolTable) {
  SmallVector<Region *> worklist(llvm::make_pointer_range(root->getRegions()));
  while (!worklist.empty())
    for (Block &block : *worklist.pop_back_val())
      for (Operation &op : block) {
        if (isBind(op)) {
          if (failed(verifyBind(op, symbolTable)))
            return failure();
        } else if (entersRegionsOf(op)) {
          for (Region &region : op.getRegions())
            worklist.push_back(&region);
        }
      }
  return success();
}

/// The operation whose symbol-use walk checks `op`: the nearest symbol table
/// around it, else its outermost ancestor; null when it has no parent.
static Operation *getSymbolUseRoot(Operation *op) {
  Operation *root = op->getParentOp();
  while (root && !root->hasTrait<OpTrait::SymbolTable>() && root->getParentOp())
    root = root->getParentOp();
  return root;
}

/// The symbol-use check of the bind `op`. When `op` is the first bind under
/// its symbol table in pre-order, it checks all of them, `sv.bind` and
/// `sv.bind.interface` alike, up to the first failure; the later ones have
/// then been checked by the first. Bind files guard each bind with an
/// `sv.ifdef` of its own, so a search, or an index, per bind or per block
/// would scan the module body once per bind, which is quadratic in a module
/// whose instances are bound one by one; here one index per module body
/// serves all binds of one verification. The binds are checked in the order
/// of MLIR's walk, so that of several failures the one reported is the one
/// that checking each bind by itself would report.
static LogicalResult
verifyBindsOfSymbolTable(Operation *op, SymbolTableCollection &symbolTable) {
  BindWalk walk;
  Operation *root = getSymbolUseRoot(op);
  if (!root)
    return walk.verifyBind(*op, symbolTable);
  if (walk.followsBind(op))
    return success();
  return walk.verifyBinds(root, symbolTable);
}

LogicalResult BindOp::verifySymbolUses(SymbolTableCollection &symbolTable) {
  return verifyBindsOfSymbolTable(*this, symbolTable);
}

hw::InstanceOp BindOp::getReferencedInstance(const hw::HWSymbolCache *cache) {
  hw::InnerRefAttr ref = getReferenceIfAny(*this);
  if (!ref)
    return {};
  if (cache)
    return dyn_cast_or_null<hw::InstanceOp>(cache->getInnerDefinition(ref));
  hw::HWModuleOp module = lookupHWModule(
      *this, ref.getModule(), [](Operation *table, StringAttr name) {
        return SymbolTable::lookupSymbolIn(table, name);
      });
  if (!module)
    return {};
  return findInstanceSymbolInBlock<hw::InstanceOp>(ref.getName(),
                                                   module.getBodyBlock());
}

LogicalResult
BindInterfaceOp::verifySymbolUses(SymbolTableCollection &symbolTable) {
  return verifyBindsOfSymbolTable(*this, symbolTable);
}

InterfaceInstanceOp
BindInterfaceOp::getReferencedInstance(const hw::HWSymbolCache *cache) {
  hw::InnerRefAttr ref = getReferenceIfAny(*this);
  if (!ref)
    return {};
  if (cache)
    return dyn_cast_or_null<InterfaceInstanceOp>(
        cache->getInnerDefinition(ref));
  Operation *tableOp = SymbolTable::getNearestSymbolTable(*this);
  if (!tableOp)
    return {};
  Operation *module = lookupSymbolInNested(tableOp, ref.getModule().getValue());
  Block *body = module ? getFirstBody(module) : nullptr;
  if (!body)
    return {};
  return findInstanceSymbolInBlock<InterfaceInstanceOp>(ref.getName(), body);
}

//===----------------------------------------------------------------------===//
// Registration
//===----------------------------------------------------------------------===//

#define GET_OP_CLASSES
#include "sv/SVInterfaceOps.cpp.inc"

void SVDialect::registerInterfaceOps() {
  addOperations<
#define GET_OP_LIST
#include "sv/SVInterfaceOps.cpp.inc"
      >();
}
