//===- HWOps.cpp - Operations of the hardware dialect ---------------------===//

#include "hw/HWOps.h"
#include "hw/ModuleSignature.h"
#include "hw/ParameterList.h"


using namespace mlir;
using namespace vorel::hw;

// Builds, parses, prints and verifies hardware modules, with their output terminator, constants,
// array accesses and parameter checks. A module's ports are stored in several places: names, types
// and directions in the module type, dictionaries in a per-port array, output locations in a
// result array, and input locations on the entry block's arguments. The port accessors join these
// pieces through the module type's index maps, so block arguments must stay in input order and
// terminator operands in output order. The verifiers compare both with the module type.
Operation *HWDialect::materializeConstant(OpBuilder &builder, Attribute value,
                                          Type type, Location loc) {
  auto intValue = llvm::dyn_cast<IntegerAttr>(value);
  // The attribute's own type must equal the requested one, because the op takes its result type
  // from the attribute. An i8 attribute requested as i4 gives null, which tells the folder that no
  // constant could be made.
  if (!intValue || !llvm::isa<IntegerType>(type) || intValue.getType() != type)
    return nullptr;
  return ConstantOp::create(builder, loc, intValue);
}

//===----------------------------------------------------------------------===//
// HWModuleOp
//===----------------------------------------------------------------------===//

void HWModuleOp::build(OpBuilder &builder, OperationState &state,
                       StringAttr name, ArrayRef<PortInfo> ports,
                       ArrayAttr parameters) {
  MLIRContext *context = builder.getContext();
  SmallVector<ModulePort> modulePorts;
  SmallVector<Attribute> portAttrs, resultLocs;
  bool hasPortAttrs = false;
  for (const PortInfo &port : ports) {
    // Copies just the name, type and direction part of the port. The dictionary and location are
    // kept outside the module type, so they do not affect whether two module types are equal.
    modulePorts.push_back(port);
    // A missing dictionary becomes an empty one, so that the array has one entry per port and can
    // be indexed by port id.
    DictionaryAttr attrs =
        port.attrs ? port.attrs : DictionaryAttr::get(context, {});
    hasPortAttrs |= !attrs.empty();
    portAttrs.push_back(attrs);
    // Outputs have no block argument to carry a location, so theirs are collected here. The
    // resulting array is indexed by output id, not by port id.
    if (port.isOutput())
      resultLocs.push_back(port.loc ? port.loc : UnknownLoc::get(context));
  }
  auto moduleType = ModuleType::get(context, modulePorts);

  state.addAttribute(getSymNameAttrName(state.name), name);
  state.addAttribute(getModuleTypeAttrName(state.name),
                     TypeAttr::get(moduleType));
  // The array is left out when every dictionary is empty; buildPortInfo reads a missing array as
  // empty dictionaries.
  if (hasPortAttrs)
    state.addAttribute(getPerPortAttrsAttrName(state.name),
                       builder.getArrayAttr(portAttrs));
  // One known location is enough to store the whole array, unknown entries included, since the
  // position is the output id. Without the attribute, getAllPortLocs reports unknown locations for
  // the outputs.
  if (llvm::any_of(resultLocs, [](Attribute loc) {
        return !llvm::isa<UnknownLoc>(loc);
      }))
    state.addAttribute(getResultLocsAttrName(state.name),
                       builder.getArrayAttr(resultLocs));
  state.addAttribute(getParametersAttrName(state.name),
                     parameters ? parameters : builder.getArrayAttr({}));

  Region *body = state.addRegion();
  // The region takes ownership of the block when it is pushed.
  Block *entry = new Block();
  body->push_back(entry);
  // Output ports add no argument, so argument k belongs to input k. Ports `in a, out x, in b` give
  // arguments 0 for a and 1 for b. The type comes from getPortType rather than from the port,
  // because an inout port's argument has the wrapped type that verifyRegions expects.
  for (auto [portId, port] : llvm::enumerate(ports))
    if (!port.isOutput())
      entry->addArgument(moduleType.getPortType(portId),
                         port.loc ? Location(port.loc) : state.location);
  // Without outputs the terminator needs no operands and can be added here. Otherwise the caller
  // has to append one that passes a value for each output, as OutputOp::verify demands.
  if (moduleType.getNumOutputs() == 0)
    HWModuleOp::ensureTerminator(*body, builder, state.location);
}

// Reads the pieces in the order print writes them: visibility, name, parameters, ports, attribute
// dictionary, body. A change to the syntax has to be made in both methods.
ParseResult HWModuleOp::parse(OpAsmParser &parser, OperationState &result) {
  MLIRContext *context = parser.getContext();
  (void)mlir::impl::parseOptionalVisibilityKeyword(parser, result.attributes);

  StringAttr name;
  ArrayAttr parameters;
  SmallVector<module_like_impl::PortParse> ports;
  TypeAttr moduleType;
  if (vorel::parseSymbolName(parser, name, getSymNameAttrName(result.name),
                             result.attributes) ||
      vorel::parseOptionalParameterList(parser, parameters) ||
      module_like_impl::parseModuleSignature(parser, ports, moduleType))
    return failure();
  result.addAttribute(getModuleTypeAttrName(result.name), moduleType);
  result.addAttribute(getParametersAttrName(result.name), parameters);

  SmallVector<Attribute> portAttrs, resultLocs;
  SmallVector<OpAsmParser::Argument> inputs;
  bool hasPortAttrs = false, hasResultLocs = false;
  for (module_like_impl::PortParse &port : ports) {
    DictionaryAttr attrs =
        port.attrs ? port.attrs : DictionaryAttr::get(context, {});
    hasPortAttrs |= !attrs.empty();
    portAttrs.push_back(attrs);
    // An output introduces no value in the body, so it must not reach the region's arguments. The
    // dereference relies on the signature parser having set a source location for the port.
    if (port.direction == ModulePort::Output) {
      hasResultLocs |= !llvm::isa<UnknownLoc>(*port.sourceLoc);
      resultLocs.push_back(*port.sourceLoc);
      continue;
    }
    // Keeps the region argument part of the parsed port. Its dictionary is cleared because the
    // attributes are already recorded in the per-port array.
    OpAsmParser::Argument input = port;
    input.attrs = {};
    inputs.push_back(input);
  }
  if (hasPortAttrs)
    result.addAttribute(getPerPortAttrsAttrName(result.name),
                        ArrayAttr::get(context, portAttrs));
  if (hasResultLocs)
    result.addAttribute(getResultLocsAttrName(result.name),
                        ArrayAttr::get(context, resultLocs));

  if (parser.parseOptionalAttrDictWithKeyword(result.attributes))
    return failure();

  Region *body = result.addRegion();
  // The inputs become the entry block's arguments, so the body can use ports by the names given in
  // the signature.
  if (parser.parseRegion(*body, inputs))
    return failure();
  // Adds a terminator where the text has none, so a module without outputs can be written with an
  // empty body. An existing terminator is kept.
  ensureTerminator(*body, parser.getBuilder(), result.location);
  return success();
}

void HWModuleOp::print(OpAsmPrinter &printer) {
  printer << ' ';
  if (auto visibility = (*this)->getAttrOfType<StringAttr>(
          SymbolTable::getVisibilityAttrName()))
    printer << visibility.getValue() << ' ';
  printer.printSymbolName(getSymName());
  vorel::printOptionalParameterList(printer, *this, getParameters());
  module_like_impl::printModuleSignatureNew(printer, getBody(),
                                            getHWModuleType(),
                                            getAllPortAttrs(), getAllPortLocs());
  // The listed attributes already appear as the name, the signature, the parameter list or the
  // visibility keyword. One missing from the list would be printed a second time in the
  // dictionary, so an attribute that gains its own syntax must be added here.
  printer.printOptionalAttrDictWithKeyword(
      (*this)->getAttrs(),
      {getSymNameAttrName(), getModuleTypeAttrName(),
       getPerPortAttrsAttrName(), getResultLocsAttrName(),
       getParametersAttrName(), SymbolTable::getVisibilityAttrName()});
  printer << ' ';
  // The signature already names the entry block's arguments, so the region is printed without a
  // block header for them.
  printer.printRegion(getBody(), /*printEntryBlockArgs=*/false,
                      /*printBlockTerminators=*/true);
}

// Checks the input side of the signature and the parameter defaults. The output side is checked by
// OutputOp::verify on the terminator.
LogicalResult HWModuleOp::verifyRegions() {
  ModuleType type = getHWModuleType();
  Block *entry = getBodyBlock();
  // Comparing the counts first keeps getInputType in the loop below within the inputs the module
  // type knows.
  if (entry->getNumArguments() != type.getNumInputs())
    return emitOpError("entry block must have ")
           << type.getNumInputs() << " arguments to match module signature";
  for (auto [inputId, arg] : llvm::enumerate(entry->getArguments()))
    if (arg.getType() != type.getInputType(inputId))
      return emitOpError("type of entry block argument #")
             << inputId << '(' << arg.getType()
             << ") must match the type of input " << inputId
             << " of the module signature(" << type.getInputType(inputId)
             << ')';
  for (Attribute attr : getParameters()) {
    auto decl = llvm::cast<ParamDeclAttr>(attr);
    // A declaration without a default holds a null value and is accepted, as is a default that
    // carries no type.
    auto value = llvm::dyn_cast_or_null<TypedAttr>(decl.getValue());
    if (value && value.getType() != decl.getType())
      return emitOpError("default value of parameter ")
             << decl.getName() << " has type " << value.getType()
             << ", expected " << decl.getType();
  }
  return success();
}

// In a graph region an operation may use a value defined further down in the block, which circuits
// with feedback need.
RegionKind HWModuleOp::getRegionKind(unsigned) { return RegionKind::Graph; }

void HWModuleOp::getAsmBlockArgumentNames(Region &region,
                                          OpAsmSetValueNameFn setNameFn) {
  if (region.empty())
    return;
  ModuleType type = getHWModuleType();
  // The range check matters because names are also requested for modules that do not verify, for
  // instance while an error is being printed, and those may have more arguments than inputs.
  for (auto [inputId, arg] : llvm::enumerate(region.front().getArguments()))
    if (inputId < type.getNumInputs())
      setNameFn(arg, type.getInputNameAttr(inputId).getValue());
}

//===----------------------------------------------------------------------===//
// HWModuleOp: PortList and HWModuleLike
//===----------------------------------------------------------------------===//

ModuleType HWModuleOp::getHWModuleType() { return getModuleType(); }

void HWModuleOp::setHWModuleType(ModuleType type) { setModuleType(type); }

// An empty result means that no array is stored, not that the module has no ports. Check the size
// before indexing it by port id.
SmallVector<Attribute> HWModuleOp::getAllPortAttrs() {
  if (ArrayAttr attrs = getPerPortAttrsAttr())
    return llvm::to_vector(attrs.getValue());
  return {};
}

// The entries are taken in port id order, inputs and outputs together, since buildPortInfo looks
// them up by port id.
void HWModuleOp::setAllPortAttrs(ArrayRef<Attribute> attrs) {
  setPerPortAttrsAttr(ArrayAttr::get(getContext(), attrs));
}

void HWModuleOp::removeAllPortAttrs() { removePerPortAttrsAttr(); }

// Returns exactly one location per port, in port order. buildPortInfo indexes the result without a
// check and depends on that, so anything that cannot be found is filled in as unknown: a module
// without a body, a short result array, or an entry that is not a location.
SmallVector<Location> HWModuleOp::getAllPortLocs() {
  ModuleType type = getHWModuleType();
  Block *entry = getBody().empty() ? nullptr : getBodyBlock();
  ArrayAttr resultLocs = getResultLocsAttr();
  Location unknown = UnknownLoc::get(getContext());
  SmallVector<Location> locs;
  for (size_t portId = 0, e = type.getNumPorts(); portId != e; ++portId) {
    if (type.isOutput(portId)) {
      // For ports `in a, out x, in b, out y`, port 3 is output 1 and reads resultLocs[1], while
      // port 2 is input 1 and reads the location of block argument 1.
      size_t outputId = type.getOutputIdForPortId(portId);
      auto loc = resultLocs && outputId < resultLocs.size()
                     ? llvm::dyn_cast<LocationAttr>(resultLocs[outputId])
                     : LocationAttr();
      locs.push_back(loc ? Location(loc) : unknown);
      continue;
    }
    size_t inputId = type.getInputIdForPortId(portId);
    locs.push_back(entry && inputId < entry->getNumArguments()
                       ? entry->getArgument(inputId).getLoc()
                       : unknown);
  }
  return locs;
}

// Splits a list in port order back into the two places getAllPortLocs reads. With a list shorter
// than the ports, the remaining inputs keep their locations, but the stored result array becomes
// shorter and the remaining outputs read as unknown.
void HWModuleOp::setAllPortLocsAttrs(ArrayRef<Attribute> locs) {
  ModuleType type = getHWModuleType();
  Block *entry = getBody().empty() ? nullptr : getBodyBlock();
  SmallVector<Attribute> resultLocs;
  for (auto [portId, loc] : llvm::enumerate(locs)) {
    if (portId >= type.getNumPorts())
      break;
    if (type.isOutput(portId)) {
      resultLocs.push_back(loc);
      continue;
    }
    size_t inputId = type.getInputIdForPortId(portId);
    // An input without a matching block argument has nowhere to keep a location, so its entry is
    // dropped.
    if (entry && inputId < entry->getNumArguments())
      entry->getArgument(inputId).setLoc(llvm::cast<LocationAttr>(loc));
  }
  setResultLocsAttr(ArrayAttr::get(getContext(), resultLocs));
}

// Module types are immutable, so renaming copies the ports and installs a new type. Types and
// directions stay the same, and the entry block and terminator still match. The zip ends with the
// shorter list, so ports beyond the given names keep their old ones.
void HWModuleOp::setAllPortNames(ArrayRef<Attribute> names) {
  SmallVector<ModulePort> ports(getHWModuleType().getPorts());
  for (auto [port, name] : llvm::zip(ports, names))
    port.name = llvm::cast<StringAttr>(name);
  setHWModuleType(ModuleType::get(getContext(), ports));
}

/// Port `portId` of `type`, with its dictionary from `attrs` (by port index,
/// possibly short or null) and its location from `locs` (one per port).
static PortInfo buildPortInfo(ModuleType type, ArrayAttr attrs,
                              ArrayRef<Location> locs, size_t portId) {
  PortInfo port;
  static_cast<ModulePort &>(port) = type.getPorts()[portId];
  // Numbers the port among the inputs or among the outputs. In `in a, out x, inout b`, x gets 0
  // and b gets 1, because inout ports count as inputs.
  port.argNum = type.isOutput(portId) ? type.getOutputIdForPortId(portId)
                                      : type.getInputIdForPortId(portId);
  if (attrs && portId < attrs.size())
    port.attrs = llvm::dyn_cast<DictionaryAttr>(attrs[portId]);
  // Covers a missing array, a short one and an entry that is not a dictionary, so that callers can
  // read the attributes without a null check.
  if (!port.attrs)
    port.attrs = DictionaryAttr::get(type.getContext(), {});
  port.loc = locs[portId];
  return port;
}

SmallVector<PortInfo> HWModuleOp::getPortList() {
  ModuleType type = getHWModuleType();
  // Collected once for the whole list, since each call walks all the ports.
  SmallVector<Location> locs = getAllPortLocs();
  SmallVector<PortInfo> ports;
  for (size_t portId = 0, e = type.getNumPorts(); portId != e; ++portId)
    ports.push_back(
        buildPortInfo(type, getPerPortAttrsAttr(), locs, portId));
  return ports;
}

// Computes the locations of all ports to return one of them. Code that visits every port should
// call getPortList instead, which does that work once.
PortInfo HWModuleOp::getPort(size_t portId) {
  return buildPortInfo(getHWModuleType(), getPerPortAttrsAttr(),
                       getAllPortLocs(), portId);
}

size_t HWModuleOp::getPortIdForInputId(size_t inputId) {
  return getHWModuleType().getPortIdForInputId(inputId);
}

size_t HWModuleOp::getPortIdForOutputId(size_t outputId) {
  return getHWModuleType().getPortIdForOutputId(outputId);
}

size_t HWModuleOp::getNumPorts() { return getHWModuleType().getNumPorts(); }

// Counts inout ports too, as the module type files them with the inputs.
size_t HWModuleOp::getNumInputPorts() {
  return getHWModuleType().getNumInputs();
}

size_t HWModuleOp::getNumOutputPorts() {
  return getHWModuleType().getNumOutputs();
}

//===----------------------------------------------------------------------===//
// OutputOp
//===----------------------------------------------------------------------===//

LogicalResult OutputOp::verify() {
  // The cast requires the direct parent to be a hardware module.
  ModuleType type = llvm::cast<HWModuleOp>((*this)->getParentOp())
                        .getHWModuleType();
  // Must come before the type comparison, which looks up an output of the module type for each
  // operand.
  if (getNumOperands() != type.getNumOutputs())
    return emitOpError("has ") << getNumOperands()
                               << " operands, but the module has "
                               << type.getNumOutputs() << " outputs";
  for (auto [outputId, value] : llvm::enumerate(getOutputs()))
    if (value.getType() != type.getOutputType(outputId))
      return emitOpError("operand #")
             << outputId << " has type " << value.getType()
             << ", but output " << type.getOutputNameAttr(outputId)
             << " has type " << type.getOutputType(outputId);
  return success();
}

//===----------------------------------------------------------------------===//
// ConstantOp
//===----------------------------------------------------------------------===//

void ConstantOp::build(OpBuilder &builder, OperationState &state,
                       const APInt &value) {
  // The attribute's type is the signless integer type of the value's width, and that becomes the
  // result type.
  build(builder, state, builder.getIntegerAttr(
                            builder.getIntegerType(value.getBitWidth()), value));
}

void ConstantOp::build(OpBuilder &builder, OperationState &state, Type type,
                       int64_t value) {
  // The type must be an integer type. The value is taken as signed and cut to the width: for i4,
  // -1 becomes 15 (all four bits set) and 17 becomes 1.
  unsigned width = llvm::cast<IntegerType>(type).getWidth();
  build(builder, state,
        builder.getIntegerAttr(type, APInt(width, value, /*isSigned=*/true,
                                           /*implicitTrunc=*/true)));
}

LogicalResult ConstantOp::inferReturnTypes(
    MLIRContext *, std::optional<Location>, ValueRange,
    DictionaryAttr attributes, OpaqueProperties properties, RegionRange,
    SmallVectorImpl<Type> &results) {
  Adaptor adaptor({}, attributes, properties, {});
  // Inference can run before the op is verified, so the value attribute may still be missing.
  if (!adaptor.getValueAttr())
    return failure();
  results.push_back(adaptor.getValueAttr().getType());
  return success();
}

// Folding to its own value is how the folder and the constant matchers read the value from the op.
OpFoldResult ConstantOp::fold(FoldAdaptor) { return getValueAttr(); }

//===----------------------------------------------------------------------===//
// Array accesses
//===----------------------------------------------------------------------===//

LogicalResult ArrayGetOp::inferReturnTypes(
    MLIRContext *, std::optional<Location>, ValueRange operands,
    DictionaryAttr, OpaqueProperties, RegionRange,
    SmallVectorImpl<Type> &results) {
  // Inference can run on operands that have not been verified, so neither their number nor their
  // types are taken for granted.
  if (operands.empty())
    return failure();
  auto array = type_dyn_cast<ArrayType>(operands[0].getType());
  if (!array)
    return failure();
  results.push_back(array.getElementType());
  return success();
}

/// The width of an index that numbers `numElements` elements.
static unsigned getIndexWidth(uint64_t numElements) {
  // Four elements need 2 bits, five need 3. With one element or none there is nothing to choose,
  // and the index is zero bits wide.
  return numElements <= 1 ? 0 : llvm::Log2_64_Ceil(numElements);
}

/// Reads `(!hw.array<4xi8>)`; the low index's type follows from the array.
static ParseResult parseSliceTypes(OpAsmParser &parser, Type &inputType,
                                   Type &indexType) {
  // Taken before the type is read, so that the error points at the type and not behind it.
  SMLoc loc = parser.getCurrentLocation();
  if (parser.parseLParen() || parser.parseType(inputType) ||
      parser.parseRParen())
    return failure();
  auto array = type_dyn_cast<ArrayType>(inputType);
  if (!array)
    return parser.emitError(loc, "expected an array type, got ") << inputType;
  indexType = parser.getBuilder().getIntegerType(
      getIndexWidth(array.getNumElements()));
  return success();
}

// The index type is left out because parseSliceTypes derives it from the array type. That works
// because ArraySliceOp::verify accepts no other width.
static void printSliceTypes(OpAsmPrinter &printer, Operation *,
                            Type inputType, Type) {
  printer << '(' << inputType << ')';
}

LogicalResult ArraySliceOp::verify() {
  auto input = type_cast<ArrayType>(getInput().getType());
  auto result = type_cast<ArrayType>(getDst().getType());
  unsigned indexWidth = getIndexWidth(input.getNumElements());
  // The index must have exactly the width the parser would derive: 2 bits for an array of four
  // elements, neither more nor less.
  if (getLowIndex().getType().getIntOrFloatBitWidth() != indexWidth)
    return emitOpError("low index must have ") << indexWidth << " bits";
  if (input.getElementType() != result.getElementType())
    return emitOpError("result element type ")
           << result.getElementType() << " differs from the input's "
           << input.getElementType();
  if (result.getNumElements() > input.getNumElements())
    return emitOpError("result has more elements than the input");
  return success();
}

//===----------------------------------------------------------------------===//
// Routines
//===----------------------------------------------------------------------===//

/// Parameter lists up to this long are scanned: that is quicker than the
/// index, and keeps the common short lists out of it.
static constexpr size_t kMaxScannedParameters = 16;

/// The first declaration named `name` in a module's "parameters" array (may
/// be null); null when there is none. Long lists are looked up through the
/// dialect's index, so that a module whose N parameters are all referenced
/// verifies in time linear in N.
static ParamDeclAttr findParameter(ArrayAttr parameters, StringAttr name) {
  if (!parameters)
    return {};
  if (parameters.size() <= kMaxScannedParameters) {
    for (Attribute attr : parameters) {
      auto decl = llvm::dyn_cast<ParamDeclAttr>(attr);
      if (decl && decl.getName() == name)
        return decl;
    }
    return {};
  }
  auto *dialect = parameters.getContext()->getLoadedDialect<HWDialect>();
  // Maps a name to its position in this array. The cast below needs that position to hold a
  // parameter declaration, and for a name declared twice it has to be the earlier one to agree
  // with the scan above.
  const DenseMap<StringAttr, unsigned> &index =
      dialect->getParameterIndex(parameters);
  auto it = index.find(name);
  if (it == index.end())
    return {};
  return llvm::cast<ParamDeclAttr>(parameters[it->second]);
}

LogicalResult vorel::hw::checkParameterInContext(Attribute value,
                                                 Operation *module,
                                                 Operation *usingOp,
                                                 bool disallowParamRefs) {
  // Null and values that are not themselves a parameter reference are accepted without a lookup.
  auto ref = llvm::dyn_cast_or_null<ParamRefAttr>(value);
  if (!ref)
    return success();
  if (disallowParamRefs)
    return usingOp->emitOpError("parameter ")
           << ref.getName()
           << " cannot be used as a default value for a parameter";

  // The attribute is read by name, so any operation with such an array can serve as the module. A
  // null module counts as one without parameters, and the reference is then reported as unknown.
  ArrayAttr parameters =
      module ? module->getAttrOfType<ArrayAttr>("parameters") : ArrayAttr();
  ParamDeclAttr decl = findParameter(parameters, ref.getName());
  if (!decl)
    return usingOp->emitOpError("use of unknown parameter ") << ref.getName();
  if (decl.getType() != ref.getType())
    return usingOp->emitOpError("parameter ")
           << ref.getName() << " used with type " << ref.getType()
           << "; should have type " << decl.getType();
  return success();
}

bool vorel::hw::isOffset(Value base, Value index, uint64_t offset) {
  auto baseOp = base.getDefiningOp<ConstantOp>();
  auto indexOp = index.getDefiningOp<ConstantOp>();
  // False here means that the distance is not known, not that the values differ.
  if (!baseOp || !indexOp)
    return false;
  APInt baseValue = baseOp.getValue(), indexValue = indexOp.getValue();
  if (baseValue.getBitWidth() != indexValue.getBitWidth())
    return false;
  // Compare without wrapping around: one bit wider than both operands.
  unsigned width = std::max(baseValue.getBitWidth(), 64u) + 1;
  // With 8-bit constants, base 255 and offset 1 add up to 256 in 65 bits, which does not equal
  // index 0. An 8-bit sum would have wrapped to 0 and matched.
  return baseValue.zext(width) + APInt(width, offset) ==
         indexValue.zext(width);
}

#define GET_OP_CLASSES
#include "hw/HWOps.cpp.inc"

// The operation classes must be complete at this point, so their generated definitions are
// included above.
void HWDialect::registerOps() {
  addOperations<
#define GET_OP_LIST
#include "hw/HWOps.cpp.inc"
      >();
}
