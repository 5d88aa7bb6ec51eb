//===- SVFunctionOps.cpp - Functions, DPI, verbatim modules ---------------===//
//
// `sv.func` with its returns, calls and DPI imports, and the verbatim
// sources and modules.
//
//===----------------------------------------------------------------------===//

#include "sv/SVOps.h"
#include "SVParseUtils.h"

#include "hw/ModuleSignature.h"
#include "hw/ParameterList.h"

#include "mlir/Interfaces/FunctionImplementation.h"

using namespace mlir;
using namespace vorel;
using namespace vorel::sv;

//===----------------------------------------------------------------------===//
// Shared helpers
//===----------------------------------------------------------------------===//

/// Element `index` of `array` as a dictionary; the empty dictionary when the
/// array is absent or short, or the element is no dictionary.
static DictionaryAttr getDictOrEmpty(MLIRContext *context, ArrayAttr array,
                                     size_t index) {
  if (array && index < array.size())
    if (auto dict = llvm::dyn_cast<DictionaryAttr>(array[index]))
      return dict;
  return DictionaryAttr::get(context);
}

/// Element `index` of `array` as a location; the unknown location when the
/// array is absent or short, or the element is no location.
static Location getLocOrUnknown(MLIRContext *context, ArrayAttr array,
                                size_t index) {
  // The null and length tests come before the subscript, so a short array falls through to the
  // default instead of being read past its end.
  if (array && index < array.size())
    if (auto loc = llvm::dyn_cast<LocationAttr>(array[index]))
      return loc;
  // `Location` has no null state, so a missing entry needs a real value, and the unknown location
  // fills that place. Callers test for it with `isa<UnknownLoc>`, as `FuncOp::parse` does.
  return UnknownLoc::get(context);
}

/// The module type held by a `module_type` property, or null when it is
/// absent or holds another type (an operation that has not been verified).
static hw::ModuleType getModuleTypeOrNull(Attribute moduleType) {
  // Callers pass the raw property instead of calling `getModuleType()`, since they may run on an
  // operation whose property is unset or of the wrong kind. Both casts accept null, so such an
  // operation gives a null type that the caller has to test.
  if (auto typeAttr = llvm::dyn_cast_or_null<TypeAttr>(moduleType))
    return llvm::dyn_cast_or_null<hw::ModuleType>(typeAttr.getValue());
  return {};
}

/// A port description from a module-type port and what goes with it.
static hw::PortInfo makePortInfo(const hw::ModulePort &port, size_t argNum,
                                 DictionaryAttr attrs, Location loc) {
  hw::PortInfo info;
  // Assigns just the base-class part of the description, that is the name, type and direction. The
  // number, attributes and location are not held by the module type and are filled in separately.
  static_cast<hw::ModulePort &>(info) = port;
  info.argNum = argNum;
  info.attrs = attrs;
  info.loc = loc;
  return info;
}

/// `type` with its first ports renamed after `names`; ports beyond the list
/// keep their names, names beyond the ports and non-string names are
/// ignored.
static hw::ModuleType renamePorts(hw::ModuleType type,
                                  ArrayRef<Attribute> names) {
  // Types are immutable and uniqued in the context, so the ports are copied, edited in the copy
  // and turned into a new type. The operation keeps its old type until the caller stores the
  // result.
  SmallVector<hw::ModulePort> ports(type.getPorts());
  // `zip` stops at the shorter list and hands out references, so the assignment writes into
  // `ports`. With three ports and the names `"a"` and a unit attribute, port 0 becomes `a`, port 1
  // keeps its name because the entry is no string, and port 2 is never reached.
  for (auto [port, name] : llvm::zip(ports, names))
    if (auto text = llvm::dyn_cast_or_null<StringAttr>(name))
      port.name = text;
  return hw::ModuleType::get(type.getContext(), ports);
}

/// Fails unless `array`, when present, has `expected` entries: every reader
/// of a per-port array indexes it by port.
static LogicalResult verifyEntryCount(Operation *op, ArrayAttr array,
                                      StringRef name, size_t expected,
                                      StringRef perWhat) {
  // An absent array passes, because `getDictOrEmpty` and `getLocOrUnknown` supply a default for
  // it. A present one must match exactly: two entries for three ports are reported as "expected 3,
  // got 2".
  if (!array || array.size() == expected)
    return success();
  return op->emitOpError("'")
         << name << "' must have one entry per " << perWhat << ": expected "
         << expected << ", got " << array.size();
}

/// Reports that the attribute dictionary read at `dictLoc` repeats `name`,
/// which the syntax already set.
static ParseResult emitRepeatedAttrError(OpAsmParser &parser,
                                         OperationState &result, SMLoc dictLoc,
                                         StringAttr name) {
  return emitOpParseError(parser, result, dictLoc)
         << "attribute '" << name.getValue()
         << "' is set by the syntax and may not be repeated in the attribute "
            "dictionary";
}

/// Checks the attribute dictionary that a hand-written parser read at
/// `dictLoc`: its inherent attributes must satisfy their constraints, and it
/// may not repeat an attribute that the syntax already set in `given`, since
/// the entry would silently replace what the syntax said.
static ParseResult checkParsedAttrDict(OpAsmParser &parser,
                                       OperationState &result, SMLoc dictLoc,
                                       NamedAttrList &dict,
                                       const NamedAttrList &given) {
  // The constraints are checked before the search for repeats, so an ill-typed entry is reported
  // as such even when it also repeats a name.
  if (checkParsedInherentAttrs(parser, result, dictLoc, dict))
    return failure();
  // `given` must still hold only what the syntax set. Callers therefore append `dict` to the
  // operation's attributes after this check; appended earlier, each entry would be found as a
  // repeat of itself. In a call, for example, a `callee` entry is refused because `parseCall` has
  // already added the symbol.
  for (NamedAttribute attr : dict)
    if (given.get(attr.getName()))
      return emitRepeatedAttrError(parser, result, dictLoc, attr.getName());
  return success();
}

/// The `sv.func` named by a call or an import, or null after reporting that
/// there is none.
static FuncOp lookupFunction(Operation *op, FlatSymbolRefAttr callee,
                             SymbolTableCollection &symbolTable) {
  // The search starts at `op` and uses the nearest enclosing symbol table. A symbol that exists
  // but names another kind of operation also turns into null here, so it gets the same message as
  // a missing one.
  auto func = llvm::dyn_cast_or_null<FuncOp>(
      symbolTable.lookupNearestSymbolFrom(op, callee));
  if (!func)
    op->emitError("cannot find function declaration '")
        << callee.getValue() << "'";
  return func;
}

/// Reads a discardable array attribute, null when absent or of another kind.
static ArrayAttr getArrayAttr(Operation *op, StringRef name) {
  return op->getAttrOfType<ArrayAttr>(name);
}

/// Stores a discardable array attribute; a null array removes it.
static void setArrayAttr(Operation *op, StringRef name, ArrayAttr value) {
  // An attribute entry needs a non-null value, so clearing has to go through `removeAttr`.
  if (value)
    op->setAttr(name, value);
  else
    op->removeAttr(name);
}

/// The discardable attributes that hold the argument and result attributes
/// of MLIR's call and function interfaces. They are kept apart from the
/// per-port dictionaries, which may hold any attribute, whereas MLIR's
/// function verifier admits only dialect attributes in these.
static constexpr StringLiteral kArgAttrsName = "arg_attrs";
static constexpr StringLiteral kResAttrsName = "res_attrs";

//===----------------------------------------------------------------------===//
// FuncOp
//===----------------------------------------------------------------------===//

/// The location of port `portId`: an output's from `result_locs`; an
/// input's from the entry block when there is one, else from `input_locs`.
static Location getFuncPortLoc(FuncOp op, hw::ModuleType type,
                               size_t portId) {
  MLIRContext *context = op.getContext();
  // Outputs have no block argument, so they are looked up in `result_locs` whether or not the
  // function has a body. Both location arrays are indexed by the number within their own group,
  // not by the port number.
  if (type.isOutput(portId))
    return getLocOrUnknown(context, op.getResultLocsAttr(),
                           type.getOutputIdForPortId(portId));
  size_t inputId = type.getInputIdForPortId(portId);
  // An empty region has no front block, so this test must precede the call to `front()`.
  if (op.getBody().empty())
    return getLocOrUnknown(context, op.getInputLocsAttr(), inputId);
  Block &entry = op.getBody().front();
  // The entry block can hold fewer arguments than the type has inputs, for instance after the
  // module type alone was replaced. The port then gets the unknown location.
  if (inputId < entry.getNumArguments())
    return entry.getArgument(inputId).getLoc();
  return UnknownLoc::get(context);
}

/// The description of port `portId`; outputs and non-outputs are numbered
/// separately.
static hw::PortInfo getFuncPort(FuncOp op, hw::ModuleType type,
                                size_t portId) {
  // For the ports `in a, out x, in b`, port 2 (`b`) gets number 1 as the second input, and port 1
  // (`x`) gets number 0 as the first output.
  size_t argNum = type.isOutput(portId) ? type.getOutputIdForPortId(portId)
                                        : type.getInputIdForPortId(portId);
  // The attribute dictionaries are indexed by the port number over the whole list, unlike the
  // locations, which are split into inputs and outputs.
  return makePortInfo(
      type.getPorts()[portId], argNum,
      getDictOrEmpty(op.getContext(), op.getPerArgumentAttrsAttr(), portId),
      getFuncPortLoc(op, type, portId));
}

/// `type` with the given input and output types, names and directions kept;
/// null when the counts differ or an inout port is not given an inout type.
/// A changed number of ports cannot be told apart from changed types, so
/// such edits are refused rather than guessed.
static hw::ModuleType retypePorts(hw::ModuleType type, TypeRange inputs,
                                  TypeRange results) {
  // Equal counts also keep the two subscripts in the loop below within range.
  if (inputs.size() != type.getNumInputs() ||
      results.size() != type.getNumOutputs())
    return {};
  SmallVector<hw::ModulePort> ports(type.getPorts());
  for (auto [portId, port] : llvm::enumerate(ports)) {
    if (port.dir == hw::ModulePort::Output) {
      port.type = results[type.getOutputIdForPortId(portId)];
      continue;
    }
    Type newType = inputs[type.getInputIdForPortId(portId)];
    // The module type stores the element type of an inout port and expresses the rest by the
    // direction, whereas `inputs` carries the wrapped type. An `hw::InOutType` around `i8` is thus
    // stored as `i8`; keeping the wrapper would make the port an inout of an inout.
    if (port.dir == hw::ModulePort::InOut) {
      auto inout = llvm::dyn_cast<hw::InOutType>(newType);
      if (!inout)
        return {};
      newType = inout.getElementType();
    }
    port.type = newType;
  }
  return hw::ModuleType::get(type.getContext(), ports);
}

// Finds the type of the output that stands for the function's return value: the last port,
// provided that it is an output and its dictionary holds the marker as a unit attribute. In every
// other case the result is null, which callers use as a yes-or-no test. It reads the raw module
// type, so it can be asked before the operation is verified.
Type FuncOp::getExplicitlyReturnedType() {
  hw::ModuleType type = getModuleTypeOrNull(getProperties().module_type);
  ArrayAttr portAttrs = getPerArgumentAttrsAttr();
  if (!type || !portAttrs || type.getNumOutputs() == 0)
    return {};
  // At least one output exists at this point, so the port count is not zero and the subtraction
  // cannot wrap around.
  size_t lastPort = type.getNumPorts() - 1;
  if (!type.isOutput(lastPort))
    return {};
  DictionaryAttr attrs = getDictOrEmpty(getContext(), portAttrs, lastPort);
  // Only a unit attribute counts as the marker; a value of another kind under the same name is
  // treated as if it were absent.
  if (!llvm::isa_and_present<UnitAttr>(
          attrs.get(getExplicitlyReturnedAttrName())))
    return {};
  return type.getPorts()[lastPort].type;
}

// Lists the ports in signature order. The explicitly returned port can only be the last one, so
// leaving it out means stopping one port early: with three ports and the last one marked, ports 0
// and 1 are returned.
SmallVector<hw::PortInfo> FuncOp::getPortList(bool excludeExplicitReturn) {
  hw::ModuleType type = getModuleType();
  size_t numPorts = type.getNumPorts();
  if (excludeExplicitReturn && getExplicitlyReturnedType())
    --numPorts;
  SmallVector<hw::PortInfo> ports;
  ports.reserve(numPorts);
  for (size_t portId = 0; portId < numPorts; ++portId)
    ports.push_back(getFuncPort(*this, type, portId));
  return ports;
}

SmallVector<hw::PortInfo> FuncOp::getPortList() {
  return getPortList(/*excludeExplicitReturn=*/false);
}

hw::PortInfo FuncOp::getPort(size_t portId) {
  return getFuncPort(*this, getModuleType(), portId);
}

size_t FuncOp::getPortIdForInputId(size_t inputId) {
  return getModuleType().getPortIdForInputId(inputId);
}

size_t FuncOp::getPortIdForOutputId(size_t outputId) {
  return getModuleType().getPortIdForOutputId(outputId);
}

size_t FuncOp::getNumPorts() { return getModuleType().getNumPorts(); }
size_t FuncOp::getNumInputPorts() { return getModuleType().getNumInputs(); }
size_t FuncOp::getNumOutputPorts() { return getModuleType().getNumOutputs(); }

hw::ModuleType FuncOp::getHWModuleType() { return getModuleType(); }

// Replaces the type alone. The per-port attributes, the stored locations and the block arguments
// stay as they were, so a caller that changes the number of ports must update them too, or
// `verify` rejects the arrays that no longer match.
void FuncOp::setHWModuleType(hw::ModuleType type) { setModuleType(type); }

// The result is empty, not a list of empty dictionaries, when the function has no attribute array.
// Callers must not assume one entry per port.
SmallVector<Attribute> FuncOp::getAllPortAttrs() {
  if (ArrayAttr attrs = getPerArgumentAttrsAttr())
    return SmallVector<Attribute>(attrs.getValue());
  return {};
}

// The list is stored as given, in port order and with outputs included. Its length is checked only
// by `verify`, which wants one entry per port.
void FuncOp::setAllPortAttrs(ArrayRef<Attribute> attrs) {
  setPerArgumentAttrsAttr(ArrayAttr::get(getContext(), attrs));
}

void FuncOp::removeAllPortAttrs() { removePerArgumentAttrsAttr(); }

// Returns exactly one location per port, in port order, merging the outputs' array with the block
// arguments or the declaration's array. A port without a recorded location yields the unknown one.
SmallVector<Location> FuncOp::getAllPortLocs() {
  hw::ModuleType type = getModuleType();
  SmallVector<Location> locs;
  locs.reserve(type.getNumPorts());
  for (size_t portId = 0, e = type.getNumPorts(); portId < e; ++portId)
    locs.push_back(getFuncPortLoc(*this, type, portId));
  return locs;
}

// The counterpart of `getAllPortLocs`: splits a list in port order into the places where locations
// are kept. For `in a, out x, in b` the first and third entries go to the inputs and the second to
// `result_locs`.
void FuncOp::setAllPortLocsAttrs(ArrayRef<Attribute> locs) {
  hw::ModuleType type = getModuleType();
  MLIRContext *context = getContext();
  ArrayAttr given = ArrayAttr::get(context, locs);
  SmallVector<Attribute> inputLocs, resultLocs;
  for (size_t portId = 0, e = type.getNumPorts(); portId < e; ++portId) {
    // Short lists and entries that are no location are filled with the unknown location, so both
    // output lists end up with the lengths that `verify` demands.
    Attribute loc = getLocOrUnknown(context, given, portId);
    (type.isOutput(portId) ? resultLocs : inputLocs).push_back(loc);
  }
  setResultLocsAttr(ArrayAttr::get(context, resultLocs));
  // A declaration has no block arguments to carry the input locations, so they go into
  // `input_locs`. For a definition the block arguments are the source that `getFuncPortLoc` reads,
  // and the attribute is left alone.
  if (getBody().empty()) {
    setInputLocsAttr(ArrayAttr::get(context, inputLocs));
    return;
  }
  Block &entry = getBody().front();
  // The cast cannot fail, because each entry of `inputLocs` came from `getLocOrUnknown`.
  for (auto [arg, loc] : llvm::zip(entry.getArguments(), inputLocs))
    arg.setLoc(llvm::cast<LocationAttr>(loc));
}

// `names` runs over all ports, outputs included. Block arguments need no change, since
// `getAsmBlockArgumentNames` takes their printed names from the module type.
void FuncOp::setAllPortNames(ArrayRef<Attribute> names) {
  setModuleType(renamePorts(getModuleType(), names));
}

void FuncOp::getAsmBlockArgumentNames(Region &region,
                                      OpAsmSetValueNameFn setNameFn) {
  // The printer may ask for names on an operation that failed verification, so the type is read
  // from the raw property and may be null.
  hw::ModuleType type = getModuleTypeOrNull(getProperties().module_type);
  if (region.empty() || !type)
    return;
  // Block arguments exist for the non-output ports only, in port order, so they pair up with the
  // input names and not with the full port list.
  for (auto [arg, name] :
       llvm::zip(region.front().getArguments(), type.getInputNames()))
    setNameFn(arg, llvm::cast<StringAttr>(name).getValue());
}

// The interface attributes live apart from `per_argument_attrs`, whose
// dictionaries are those of the ports and may hold any attribute.
ArrayAttr FuncOp::getArgAttrsAttr() {
  return getArrayAttr(*this, kArgAttrsName);
}
ArrayAttr FuncOp::getResAttrsAttr() {
  return getArrayAttr(*this, kResAttrsName);
}
void FuncOp::setArgAttrsAttr(ArrayAttr attrs) {
  setArrayAttr(*this, kArgAttrsName, attrs);
}
void FuncOp::setResAttrsAttr(ArrayAttr attrs) {
  setArrayAttr(*this, kResAttrsName, attrs);
}
// Returns the attribute that was removed, or null when there was none.
Attribute FuncOp::removeArgAttrsAttr() {
  return (*this)->removeAttr(kArgAttrsName);
}
Attribute FuncOp::removeResAttrsAttr() {
  return (*this)->removeAttr(kResAttrsName);
}

// A null region is how the callable interface marks an external function, so analyses that follow
// calls do not look for a body here.
Region *FuncOp::getCallableRegion() {
  return getBody().empty() ? nullptr : &getBody();
}

// The returned array points into the storage of the function type. That storage is uniqued in the
// context and outlives this call, so the reference does not dangle.
ArrayRef<Type> FuncOp::getArgumentTypes() {
  return getModuleType().getFuncType().getInputs();
}

ArrayRef<Type> FuncOp::getResultTypes() {
  return getModuleType().getFuncType().getResults();
}

Type FuncOp::getFunctionType() { return getModuleType().getFuncType(); }

void FuncOp::setFunctionTypeAttr(TypeAttr type) {
  Type newType = type ? type.getValue() : Type();
  // A module type brings its own names and directions, so it replaces the signature as a whole,
  // without comparison to the current ports.
  if (auto moduleType = llvm::dyn_cast_or_null<hw::ModuleType>(newType)) {
    setModuleType(moduleType);
    return;
  }
  // A plain function type keeps the ports' names and directions; one that
  // does not fit the ports leaves the signature unchanged.
  auto funcType = llvm::dyn_cast_or_null<FunctionType>(newType);
  hw::ModuleType current = getModuleTypeOrNull(getProperties().module_type);
  if (!funcType || !current)
    return;
  // With the ports `in a : i8, out x : i8`, the type `(i16) -> i16` gives `in a : i16, out x :
  // i16`. The type `(i16, i16) -> i16` has one input too many, `retypePorts` returns null, and
  // nothing is stored.
  if (hw::ModuleType retyped = retypePorts(current, funcType.getInputs(),
                                           funcType.getResults()))
    setModuleType(retyped);
}

Type FuncOp::cloneTypeWith(TypeRange inputs, TypeRange results) {
  // A null type makes MLIR's argument and result editing fail cleanly.
  return retypePorts(getModuleType(), inputs, results);
}

// Compares each per-port array with the part of the signature it describes. With two inputs and
// one output, the attribute array needs three entries, `input_locs` two and `result_locs` one.
// Inout ports count among the inputs. The first mismatch ends the check.
LogicalResult FuncOp::verify() {
  hw::ModuleType type = getModuleType();
  if (failed(verifyEntryCount(*this, getPerArgumentAttrsAttr(),
                              getPerArgumentAttrsAttrName(),
                              type.getNumPorts(), "port")) ||
      failed(verifyEntryCount(*this, getInputLocsAttr(),
                              getInputLocsAttrName(), type.getNumInputs(),
                              "non-output port")) ||
      failed(verifyEntryCount(*this, getResultLocsAttr(),
                              getResultLocsAttrName(), type.getNumOutputs(),
                              "output port")))
    return failure();
  return success();
}

// Reads an optional visibility, the symbol name, the port signature, an optional `attributes`
// dictionary and an optional body. The signature is split up as it is read: types go into the
// module type, dictionaries into the attribute array, and locations either into arrays or onto the
// body's arguments.
ParseResult FuncOp::parse(OpAsmParser &parser, OperationState &result) {
  MLIRContext *context = parser.getContext();
  (void)mlir::impl::parseOptionalVisibilityKeyword(parser, result.attributes);
  StringAttr symName;
  if (vorel::parseSymbolName(parser, symName, getSymNameAttrName(result.name),
                             result.attributes))
    return failure();

  SmallVector<hw::module_like_impl::PortParse> ports;
  TypeAttr moduleType;
  if (hw::module_like_impl::parseModuleSignature(parser, ports, moduleType))
    return failure();
  result.addAttribute(getModuleTypeAttrName(result.name), moduleType);

  SmallVector<Attribute> portAttrs, inputLocs, resultLocs;
  bool knownInputLoc = false, knownResultLoc = false;
  for (const hw::module_like_impl::PortParse &port : ports) {
    // A port without attributes still gets an empty dictionary, so that the entries stay aligned
    // with the port numbers and their count passes `verify`.
    portAttrs.push_back(port.attrs ? port.attrs : DictionaryAttr::get(context));
    Location loc = port.sourceLoc ? *port.sourceLoc : UnknownLoc::get(context);
    // Remembers whether a group has at least one real location. An array of nothing but unknown
    // locations is not stored, since `getFuncPortLoc` gives the same answer when the array is
    // absent.
    bool known = !llvm::isa<UnknownLoc>(loc);
    if (port.direction == hw::ModulePort::Output) {
      resultLocs.push_back(loc);
      knownResultLoc |= known;
    } else {
      inputLocs.push_back(loc);
      knownInputLoc |= known;
    }
  }
  result.addAttribute(getPerArgumentAttrsAttrName(result.name),
                      ArrayAttr::get(context, portAttrs));
  if (knownResultLoc)
    result.addAttribute(getResultLocsAttrName(result.name),
                        ArrayAttr::get(context, resultLocs));

  // Taken before the dictionary is read, so that a complaint about one of its entries points at
  // its start and not at what follows.
  SMLoc dictLoc = parser.getCurrentLocation();
  NamedAttrList dict;
  // At this point `result.attributes` holds what the syntax has set so far. `input_locs` is not
  // among it, because whether it is needed depends on the body; its repeat check comes later.
  if (parser.parseOptionalAttrDictWithKeyword(dict) ||
      checkParsedAttrDict(parser, result, dictLoc, dict, result.attributes))
    return failure();
  result.attributes.append(dict);

  SmallVector<OpAsmParser::Argument> entryArgs;
  // Outputs get no block argument. The others keep their port order, so argument number and input
  // number are the same, which `getFuncPortLoc` relies on.
  for (const hw::module_like_impl::PortParse &port : ports)
    if (port.direction != hw::ModulePort::Output)
      entryArgs.push_back(port);

  Region *body = result.addRegion();
  SMLoc bodyLoc = parser.getCurrentLocation();
  // The result has no value when no region follows. That is not an error but a declaration, and it
  // is the case handled by the `else if` below.
  OptionalParseResult parsedBody = parser.parseOptionalRegion(
      *body, entryArgs, /*enableNameShadowing=*/false);
  if (parsedBody.has_value()) {
    if (failed(*parsedBody))
      return failure();
    // An empty region is the mark of a declaration throughout this operation. Accepting an empty
    // pair of braces would turn a written definition into a declaration.
    if (body->empty())
      return parser.emitError(bodyLoc, "expected non-empty function body");
  } else if (knownInputLoc) {
    // Only a declaration keeps its input locations in `input_locs`; a
    // definition keeps them on the body's arguments, so only here can the
    // dictionary repeat what the syntax says.
    StringAttr inputLocsName = getInputLocsAttrName(result.name);
    if (dict.get(inputLocsName))
      return emitRepeatedAttrError(parser, result, dictLoc, inputLocsName);
    if (hw::module_like_impl::checkInputLocationsKeptInAttribute(parser,
                                                                 ports))
      return failure();
    result.addAttribute(inputLocsName, ArrayAttr::get(context, inputLocs));
  }
  return success();
}

void FuncOp::print(OpAsmPrinter &p) {
  p << ' ';
  // The visibility is written as a keyword before the name, where `parse` expects it, and is
  // therefore elided from the dictionary below.
  if (auto visibility = (*this)->getAttrOfType<StringAttr>(
          SymbolTable::getVisibilityAttrName()))
    p << visibility.getValue() << ' ';
  p.printSymbolName(getSymName());
  hw::module_like_impl::printModuleSignatureNew(
      p, getBody(), getModuleType(), getAllPortAttrs(), getAllPortLocs());
  // The port list writes `input_locs` only for a declaration; a definition
  // writes its block arguments' locations there, so its `input_locs` would
  // otherwise be lost.
  SmallVector<StringRef, 5> elided = {
      SymbolTable::getVisibilityAttrName(), getModuleTypeAttrName(),
      getPerArgumentAttrsAttrName(), getResultLocsAttrName()};
  if (getBody().empty())
    elided.push_back(getInputLocsAttrName());
  // This helper leaves out the symbol name by itself, which is why the list of elided names does
  // not contain it.
  function_interface_impl::printFunctionAttributes(p, *this, elided);
  if (getBody().empty())
    return;
  p << ' ';
  // The signature has already introduced the argument names, and `parse` builds the entry block's
  // arguments from it, so printing them again with the block would give text that does not read
  // back.
  p.printRegion(getBody(), /*printEntryBlockArgs=*/false,
                /*printBlockTerminators=*/true, /*printEmptyBlock=*/false);
}

//===----------------------------------------------------------------------===//
// ReturnOp
//===----------------------------------------------------------------------===//

LogicalResult ReturnOp::verify() {
  // Looks at the immediate parent, not at the nearest enclosing function. The cast asserts, so a
  // return must sit directly in the body of an `sv.func`.
  auto func = llvm::cast<FuncOp>((*this)->getParentOp());
  hw::ModuleType type = getModuleTypeOrNull(func.getProperties().module_type);
  if (!type)
    return success(); // The function reports its own signature.
  FunctionType funcType = type.getFuncType();
  ArrayRef<Type> expected = funcType.getResults();
  // The counts are compared first because `zip` below stops at the shorter list and would let
  // surplus operands or results go unnoticed.
  if (getNumOperands() != expected.size())
    return emitOpError("must have same number of operands as region results.");
  // Reports the first mismatch only. For results `i8, i1` and operands `i8, i2` the message names
  // operand 1, expected `i1`, got `i2`.
  for (auto [index, types] :
       llvm::enumerate(llvm::zip(getOperandTypes(), expected))) {
    auto [actual, wanted] = types;
    if (actual != wanted)
      return emitOpError("output types must match function. In operand ")
             << index << ", expected " << wanted << ", but got " << actual
             << ".";
  }
  return success();
}

//===----------------------------------------------------------------------===//
// FuncCallOp and FuncCallProceduralOp
//===----------------------------------------------------------------------===//

/// The last result of `call` when `callee` has an explicitly returned port
/// and the call has a result to stand for it.
static Value getCallExplicitlyReturnedValue(Operation *call, FuncOp callee) {
  // A null callee is accepted and gives a null value, so the result of a failed lookup can be
  // passed in directly.
  if (!callee || !callee.getExplicitlyReturnedType() ||
      call->getNumResults() == 0)
    return {};
  // The marked port is the last port and an output, hence also the last output. Call results
  // follow the order of the outputs, so it corresponds to the last result.
  return call->getResults().back();
}

/// The callee as a callable: the "callee" attribute when it is a symbol
/// reference, else a null callable.
static CallInterfaceCallable getCallCallable(Operation *call) {
  if (auto callee = call->getAttrOfType<SymbolRefAttr>("callee"))
    return callee;
  return {};
}

/// Stores a symbol callable as "callee"; a value callable names no function
/// and is not stored.
static void setCallCallable(Operation *call, CallInterfaceCallable callee) {
  if (auto symbol = llvm::dyn_cast_if_present<SymbolRefAttr>(callee))
    call->setAttr("callee", symbol);
}

/// Reads `@callee(%inputs) {attrs} : (types) -> results`.
static ParseResult parseCall(OpAsmParser &parser, OperationState &result) {
  FlatSymbolRefAttr callee;
  SmallVector<OpAsmParser::UnresolvedOperand> inputs;
  if (vorel::parseSymbolRef(parser, callee) || parser.parseLParen())
    return failure();
  // Added before the dictionary is read, so that `checkParsedAttrDict` can see a second `callee`
  // there.
  result.addAttribute("callee", callee);
  // Kept for `resolveOperands`, which reports at this place when the number of operands differs
  // from the number of input types.
  SMLoc inputsLoc = parser.getCurrentLocation();
  if (parser.parseOperandList(inputs) || parser.parseRParen())
    return failure();

  SMLoc dictLoc = parser.getCurrentLocation();
  NamedAttrList dict;
  FunctionType type;
  if (parser.parseOptionalAttrDict(dict) ||
      checkParsedAttrDict(parser, result, dictLoc, dict, result.attributes) ||
      parser.parseColon() || parser.parseType(type))
    return failure();
  result.attributes.append(dict);
  // Operand and result types come from the trailing function type. The callee is not looked up
  // while parsing, since it may be defined further down in the text; `verifySymbolUses` resolves
  // it later.
  result.addTypes(type.getResults());
  return parser.resolveOperands(inputs, type.getInputs(), inputsLoc,
                                result.operands);
}

// Writes the form that `parseCall` reads. The callee is elided from the dictionary because the
// parser rejects it there, while `arg_attrs` and `res_attrs` are ordinary entries and appear in
// it.
static void printCall(OpAsmPrinter &p, Operation *call,
                      FlatSymbolRefAttr callee, OperandRange inputs) {
  p << ' ';
  p.printAttributeWithoutType(callee);
  p << '(' << inputs << ')';
  p.printOptionalAttrDict(call->getAttrs(), {"callee"});
  p << " : ";
  p.printFunctionalType(inputs.getTypes(), call->getResultTypes());
}

// Gives both call operations the same syntax and the same answers to MLIR's call interface. They
// differ in `verifySymbolUses`, which is therefore written out for each below. A change here
// affects both operations.
#define DEFINE_CALL_METHODS(CallOp)                                            \
  ParseResult CallOp::parse(OpAsmParser &parser, OperationState &result) {     \
    return parseCall(parser, result);                                          \
  }                                                                            \
  void CallOp::print(OpAsmPrinter &p) {                                        \
    printCall(p, *this, getCalleeAttr(), getInputs());                         \
  }                                                                            \
  Value CallOp::getExplicitlyReturnedValue(FuncOp callee) {                    \
    return getCallExplicitlyReturnedValue(*this, callee);                      \
  }                                                                            \
  CallInterfaceCallable CallOp::getCallableForCallee() {                       \
    return getCallCallable(*this);                                             \
  }                                                                            \
  void CallOp::setCalleeFromCallable(CallInterfaceCallable callee) {           \
    setCallCallable(*this, callee);                                            \
  }                                                                            \
  Operation::operand_range CallOp::getArgOperands() { return getInputs(); }    \
  MutableOperandRange CallOp::getArgOperandsMutable() {                        \
    return getInputsMutable();                                                 \
  }                                                                            \
  ArrayAttr CallOp::getArgAttrsAttr() {                                        \
    return getArrayAttr(*this, kArgAttrsName);                                 \
  }                                                                            \
  ArrayAttr CallOp::getResAttrsAttr() {                                        \
    return getArrayAttr(*this, kResAttrsName);                                 \
  }                                                                            \
  void CallOp::setArgAttrsAttr(ArrayAttr attrs) {                              \
    setArrayAttr(*this, kArgAttrsName, attrs);                                 \
  }                                                                            \
  void CallOp::setResAttrsAttr(ArrayAttr attrs) {                              \
    setArrayAttr(*this, kResAttrsName, attrs);                                 \
  }                                                                            \
  Attribute CallOp::removeArgAttrsAttr() {                                     \
    return (*this)->removeAttr(kArgAttrsName);                                 \
  }                                                                            \
  Attribute CallOp::removeResAttrsAttr() {                                     \
    return (*this)->removeAttr(kResAttrsName);                                 \
  }

DEFINE_CALL_METHODS(FuncCallOp)
DEFINE_CALL_METHODS(FuncCallProceduralOp)
#undef DEFINE_CALL_METHODS

LogicalResult
FuncCallOp::verifySymbolUses(SymbolTableCollection &symbolTable) {
  FuncOp callee = lookupFunction(*this, getCalleeAttr(), symbolTable);
  if (!callee)
    return failure();
  // One output together with an explicitly returned type means that this output is the returned
  // one. A function without outputs fails, as does one with a marked return and a further output,
  // since outside a procedure the call is an expression with a single value.
  if (callee.getModuleType().getNumOutputs() == 1 &&
      callee.getExplicitlyReturnedType())
    return success();
  InFlightDiagnostic diag = emitError(
      "function called in a non-procedural region must return a single "
      "result");
  // The note points at the function, because the cause may lie in its signature and not at the
  // call.
  diag.attachNote(callee.getLoc()) << "doesn't satisfy the constraint";
  // The diagnostic converts to a failure and is emitted when it goes out of scope.
  return diag;
}

LogicalResult
FuncCallProceduralOp::verifySymbolUses(SymbolTableCollection &symbolTable) {
  // A procedural call puts no condition on the outputs; the callee only has to resolve to an
  // `sv.func`.
  return success(lookupFunction(*this, getCalleeAttr(), symbolTable));
}

//===----------------------------------------------------------------------===//
// FuncDPIImportOp
//===----------------------------------------------------------------------===//

ParseResult FuncDPIImportOp::parse(OpAsmParser &parser,
                                   OperationState &result) {
  // Without the keyword the attribute stays unset, and `print` then writes no keyword either.
  if (succeeded(parser.parseOptionalKeyword("linkage"))) {
    StringAttr linkageName;
    if (parser.parseAttribute(linkageName))
      return failure();
    result.addAttribute(getLinkageNameAttrName(result.name), linkageName);
  }
  FlatSymbolRefAttr callee;
  if (vorel::parseSymbolRef(parser, callee))
    return failure();
  result.addAttribute(getCalleeAttrName(result.name), callee);

  // A linkage name is refused in the dictionary only if the keyword form has set one. Otherwise
  // the entry is accepted, and `print` writes it back in the keyword form.
  SMLoc dictLoc = parser.getCurrentLocation();
  NamedAttrList dict;
  if (parser.parseOptionalAttrDict(dict) ||
      checkParsedAttrDict(parser, result, dictLoc, dict, result.attributes))
    return failure();
  result.attributes.append(dict);
  return success();
}

void FuncDPIImportOp::print(OpAsmPrinter &p) {
  if (StringAttr linkageName = getLinkageNameAttr()) {
    p << " linkage ";
    // A string read with a type keeps it; an untyped one prints bare.
    p.printAttribute(linkageName);
  }
  p << ' ';
  p.printAttributeWithoutType(getCalleeAttr());
  // Both names are elided because they were written ahead of the dictionary; `parse` would refuse
  // the repeated entries.
  p.printOptionalAttrDict((*this)->getAttrs(),
                          {getLinkageNameAttrName(), getCalleeAttrName()});
}

LogicalResult
FuncDPIImportOp::verifySymbolUses(SymbolTableCollection &symbolTable) {
  FuncOp callee = lookupFunction(*this, getCalleeAttr(), symbolTable);
  if (!callee)
    return failure();
  // An empty body marks a declaration. The import stands for a function implemented elsewhere, so
  // one with a body of its own is refused.
  if (!callee.getBody().empty())
    return emitError("imported function must be a declaration but '")
           << getCallee() << "' is defined";
  return success();
}

//===----------------------------------------------------------------------===//
// SVVerbatimSourceOp
//===----------------------------------------------------------------------===//

ParseResult SVVerbatimSourceOp::parse(OpAsmParser &parser,
                                      OperationState &result) {
  (void)mlir::impl::parseOptionalVisibilityKeyword(parser, result.attributes);
  StringAttr symName;
  if (vorel::parseSymbolName(parser, symName, getSymNameAttrName(result.name),
                             result.attributes))
    return failure();
  ArrayAttr parameters;
  if (parseOptionalParameterList(parser, parameters))
    return failure();
  // Stored before the dictionary is read, so that a second parameter list inside it is reported as
  // a repeat.
  result.addAttribute(getParametersAttrName(result.name), parameters);

  SMLoc dictLoc = parser.getCurrentLocation();
  NamedAttrList dict;
  if (parser.parseOptionalAttrDictWithKeyword(dict) ||
      checkParsedAttrDict(parser, result, dictLoc, dict, result.attributes))
    return failure();
  result.attributes.append(dict);
  return success();
}

void SVVerbatimSourceOp::print(OpAsmPrinter &p) {
  p << ' ';
  if (auto visibility = (*this)->getAttrOfType<StringAttr>(
          SymbolTable::getVisibilityAttrName()))
    p << visibility.getValue() << ' ';
  p.printSymbolName(getSymName());
  printOptionalParameterList(p, *this, getParametersAttr());
  // Unlike `printFunctionAttributes`, this call elides nothing on its own, so the symbol name has
  // to be listed along with the parameters and the visibility.
  p.printOptionalAttrDictWithKeyword(
      (*this)->getAttrs(),
      {getSymNameAttrName(), getParametersAttrName(),
       SymbolTable::getVisibilityAttrName()});
}

LogicalResult SVVerbatimSourceOp::verify() {
  if (getContent().empty())
    return emitOpError("missing or empty content attribute");
  return success();
}

LogicalResult
SVVerbatimSourceOp::verifySymbolUses(SymbolTableCollection &symbolTable) {
  // The file references are checked here and not in `verify`, because resolving them takes a
  // symbol table. The list is optional, and its absence is valid.
  ArrayAttr files = getAdditionalFilesAttr();
  if (!files)
    return success();
  for (Attribute entry : files) {
    // The array may hold attributes of any kind, so each entry is tested before it is used as a
    // symbol.
    auto file = llvm::dyn_cast_or_null<FlatSymbolRefAttr>(entry);
    if (!file)
      return emitOpError(
          "additional_files must contain flat symbol references");
    Operation *target = symbolTable.lookupNearestSymbolFrom(*this, file);
    if (!target)
      return emitOpError("references nonexistent file ") << file.getValue();
    // The target is recognised by its operation name, which needs no C++ class of the other
    // dialect. The null test above has to come first, since the name is read through the pointer.
    if (target->getName().getStringRef() != "emit.file")
      return emitOpError("references ")
             << file.getValue() << ", which is not an emit.file";
  }
  return success();
}

//===----------------------------------------------------------------------===//
// SVVerbatimModuleOp
//===----------------------------------------------------------------------===//

void SVVerbatimModuleOp::build(OpBuilder &builder, OperationState &state,
                               StringAttr name, ArrayRef<hw::PortInfo> ports,
                               FlatSymbolRefAttr source, ArrayAttr parameters,
                               StringAttr verilogName) {
  MLIRContext *context = builder.getContext();
  SmallVector<hw::ModulePort> modulePorts;
  SmallVector<Attribute> portAttrs, portLocs;
  for (const hw::PortInfo &port : ports) {
    // Copies only the name, type and direction out of the description. The other fields go into
    // the two parallel arrays.
    hw::ModulePort modulePort = port;
    // Callers may describe an inout port by its wrapped type. It is brought into the form module
    // types use: an `hw::InOutType` around `i4` becomes type `i4` with direction `InOut`, whatever
    // direction was given.
    if (auto inout = llvm::dyn_cast<hw::InOutType>(port.type)) {
      modulePort.type = inout.getElementType();
      modulePort.dir = hw::ModulePort::InOut;
    }
    modulePorts.push_back(modulePort);
    // Missing attributes and locations get a default instead of being skipped. `getPort` indexes
    // both arrays by port number, so one skipped entry would shift those of all later ports.
    portAttrs.push_back(port.attrs ? port.attrs : DictionaryAttr::get(context));
    portLocs.push_back(port.loc ? port.loc : UnknownLoc::get(context));
  }
  build(builder, state, name,
        TypeAttr::get(hw::ModuleType::get(context, modulePorts)),
        builder.getArrayAttr(portAttrs), builder.getArrayAttr(portLocs),
        parameters, source, verilogName);
}

SmallVector<hw::PortInfo> SVVerbatimModuleOp::getPortList() {
  hw::ModuleType type = getModuleType();
  SmallVector<hw::PortInfo> ports;
  ports.reserve(type.getNumPorts());
  for (size_t portId = 0, e = type.getNumPorts(); portId < e; ++portId)
    ports.push_back(getPort(portId));
  return ports;
}

// Attributes and locations are both read by the port number, as there is no split into inputs and
// outputs here. The same number is passed on as `argNum`, whereas `getFuncPort` counts outputs
// separately.
hw::PortInfo SVVerbatimModuleOp::getPort(size_t portId) {
  MLIRContext *context = getContext();
  return makePortInfo(getModuleType().getPorts()[portId], portId,
                      getDictOrEmpty(context, getPerPortAttrsAttr(), portId),
                      getLocOrUnknown(context, getPortLocsAttr(), portId));
}

size_t SVVerbatimModuleOp::getPortIdForInputId(size_t inputId) {
  return getModuleType().getPortIdForInputId(inputId);
}

size_t SVVerbatimModuleOp::getPortIdForOutputId(size_t outputId) {
  return getModuleType().getPortIdForOutputId(outputId);
}

size_t SVVerbatimModuleOp::getNumPorts() {
  return getModuleType().getNumPorts();
}
size_t SVVerbatimModuleOp::getNumInputPorts() {
  return getModuleType().getNumInputs();
}
size_t SVVerbatimModuleOp::getNumOutputPorts() {
  return getModuleType().getNumOutputs();
}

hw::ModuleType SVVerbatimModuleOp::getHWModuleType() {
  return getModuleType();
}

// As with `sv.func`, the attribute and location arrays are not adjusted. A type with more ports
// than `port_locs` has entries fails `verify`.
void SVVerbatimModuleOp::setHWModuleType(hw::ModuleType type) {
  setModuleType(type);
}

// Empty when the array is absent, as it is for a parsed module without ports.
SmallVector<Attribute> SVVerbatimModuleOp::getAllPortAttrs() {
  if (ArrayAttr attrs = getPerPortAttrsAttr())
    return SmallVector<Attribute>(attrs.getValue());
  return {};
}

void SVVerbatimModuleOp::setAllPortAttrs(ArrayRef<Attribute> attrs) {
  setPerPortAttrsAttr(ArrayAttr::get(getContext(), attrs));
}

void SVVerbatimModuleOp::removeAllPortAttrs() { removePerPortAttrsAttr(); }

SmallVector<Location> SVVerbatimModuleOp::getAllPortLocs() {
  MLIRContext *context = getContext();
  ArrayAttr portLocs = getPortLocsAttr();
  // A present array decides the length of the result, even when it is longer than the port list:
  // three ports with four stored locations give four. Without the array there is one unknown
  // location per port.
  size_t count = portLocs ? portLocs.size() : getModuleType().getNumPorts();
  SmallVector<Location> locs;
  locs.reserve(count);
  for (size_t index = 0; index < count; ++index)
    locs.push_back(getLocOrUnknown(context, portLocs, index));
  return locs;
}

// All locations go into one array in port order, since there is no body whose arguments could
// carry a part of them.
void SVVerbatimModuleOp::setAllPortLocsAttrs(ArrayRef<Attribute> locs) {
  setPortLocsAttr(ArrayAttr::get(getContext(), locs));
}

void SVVerbatimModuleOp::setAllPortNames(ArrayRef<Attribute> names) {
  setModuleType(renamePorts(getModuleType(), names));
}

ParseResult SVVerbatimModuleOp::parse(OpAsmParser &parser,
                                      OperationState &result) {
  MLIRContext *context = parser.getContext();
  (void)mlir::impl::parseOptionalVisibilityKeyword(parser, result.attributes);
  StringAttr symName;
  if (vorel::parseSymbolName(parser, symName, getSymNameAttrName(result.name),
                             result.attributes))
    return failure();
  ArrayAttr parameters;
  if (parseOptionalParameterList(parser, parameters))
    return failure();
  SmallVector<hw::module_like_impl::PortParse> ports;
  TypeAttr moduleType;
  if (hw::module_like_impl::parseModuleSignature(parser, ports, moduleType))
    return failure();

  result.addAttribute(getModuleTypeAttrName(result.name), moduleType);
  result.addAttribute(getParametersAttrName(result.name), parameters);
  if (hw::module_like_impl::checkInputLocationsKeptInAttribute(parser, ports))
    return failure();
  // A module without ports gets neither array. The readers treat an absent array like an empty
  // one, so nothing is lost.
  if (!ports.empty()) {
    SmallVector<Attribute> portAttrs, portLocs;
    for (const hw::module_like_impl::PortParse &port : ports) {
      // Both arrays get an entry for each port, defaults included. Unlike `FuncOp::parse`, this
      // keeps the locations even when all of them are unknown.
      portAttrs.push_back(port.attrs ? port.attrs
                                     : DictionaryAttr::get(context));
      portLocs.push_back(port.sourceLoc ? *port.sourceLoc
                                        : UnknownLoc::get(context));
    }
    result.addAttribute(getPerPortAttrsAttrName(result.name),
                        ArrayAttr::get(context, portAttrs));
    result.addAttribute(getPortLocsAttrName(result.name),
                        ArrayAttr::get(context, portLocs));
  }

  SMLoc dictLoc = parser.getCurrentLocation();
  NamedAttrList dict;
  if (parser.parseOptionalAttrDictWithKeyword(dict) ||
      checkParsedAttrDict(parser, result, dictLoc, dict, result.attributes))
    return failure();
  result.attributes.append(dict);
  // The signature syntax has no place for the source, so it can only come from the dictionary and
  // must be looked for after `dict` has been appended. Checking here gives a message that names
  // the attribute.
  if (!result.attributes.get(getSourceAttrName(result.name)))
    return parser.emitError(parser.getCurrentLocation(),
                            "sv.verbatim.module requires 'source' attribute");
  return success();
}

void SVVerbatimModuleOp::print(OpAsmPrinter &p) {
  p << ' ';
  if (auto visibility = (*this)->getAttrOfType<StringAttr>(
          SymbolTable::getVisibilityAttrName()))
    p << visibility.getValue() << ' ';
  p.printSymbolName(getSymName());
  printOptionalParameterList(p, *this, getParametersAttr());
  // The module has no body: the signature takes the input names from the
  // module type.
  Region noBody;
  hw::module_like_impl::printModuleSignatureNew(
      p, noBody, getModuleType(), getAllPortAttrs(), getAllPortLocs());
  // The source reference is not in the elided list, so it is printed in the dictionary, where
  // `parse` requires it.
  function_interface_impl::printFunctionAttributes(
      p, *this,
      {SymbolTable::getVisibilityAttrName(), getModuleTypeAttrName(),
       getPerPortAttrsAttrName(), getPortLocsAttrName(),
       getParametersAttrName()});
}

LogicalResult SVVerbatimModuleOp::verify() {
  // `getAllPortLocs` hands `port_locs` out as it stands, and its users read
  // one location per port.
  ArrayAttr portLocs = getPortLocsAttr();
  size_t numPorts = getModuleType().getNumPorts();
  // Only a short array is an error. With two ports, one entry fails while two or three pass, and
  // the surplus is handed out by `getAllPortLocs`. An absent array passes as well.
  if (portLocs && portLocs.size() < numPorts)
    return emitOpError("'port_locs' must have an entry for every port: "
                       "expected at least ")
           << numPorts << ", got " << portLocs.size();
  return success();
}

LogicalResult
SVVerbatimModuleOp::verifySymbolUses(SymbolTableCollection &symbolTable) {
  Operation *source =
      symbolTable.lookupNearestSymbolFrom(*this, getSourceAttr());
  // Accepts a null pointer and answers false for it, so a symbol that cannot be found and one of
  // the wrong kind lead to the same error.
  if (llvm::isa_and_present<SVVerbatimSourceOp>(source))
    return success();
  return emitError("references ")
         << getSource() << ", which is not an sv.verbatim.source";
}

//===----------------------------------------------------------------------===//
// Registration
//===----------------------------------------------------------------------===//

#define GET_OP_CLASSES
#include "sv/SVFunctionOps.cpp.inc"

// Called from `SVDialect::initialize`. The generated file is included twice: above for the class
// definitions, which `addOperations` needs in complete form, and here for the bare list of class
// names that becomes its template arguments.
void SVDialect::registerFunctionOps() {
  addOperations<
#define GET_OP_LIST
#include "sv/SVFunctionOps.cpp.inc"
      >();
}
