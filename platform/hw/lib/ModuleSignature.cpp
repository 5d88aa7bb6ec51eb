//===- ModuleSignature.cpp - Port lists of module-like operations ---------===//

#include "hw/ModuleSignature.h"

#include "mlir/IR/Builders.h"
#include "llvm/ADT/StringExtras.h"

using namespace mlir;
using namespace vorel::hw;
using namespace vorel::hw::module_like_impl;

/// Reads one port: `in %a ["name"] : type`, `out name : type` or
/// `inout %b ["name"] : type`, then an optional attribute dictionary and an
/// optional location. Returns the port's name through `name`.
static ParseResult parsePort(OpAsmParser &parser, PortParse &port,
                             std::string &name) {
  if (parsePortDirection(parser, port.direction))
    return failure();
  if (port.direction == ModulePort::Output) {
    port.ssaName.location = parser.getCurrentLocation();
    if (parser.parseKeywordOrString(&name))
      return failure();
  } else {
    if (parser.parseOperand(port.ssaName, /*allowResultNumber=*/false))
      return failure();
    name = port.ssaName.name.drop_front().str();
    std::string explicitName;
    if (succeeded(parser.parseOptionalString(&explicitName)))
      name = explicitName;
  }

  Type type;
  NamedAttrList attrs;
  if (parser.parseColonType(type) || parser.parseOptionalAttrDict(attrs))
    return failure();
  port.locationPos = parser.getCurrentLocation();
  if (parser.parseOptionalLocationSpecifier(port.sourceLoc))
    return failure();
  // An unwritten location is unknown, not the place of the name: the printer
  // leaves unknown locations out, so this reads back what it wrote.
  if (!port.sourceLoc)
    port.sourceLoc = UnknownLoc::get(parser.getContext());
  port.type = port.direction == ModulePort::InOut ? InOutType::get(type) : type;
  if (!attrs.empty())
    port.attrs = attrs.getDictionary(parser.getContext());
  return success();
}

/// Fails when the location of `port` names a location alias not yet defined,
/// for a port whose location is kept in an attribute.
static ParseResult checkLocationKeptInAttribute(OpAsmParser &parser,
                                                const PortParse &port) {
  // Text has no spelling of an opaque location: the parser makes one only
  // to stand for an alias it has not met yet.
  LocationAttr loc = *port.sourceLoc;
  if (!loc.findInstanceOf<OpaqueLoc>())
    return success();
  return parser.emitError(port.locationPos,
                          "port location alias must be defined before the "
                          "port that uses it");
}

ParseResult module_like_impl::checkInputLocationsKeptInAttribute(
    OpAsmParser &parser, ArrayRef<PortParse> ports) {
  for (const PortParse &port : ports)
    if (port.direction != ModulePort::Output &&
        checkLocationKeptInAttribute(parser, port))
      return failure();
  return success();
}

ParseResult module_like_impl::parseModuleSignature(
    OpAsmParser &parser, SmallVectorImpl<PortParse> &args, TypeAttr &modType) {
  SmallVector<ModulePort> ports;
  auto parseOne = [&]() -> ParseResult {
    PortParse port;
    std::string name;
    if (parsePort(parser, port, name) ||
        (port.direction == ModulePort::Output &&
         checkLocationKeptInAttribute(parser, port)))
      return failure();
    StringAttr nameAttr = StringAttr::get(parser.getContext(), name);
    // The context owns the name, so the argument may point to it.
    if (port.direction == ModulePort::Output)
      port.ssaName.name = nameAttr.getValue();
    Type portType = port.direction == ModulePort::InOut
                        ? llvm::cast<InOutType>(port.type).getElementType()
                        : port.type;
    ports.push_back({nameAttr, portType, port.direction});
    args.push_back(port);
    return success();
  };
  if (parser.parseCommaSeparatedList(OpAsmParser::Delimiter::Paren, parseOne))
    return failure();
  modType = TypeAttr::get(ModuleType::get(parser.getContext(), ports));
  return success();
}

/// An SSA name for a port without a block argument: `%name` when the name
/// can be written so, else `%arg<inputId>`.
static std::string getSSANameFor(StringRef portName, size_t inputId) {
  auto isIdChar = [](char c) {
    return llvm::isAlnum(c) || c == '_' || c == '$' || c == '.' || c == '-';
  };
  bool allDigits =
      !portName.empty() && llvm::all_of(portName, [](char c) {
        return llvm::isDigit(c);
      });
  bool identifier = !portName.empty() && !llvm::isDigit(portName.front()) &&
                    llvm::all_of(portName, isIdChar);
  if (allDigits || identifier)
    return ("%" + portName).str();
  return "%arg" + std::to_string(inputId);
}

/// Writes the SSA name of input `inputId`, and the port name as a string
/// when the SSA name does not already say it.
static void printInputName(OpAsmPrinter &printer, Block *entry,
                           size_t inputId, StringRef portName) {
  std::string ssaName;
  if (entry && inputId < entry->getNumArguments()) {
    llvm::raw_string_ostream os(ssaName);
    printer.printOperand(entry->getArgument(inputId), os);
  } else {
    ssaName = getSSANameFor(portName, inputId);
  }
  printer << ssaName;
  if (StringRef(ssaName).drop_front() != portName) {
    printer << ' ';
    printer.printString(portName);
  }
}

void module_like_impl::printModuleSignatureNew(OpAsmPrinter &printer,
                                               Region &body,
                                               ModuleType modType,
                                               ArrayRef<Attribute> portAttrs,
                                               ArrayRef<Location> locAttrs) {
  Block *entry = body.empty() ? nullptr : &body.front();
  // The printer does not tell whether it writes locations, and asking it to
  // write one registers an alias even when it does not; so follow the
  // default flags, which hold the command line's choice.
  bool printLocations = OpPrintingFlags().shouldPrintDebugInfo();
  printer << '(';
  for (auto [portId, port] : llvm::enumerate(modType.getPorts())) {
    if (portId)
      printer << ", ";
    printer << stringifyPortDirection(port.dir) << ' ';
    if (port.dir == ModulePort::Output)
      printer.printKeywordOrString(port.name.getValue());
    else
      printInputName(printer, entry, modType.getInputIdForPortId(portId),
                     port.name.getValue());
    printer << " : " << port.type;

    if (portId < portAttrs.size())
      if (auto attrs = llvm::dyn_cast_or_null<DictionaryAttr>(portAttrs[portId]))
        printer.printOptionalAttrDict(attrs.getValue());
    if (printLocations && portId < locAttrs.size() &&
        !llvm::isa<UnknownLoc>(locAttrs[portId]))
      printer.printOptionalLocationSpecifier(locAttrs[portId]);
  }
  printer << ')';
}
