//===- HWTypes.cpp - Types of the hardware dialect ------------------------===//

#include "hw/HWTypes.h"
#include "support/NonNegativeInteger.h"

#include "mlir/IR/Builders.h"
#include "mlir/IR/DialectImplementation.h"
#include "llvm/ADT/DenseSet.h"
#include "llvm/ADT/TypeSwitch.h"
#include "llvm/Support/MathExtras.h"

using namespace mlir;
using namespace vorel::hw;

//===----------------------------------------------------------------------===//
// ModuleType storage: the ports and the index maps derived from them.
//===----------------------------------------------------------------------===//

namespace vorel {
namespace hw {
namespace detail {
// Defines the storage, syntax, verification and queries of the hardware types. Each storage class
// is hashed and compared by its source data alone; construct derives the lookup tables once and
// copies them into the allocator, so that queries read shared, immutable data. Module types use
// their tables to translate between port ids and input or output ids, while struct and enum types
// search names in sorted order. The functions at the end recurse through aliases, arrays and
// structs to strip aliases, classify types and compute bit widths, with -1 for a width that is not
// known.
struct ModuleTypeStorage : public TypeStorage {
  using KeyTy = std::tuple<llvm::ArrayRef<ModulePort>>;

  ModuleTypeStorage(llvm::ArrayRef<ModulePort> ports,
                    llvm::ArrayRef<size_t> portToIOId,
                    llvm::ArrayRef<size_t> inputToPortId,
                    llvm::ArrayRef<size_t> outputToPortId)
      : ports(ports), portToIOId(portToIOId), inputToPortId(inputToPortId),
        outputToPortId(outputToPortId) {}

  // The ports alone are the key. The index maps follow from them, so equal ports imply equal maps.
  KeyTy getAsKey() const { return KeyTy(ports); }
  bool operator==(const KeyTy &key) const { return key == getAsKey(); }
  // Has to cover the same data as the comparison, or equal keys could land in different buckets
  // and give two storages for one type.
  static llvm::hash_code hashKey(const KeyTy &key) {
    return llvm::hash_combine_range(std::get<0>(key).begin(),
                                    std::get<0>(key).end());
  }

  static ModuleTypeStorage *construct(TypeStorageAllocator &allocator,
                                      KeyTy &&key) {
    // The key may point into the caller's memory, such as the local vector in ModuleType::parse,
    // so the ports are copied before the storage refers to them.
    llvm::ArrayRef<ModulePort> ports = allocator.copyInto(std::get<0>(key));
    llvm::SmallVector<size_t> portToIOId, inputToPortId, outputToPortId;
    for (auto [portId, port] : llvm::enumerate(ports)) {
      // Every port that is not an output goes to the inputs, inout included. Ports `in a, out x,
      // inout b, out y` give inputToPortId 0, 2, outputToPortId 1, 3 and portToIOId 0, 0, 1, 1.
      auto &ioToPort =
          port.dir == ModulePort::Output ? outputToPortId : inputToPortId;
      // The size before the push is the index this port is about to get, so the two pushes must
      // stay in this order.
      portToIOId.push_back(ioToPort.size());
      ioToPort.push_back(portId);
    }
    // The vectors end with this call, so the storage gets copies that the allocator owns.
    return new (allocator.allocate<ModuleTypeStorage>())
        ModuleTypeStorage(ports, allocator.copyInto(ArrayRef(portToIOId)),
                          allocator.copyInto(ArrayRef(inputToPortId)),
                          allocator.copyInto(ArrayRef(outputToPortId)));
  }

  llvm::ArrayRef<ModulePort> ports;
  /// For each port, its input or output index.
  llvm::ArrayRef<size_t> portToIOId;
  // The way back from an input index to the port id; inout ports are among the inputs.
  llvm::ArrayRef<size_t> inputToPortId;
  // The way back from an output index to the port id.
  llvm::ArrayRef<size_t> outputToPortId;
};

/// The fields of a struct, and their indices sorted by name.
struct StructTypeStorage : public TypeStorage {
  using FieldInfo = StructType::FieldInfo;
  using KeyTy = std::tuple<llvm::ArrayRef<FieldInfo>>;

  StructTypeStorage(llvm::ArrayRef<FieldInfo> elements,
                    llvm::ArrayRef<unsigned> byName)
      : elements(elements), byName(byName) {}

  // Field order is part of the type: two structs with the same fields in a different order are not
  // equal. The sorted indices follow from the fields and need no comparison.
  bool operator==(const KeyTy &key) const { return key == KeyTy(elements); }
  static llvm::hash_code hashKey(const KeyTy &key) {
    return llvm::hash_combine_range(std::get<0>(key).begin(),
                                    std::get<0>(key).end());
  }

  static StructTypeStorage *construct(TypeStorageAllocator &allocator,
                                      KeyTy &&key) {
    llvm::ArrayRef<FieldInfo> elements = allocator.copyInto(std::get<0>(key));
    // Sorts indices rather than fields, so the declared order survives. Fields `b, a, c` give
    // byName 1, 0, 2.
    auto byName = llvm::to_vector(llvm::seq<unsigned>(0, elements.size()));
    llvm::stable_sort(byName, [&](unsigned a, unsigned b) {
      return fieldName(elements[a]) < fieldName(elements[b]);
    });
    return new (allocator.allocate<StructTypeStorage>())
        StructTypeStorage(elements, allocator.copyInto(ArrayRef(byName)));
  }

  // A null name reads as an empty one, so sorting and lookup need not check for null.
  static llvm::StringRef fieldName(const FieldInfo &field) {
    return field.name ? field.name.getValue() : llvm::StringRef();
  }

  // The fields in declared order, which is also the order they are printed in.
  llvm::ArrayRef<FieldInfo> elements;
  // Indices into elements, ordered by field name; the binary search in getFieldIndex depends on
  // that order.
  llvm::ArrayRef<unsigned> byName;
};

/// The fields of an enumeration, and their names sorted.
struct EnumTypeStorage : public TypeStorage {
  using KeyTy = std::tuple<ArrayAttr>;

  EnumTypeStorage(ArrayAttr fields, llvm::ArrayRef<llvm::StringRef> sorted)
      : fields(fields), sortedNames(sorted) {}

  // Attributes are uniqued in the context, so comparing the two handles compares the whole lists.
  bool operator==(const KeyTy &key) const { return key == KeyTy(fields); }
  static llvm::hash_code hashKey(const KeyTy &key) {
    return mlir::hash_value(std::get<0>(key));
  }

  static EnumTypeStorage *construct(TypeStorageAllocator &allocator,
                                    KeyTy &&key) {
    ArrayAttr fields = std::get<0>(key);
    // The references point at text owned by the string attributes, which live as long as the
    // context, so the characters themselves need no copy.
    llvm::SmallVector<llvm::StringRef> names;
    // A null list or an entry that is not a string is skipped here; EnumType::verify is the place
    // that reports them.
    if (fields)
      for (Attribute field : fields)
        if (auto name = llvm::dyn_cast<StringAttr>(field))
          names.push_back(name.getValue());
    // EnumType::contains runs a binary search on these names and needs them sorted.
    llvm::sort(names);
    return new (allocator.allocate<EnumTypeStorage>())
        EnumTypeStorage(fields, allocator.copyInto(ArrayRef(names)));
  }

  ArrayAttr fields;
  // Serves membership tests only; the declared order of the fields is kept in the attribute.
  llvm::ArrayRef<llvm::StringRef> sortedNames;
};

} // namespace detail
} // namespace hw
} // namespace vorel

#define GET_TYPEDEF_CLASSES
#include "hw/HWTypes.cpp.inc"

// Registration needs the complete type and storage classes, hence the storage definitions first
// and the generated definitions after them.
void HWDialect::registerTypes() {
  addTypes<
#define GET_TYPEDEF_LIST
#include "hw/HWTypes.cpp.inc"
      >();
}

//===----------------------------------------------------------------------===//
// Array types
//===----------------------------------------------------------------------===//

/// Parses `<4xi8>`.
static ParseResult parseArrayBody(AsmParser &parser, uint64_t &numElements,
                                  Type &elementType) {
  // Parsing ends at the first piece that fails. In `4xi8` the lexer would take `xi8` for one word;
  // parseXInDimensionList consumes just the `x` and leaves `i8` for the type parser.
  return failure(parser.parseLess() ||
                 vorel::parseNonNegativeInteger(parser, numElements,
                                                "element count") ||
                 parser.parseXInDimensionList() ||
                 parser.parseType(elementType) || parser.parseGreater());
}

Type ArrayType::parse(AsmParser &parser) {
  uint64_t numElements;
  Type elementType;
  // The parser has already reported the error, and a null type passes the failure on to the
  // caller.
  if (parseArrayBody(parser, numElements, elementType))
    return {};
  return get(parser.getContext(), elementType, numElements);
}

void ArrayType::print(AsmPrinter &printer) const {
  printer << '<' << getNumElements() << 'x' << getElementType() << '>';
}

// Uses the same grammar as ArrayType::parse, so a change to parseArrayBody affects both kinds of
// array and has to be matched in both print methods.
Type UnpackedArrayType::parse(AsmParser &parser) {
  uint64_t numElements;
  Type elementType;
  if (parseArrayBody(parser, numElements, elementType))
    return {};
  return get(parser.getContext(), elementType, numElements);
}

void UnpackedArrayType::print(AsmPrinter &printer) const {
  printer << '<' << getNumElements() << 'x' << getElementType() << '>';
}

//===----------------------------------------------------------------------===//
// StructType
//===----------------------------------------------------------------------===//

Type StructType::parse(AsmParser &parser) {
  SmallVector<FieldInfo> fields;
  auto parseField = [&]() -> ParseResult {
    std::string name;
    Type type;
    // Accepts a quoted string as well as a keyword, so a field name that is not a plain identifier
    // can be read back after print has quoted it.
    if (parser.parseKeywordOrString(&name) || parser.parseColon() ||
        parser.parseType(type))
      return failure();
    fields.push_back({StringAttr::get(parser.getContext(), name), type});
    return success();
  };
  if (parser.parseCommaSeparatedList(AsmParser::Delimiter::LessGreater,
                                     parseField))
    return {};
  // getChecked runs verify first, so a repeated field name in the text leads to a diagnostic and a
  // null type instead of an assertion.
  return getChecked([&] { return parser.emitError(parser.getNameLoc()); },
                    parser.getContext(), fields);
}

void StructType::print(AsmPrinter &printer) const {
  printer << '<';
  llvm::interleaveComma(getElements(), printer, [&](const FieldInfo &field) {
    printer.printKeywordOrString(field.name.getValue());
    printer << ": " << field.type;
  });
  printer << '>';
}

// Keeps up what the other methods count on: print dereferences each field's name, and
// getFieldIndex expects a name to match one field.
LogicalResult
StructType::verify(llvm::function_ref<InFlightDiagnostic()> emitError,
                   ArrayRef<FieldInfo> elements) {
  llvm::DenseSet<StringAttr> names;
  for (const FieldInfo &field : elements) {
    if (!field.name || !field.type)
      return emitError() << "struct field without a name or a type";
    // String attributes are uniqued, so a set of handles is enough to find equal names.
    if (!names.insert(field.name).second)
      return emitError() << "duplicate struct field name " << field.name;
  }
  return success();
}

ArrayRef<StructType::FieldInfo> StructType::getElements() const {
  return getImpl()->elements;
}

// Returns the field's position in declared order, found by binary search over the sorted indices.
// For fields `b, a, c`, looking up `b` stops at the second entry of byName, which holds 0, and 0
// is returned.
std::optional<unsigned> StructType::getFieldIndex(StringRef name) const {
  ArrayRef<unsigned> byName = getImpl()->byName;
  ArrayRef<FieldInfo> elements = getElements();
  const unsigned *it = llvm::lower_bound(byName, name, [&](unsigned index,
                                                           StringRef name) {
    return detail::StructTypeStorage::fieldName(elements[index]) < name;
  });
  // The search stops at the first name that is not smaller, which may be a different, larger one,
  // so the name itself is still compared.
  if (it == byName.end() ||
      detail::StructTypeStorage::fieldName(elements[*it]) != name)
    return std::nullopt;
  return *it;
}

// A null type means that the struct has no field of that name.
Type StructType::getFieldType(StringRef name) const {
  if (auto index = getFieldIndex(name))
    return getElements()[*index].type;
  return {};
}

//===----------------------------------------------------------------------===//
// TypeAliasType
//===----------------------------------------------------------------------===//

Type TypeAliasType::getCanonicalType() const {
  // The qualified name selects the free function, since the plain name would find this method. The
  // result has the aliases inside the inner type removed as well.
  return vorel::hw::getCanonicalType(getInnerType());
}

//===----------------------------------------------------------------------===//
// EnumType
//===----------------------------------------------------------------------===//

Type EnumType::parse(AsmParser &parser) {
  SmallVector<Attribute> fields;
  auto parseField = [&]() -> ParseResult {
    std::string name;
    if (parser.parseKeywordOrString(&name))
      return failure();
    fields.push_back(StringAttr::get(parser.getContext(), name));
    return success();
  };
  // An empty list `<>` is accepted and gives an enumeration without fields, whose width is 0.
  if (parser.parseCommaSeparatedList(AsmParser::Delimiter::LessGreater,
                                     parseField))
    return {};
  return getChecked([&] { return parser.emitError(parser.getNameLoc()); },
                    parser.getContext(),
                    ArrayAttr::get(parser.getContext(), fields));
}

void EnumType::print(AsmPrinter &printer) const {
  printer << '<';
  llvm::interleaveComma(getFields(), printer, [&](Attribute field) {
    printer.printKeywordOrString(llvm::cast<StringAttr>(field).getValue());
  });
  printer << '>';
}

// Accepts just lists of distinct strings. print casts every field to a string attribute, and
// getBitWidth counts one value per field.
LogicalResult
EnumType::verify(llvm::function_ref<InFlightDiagnostic()> emitError,
                 ArrayAttr fields) {
  if (!fields)
    return emitError() << "enum without a field list";
  // Equal strings are the same uniqued attribute, so a set of attributes finds repeated names.
  llvm::DenseSet<Attribute> names;
  for (Attribute field : fields) {
    if (!llvm::isa<StringAttr>(field))
      return emitError() << "enum field " << field << " is not a string";
    if (!names.insert(field).second)
      return emitError() << "duplicate enum field " << field;
  }
  return success();
}

ArrayAttr EnumType::getFields() const { return getImpl()->fields; }

// Works because construct sorted the names with the same string comparison that the search uses.
bool EnumType::contains(StringRef name) const {
  return std::binary_search(getImpl()->sortedNames.begin(),
                            getImpl()->sortedNames.end(), name);
}

unsigned EnumType::getBitWidth() const {
  size_t numFields = getFields().size();
  // Three or four fields need 2 bits, five need 3. A single field carries no information and takes
  // no bits.
  return numFields <= 1 ? 0 : llvm::Log2_64_Ceil(numFields);
}

//===----------------------------------------------------------------------===//
// IntType
//===----------------------------------------------------------------------===//

/// True when the constant `value` stands for a number below zero. A signless
/// i1 is written `true` or `false`, so its set bit means 1, not -1; unsigned
/// integers are never negative.
static bool isNegativeConstant(IntegerAttr value) {
  // Other signless integers are read as signed: an i8 with all bits set counts as -1, while the
  // same bits in a ui8 stand for 255.
  auto type = llvm::dyn_cast<IntegerType>(value.getType());
  if (!type || type.isUnsigned() || (type.isSignless() && type.getWidth() == 1))
    return false;
  return value.getValue().isNegative();
}

/// Parses `<8>` or `<#hw.param.ref<"W"> : i32>`.
Type IntType::parse(AsmParser &parser) {
  TypedAttr width;
  if (parser.parseLess())
    return {};
  // Remembered so that an error from verify points at the width and not past the closing bracket.
  SMLoc widthLoc = parser.getCurrentLocation();
  if (parser.parseAttribute(width) || parser.parseGreater())
    return {};
  return getChecked([&] { return parser.emitError(widthLoc); },
                    parser.getContext(), width);
}

LogicalResult IntType::verify(function_ref<InFlightDiagnostic()> emitError,
                              TypedAttr width) {
  // Ensures that code reading the width later finds an integer-typed attribute, whether it is a
  // constant or a parameter reference.
  if (!width || !llvm::isa<IntegerType>(width.getType()))
    return emitError() << "the width of !hw.int must be an integer-typed "
                          "attribute";
  auto constant = llvm::dyn_cast<IntegerAttr>(width);
  // A width that is not a constant is accepted as it stands, because its value is not known here.
  // Zero is a valid width.
  if (constant && isNegativeConstant(constant))
    return emitError() << "the width of !hw.int must be non-negative";
  return success();
}

void IntType::print(AsmPrinter &printer) const {
  printer << '<';
  // The width's own type is part of this type, so a width of 8 with type i32 is written as `8 :
  // i32`. Leaving the type out would read back as a different type.
  auto width = llvm::dyn_cast<IntegerAttr>(getWidth());
  // A bare integer reads back as a 64-bit one.
  if (width && width.getType().isSignlessInteger(64))
    printer.printAttributeWithoutType(width);
  else
    printer.printAttribute(getWidth());
  printer << '>';
}

//===----------------------------------------------------------------------===//
// ModuleType
//===----------------------------------------------------------------------===//

StringRef vorel::hw::stringifyPortDirection(ModulePort::Direction dir) {
  // The keywords must match those in parsePortDirection, or printed module types could not be
  // parsed again.
  switch (dir) {
  case ModulePort::Input:
    return "in";
  case ModulePort::Output:
    return "out";
  case ModulePort::InOut:
    return "inout";
  }
  llvm_unreachable("unknown port direction");
}

ParseResult vorel::hw::parsePortDirection(AsmParser &parser,
                                          ModulePort::Direction &dir) {
  // Saved before the keyword is consumed, so that the error points at the unknown word.
  SMLoc loc = parser.getCurrentLocation();
  StringRef keyword;
  if (parser.parseKeyword(&keyword))
    return failure();
  std::optional<ModulePort::Direction> parsed =
      llvm::StringSwitch<std::optional<ModulePort::Direction>>(keyword)
          .Case("in", ModulePort::Input)
          .Case("out", ModulePort::Output)
          .Case("inout", ModulePort::InOut)
          .Default(std::nullopt);
  if (!parsed)
    return parser.emitError(loc, "expected 'in', 'out' or 'inout'");
  // Set on success alone; after a failure the caller's direction is unchanged.
  dir = *parsed;
  return success();
}

Type ModuleType::parse(AsmParser &parser) {
  SmallVector<ModulePort> ports;
  auto parsePort = [&]() -> ParseResult {
    ModulePort::Direction dir;
    std::string name;
    Type type;
    if (parsePortDirection(parser, dir) || parser.parseKeywordOrString(&name) ||
        parser.parseColon() || parser.parseType(type))
      return failure();
    // The order in the text becomes the port id order, on which the index maps are built.
    ports.push_back({StringAttr::get(parser.getContext(), name), type, dir});
    return success();
  };
  if (parser.parseCommaSeparatedList(AsmParser::Delimiter::LessGreater,
                                     parsePort))
    return {};
  return get(parser.getContext(), ports);
}

void ModuleType::print(AsmPrinter &printer) const {
  printer << '<';
  llvm::interleaveComma(getPorts(), printer, [&](const ModulePort &port) {
    // Must stay in step with parsePort: direction, name, colon, type. Names that are not plain
    // identifiers are quoted.
    printer << stringifyPortDirection(port.dir) << ' ';
    printer.printKeywordOrString(port.name.getValue());
    printer << " : " << port.type;
  });
  printer << '>';
}

ArrayRef<ModulePort> ModuleType::getPorts() const { return getImpl()->ports; }

// Includes inout ports, so this is also the number of entry block arguments a module needs.
size_t ModuleType::getNumInputs() const {
  return getImpl()->inputToPortId.size();
}

size_t ModuleType::getNumOutputs() const {
  return getImpl()->outputToPortId.size();
}

// The port id must be below the number of ports. An inout port is not an output.
bool ModuleType::isOutput(size_t portId) const {
  return getPorts()[portId].dir == ModulePort::Output;
}

size_t ModuleType::getInputIdForPortId(size_t portId) const {
  // Inputs and outputs share one table, so the number found there has meaning only together with
  // the direction. Callers have to test isOutput first; in builds without assertions an output's
  // id would pass for an input's.
  assert(!isOutput(portId) && "port is an output");
  return getImpl()->portToIOId[portId];
}

size_t ModuleType::getOutputIdForPortId(size_t portId) const {
  assert(isOutput(portId) && "port is not an output");
  return getImpl()->portToIOId[portId];
}

// The inverse of getInputIdForPortId. With ports `in a, out x, in b`, input 1 is port 2.
size_t ModuleType::getPortIdForInputId(size_t inputId) const {
  return getImpl()->inputToPortId[inputId];
}

size_t ModuleType::getPortIdForOutputId(size_t outputId) const {
  return getImpl()->outputToPortId[outputId];
}

Type ModuleType::getPortType(size_t portId) const {
  const ModulePort &port = getPorts()[portId];
  // The port stores the plain type, and the wrapper is added on the way out. For `inout a : i8`
  // the port list holds i8, while the value seen in the module body has an InOutType of i8.
  if (port.dir == ModulePort::InOut)
    return InOutType::get(port.type);
  return port.type;
}

// Goes through getPortType, so an inout port yields its wrapped type, the one verifyRegions
// compares with the block argument.
Type ModuleType::getInputType(size_t inputId) const {
  return getPortType(getPortIdForInputId(inputId));
}

Type ModuleType::getOutputType(size_t outputId) const {
  return getPortType(getPortIdForOutputId(outputId));
}

// Listed in input order, matching the entry block's arguments, with inout ports wrapped.
SmallVector<Type> ModuleType::getInputTypes() const {
  SmallVector<Type> types;
  for (size_t portId : getImpl()->inputToPortId)
    types.push_back(getPortType(portId));
  return types;
}

// Listed in output order, matching the operands of the module's terminator.
SmallVector<Type> ModuleType::getOutputTypes() const {
  SmallVector<Type> types;
  for (size_t portId : getImpl()->outputToPortId)
    types.push_back(getPortType(portId));
  return types;
}

StringAttr ModuleType::getInputNameAttr(size_t inputId) const {
  return getPorts()[getPortIdForInputId(inputId)].name;
}

StringAttr ModuleType::getOutputNameAttr(size_t outputId) const {
  return getPorts()[getPortIdForOutputId(outputId)].name;
}

// The names line up with getInputTypes: entry k of both describes input k.
SmallVector<Attribute> ModuleType::getInputNames() const {
  SmallVector<Attribute> names;
  for (size_t portId : getImpl()->inputToPortId)
    names.push_back(getPorts()[portId].name);
  return names;
}

// The names line up with getOutputTypes, entry by entry.
SmallVector<Attribute> ModuleType::getOutputNames() const {
  SmallVector<Attribute> names;
  for (size_t portId : getImpl()->outputToPortId)
    names.push_back(getPorts()[portId].name);
  return names;
}

// Keeps just the types. Names are lost, and so is the way inputs and outputs were interleaved, so
// the module type cannot be rebuilt from the result.
FunctionType ModuleType::getFuncType() const {
  return FunctionType::get(getContext(), getInputTypes(), getOutputTypes());
}

//===----------------------------------------------------------------------===//
// Type functions
//===----------------------------------------------------------------------===//

Type vorel::hw::getCanonicalType(Type type) {
  // Rebuilds the type without aliases at any depth that has a case here. Because types are
  // uniqued, two types that differ just in aliases come out identical and can be compared
  // directly. A struct with a field of an alias for i8 becomes the struct with an i8 field. A type
  // without a case, an enumeration for example, is returned as it is.
  return llvm::TypeSwitch<Type, Type>(type)
      .Case([](TypeAliasType alias) {
        // Recursing on the inner type also resolves an alias of an alias.
        return getCanonicalType(alias.getInnerType());
      })
      .Case([](InOutType inout) {
        return InOutType::get(getCanonicalType(inout.getElementType()));
      })
      .Case([](ArrayType array) {
        return ArrayType::get(getCanonicalType(array.getElementType()),
                              array.getNumElements());
      })
      .Case([](UnpackedArrayType array) {
        return UnpackedArrayType::get(
            getCanonicalType(array.getElementType()), array.getNumElements());
      })
      .Case([](StructType structType) {
        SmallVector<StructType::FieldInfo> fields;
        for (const StructType::FieldInfo &field : structType.getElements())
          fields.push_back({field.name, getCanonicalType(field.type)});
        // Names and field order are carried over, so the new struct meets the same uniqueness rule
        // as the old one.
        return StructType::get(structType.getContext(), fields);
      })
      .Default([](Type type) { return type; });
}

bool vorel::hw::isHWIntegerType(Type type) {
  // Signed and unsigned integers such as si8 and ui8 do not count; a null type gives false.
  if (auto intType = llvm::dyn_cast_or_null<IntegerType>(type))
    return intType.isSignless();
  return llvm::isa_and_present<IntType>(type);
}

bool vorel::hw::isHWEnumType(Type type) { return type_isa<EnumType>(type); }

bool vorel::hw::isHWValueType(Type type) {
  if (!type)
    return false;
  // InOutType has no case and falls to the default, so an array or struct that contains one is not
  // a value type either.
  return llvm::TypeSwitch<Type, bool>(type)
      .Case<IntegerType, IntType>([](Type type) { return isHWIntegerType(type); })
      .Case([](EnumType) { return true; })
      .Case([](TypeAliasType alias) {
        return isHWValueType(alias.getInnerType());
      })
      .Case([](ArrayType array) {
        return isHWValueType(array.getElementType());
      })
      .Case([](UnpackedArrayType array) {
        return isHWValueType(array.getElementType());
      })
      .Case([](StructType structType) {
        // A struct qualifies when all its fields do, so one without fields qualifies too.
        return llvm::all_of(structType.getElements(),
                            [](const StructType::FieldInfo &field) {
                              return isHWValueType(field.type);
                            });
      })
      .Default([](Type) { return false; });
}

bool vorel::hw::hasHWInOutType(Type type) {
  if (!type)
    return false;
  // Looks through aliases, arrays and struct fields, and one inout type at any depth is enough.
  return llvm::TypeSwitch<Type, bool>(type)
      .Case([](InOutType) { return true; })
      .Case([](TypeAliasType alias) {
        return hasHWInOutType(alias.getInnerType());
      })
      .Case([](ArrayType array) {
        return hasHWInOutType(array.getElementType());
      })
      .Case([](UnpackedArrayType array) {
        return hasHWInOutType(array.getElementType());
      })
      .Case([](StructType structType) {
        // False for a struct without fields.
        return llvm::any_of(structType.getElements(),
                            [](const StructType::FieldInfo &field) {
                              return hasHWInOutType(field.type);
                            });
      })
      .Default([](Type) { return false; });
}

/// `count` elements of `elementType`, -1 when unknown or too wide.
static int64_t getArrayBitWidth(Type elementType, uint64_t count) {
  int64_t elementWidth = getBitWidth(elementType);
  // The count has to be checked before the cast below, which would turn a larger one into a
  // negative number. An unknown element width makes the whole array unknown, even with a count of
  // zero.
  if (elementWidth < 0 || count > uint64_t(INT64_MAX))
    return -1;
  int64_t total;
  // An array of 2^62 elements of i8 would need 2^65 bits, which does not fit, so the width is
  // reported as unknown.
  if (llvm::MulOverflow(elementWidth, int64_t(count), total))
    return -1;
  return total;
}

// Adds up the bits of a type recursively: a struct of a 4-element i8 array and an i1 has 4 * 8 + 1
// = 33 bits. A null type, a type without a case such as InOutType, and a width that depends on a
// parameter give -1, so callers must test the sign before calculating with the result.
int64_t vorel::hw::getBitWidth(Type type) {
  if (!type)
    return -1;
  return llvm::TypeSwitch<Type, int64_t>(type)
      .Case([](IntegerType intType) { return intType.getWidth(); })
      .Case([](IntType intType) -> int64_t {
        auto width = llvm::dyn_cast<IntegerAttr>(intType.getWidth());
        // The constant may have any number of bits itself, so its value is checked before it is
        // converted. At most 63 active bits fit into the signed result.
        if (!width || isNegativeConstant(width) ||
            width.getValue().getActiveBits() > 63)
          return -1;
        return width.getValue().getZExtValue();
      })
      .Case([](EnumType enumType) { return enumType.getBitWidth(); })
      .Case([](TypeAliasType alias) {
        return getBitWidth(alias.getInnerType());
      })
      .Case([](ArrayType array) {
        return getArrayBitWidth(array.getElementType(), array.getNumElements());
      })
      .Case([](UnpackedArrayType array) {
        return getArrayBitWidth(array.getElementType(), array.getNumElements());
      })
      .Case([](StructType structType) -> int64_t {
        int64_t total = 0;
        for (const StructType::FieldInfo &field : structType.getElements()) {
          int64_t width = getBitWidth(field.type);
          // Testing the sign first keeps an unknown field's -1 out of the sum. On overflow the
          // total holds a wrapped value, but it is dropped by returning at once.
          if (width < 0 || llvm::AddOverflow(total, width, total))
            return -1;
        }
        // A struct without fields has width 0, which is a known width and different from -1.
        return total;
      })
      .Default([](Type) { return -1; });
}
