//===- HWAttributes.cpp - Attributes of the hardware dialect --------------===//

#include "hw/HWAttributes.h"
#include "support/NonNegativeInteger.h"
#include "support/SymbolNames.h"

#include "mlir/IR/Builders.h"
#include "mlir/IR/DialectImplementation.h"
#include "llvm/ADT/SmallSet.h"
#include "llvm/ADT/TypeSwitch.h"

using namespace mlir;
using namespace vorel::hw;

#define GET_ATTRDEF_CLASSES
#include "hw/HWAttributes.cpp.inc"

// The generated list expands to the class names as template arguments, so an attribute added to
// the definitions is registered without a change here.
void HWDialect::registerAttributes() {
  addAttributes<
#define GET_ATTRDEF_LIST
#include "hw/HWAttributes.cpp.inc"
      >();
}

// Tries the generated parser first, which reads the mnemonic and reports through an empty result
// that it knows no such attribute. InnerSymAttr is then matched by hand, and whatever remains is
// an error at the mnemonic.
Attribute HWDialect::parseAttribute(DialectAsmParser &parser,
                                    Type type) const {
  SMLoc loc = parser.getCurrentLocation();
  StringRef mnemonic;
  Attribute attr;
  OptionalParseResult result =
      generatedAttributeParser(parser, &mnemonic, type, attr);
  // A result with a value means the mnemonic was recognised, even when the body failed to parse.
  // `attr` is then null and the error already reported, so falling through would add a misleading
  // "unknown attribute".
  if (result.has_value())
    return attr;
  // The mnemonic is already consumed here, so InnerSymAttr::parse starts at the `@` or the `[`.
  if (mnemonic == InnerSymAttr::getMnemonic())
    return InnerSymAttr::parse(parser, type);
  parser.emitError(loc, "unknown attribute `") << mnemonic << "` in dialect `"
                                               << getNamespace() << "`";
  return {};
}

void HWDialect::printAttribute(Attribute attr,
                               DialectAsmPrinter &printer) const {
  // Mirrors the special case in parseAttribute: InnerSymAttr::print writes the symbol alone, so
  // the mnemonic and the space must be written first or the text could not be read back.
  if (auto innerSym = llvm::dyn_cast<InnerSymAttr>(attr)) {
    printer << InnerSymAttr::getMnemonic() << ' ';
    innerSym.print(printer);
    return;
  }
  (void)generatedAttributePrinter(attr, printer);
}

//===----------------------------------------------------------------------===//
// InnerSymPropertiesAttr
//===----------------------------------------------------------------------===//

/// Parses `<@x,0,public>`.
Attribute InnerSymPropertiesAttr::parse(AsmParser &parser, Type) {
  StringAttr name;
  uint64_t fieldID;
  StringRef visibility;
  SMLoc nameLoc, visibilityLoc;
  if (parser.parseLess())
    return {};
  // Taken after the `<`, so that errors raised by the attribute's own check point at the name.
  nameLoc = parser.getCurrentLocation();
  if (parser.parseSymbolName(name) || parser.parseComma() ||
      vorel::parseNonNegativeInteger(parser, fieldID, "field ID") ||
      parser.parseComma())
    return {};
  visibilityLoc = parser.getCurrentLocation();
  if (parser.parseKeyword(&visibility) || parser.parseGreater())
    return {};
  // The verifier refuses the same keywords, but its error would be placed at the name; testing
  // here puts it at the visibility.
  if (visibility != "public" && visibility != "private" &&
      visibility != "nested") {
    parser.emitError(visibilityLoc,
                     "expected 'public', 'private', or 'nested'");
    return {};
  }
  // `@""` reads as a symbol name: the attribute's own check refuses it.
  return getChecked([&] { return parser.emitError(nameLoc); },
                    parser.getContext(), name, fieldID,
                    StringAttr::get(parser.getContext(), visibility));
}

void InnerSymPropertiesAttr::print(AsmPrinter &printer) const {
  printer << '<';
  printer.printSymbolName(getName().getValue());
  printer << ',' << getFieldID() << ',' << getSymVisibility().getValue()
          << '>';
}

// Repeats the parser's visibility test because attributes can also be built from C++ code, without
// any text being parsed.
LogicalResult InnerSymPropertiesAttr::verify(
    function_ref<InFlightDiagnostic()> emitError, StringAttr name,
    uint64_t fieldID, StringAttr visibility) {
  if (!name || name.getValue().empty())
    return emitError() << "inner symbol cannot have an empty name";
  if (!visibility || (visibility.getValue() != "public" &&
                      visibility.getValue() != "private" &&
                      visibility.getValue() != "nested"))
    return emitError() << "inner symbol visibility must be 'public', "
                          "'private', or 'nested'";
  return success();
}

//===----------------------------------------------------------------------===//
// InnerSymAttr
//===----------------------------------------------------------------------===//

/// True when the symbol is written in its bare form `@x`.
static bool isBareInnerSym(ArrayRef<InnerSymPropertiesAttr> props) {
  // The size test comes first, so an empty list never reaches `props[0]`. A lone `<@x,0,public>`
  // is bare and prints as `@x`; `<@x,2,public>` or `<@x,0,private>` would lose its field or
  // visibility that way and keeps the bracketed form.
  return props.size() == 1 && props[0].getFieldID() == 0 &&
         props[0].getSymVisibility().getValue() == "public";
}

// Accepts two spellings. `@x` stands for a single public symbol on field 0, the same attribute as
// `[<@x,0,public>]`; otherwise a bracketed list with one entry per field is required.
Attribute InnerSymAttr::parse(AsmParser &parser, Type) {
  MLIRContext *context = parser.getContext();
  SMLoc nameLoc = parser.getCurrentLocation();
  StringAttr name;
  if (succeeded(parser.parseOptionalSymbolName(name))) {
    auto emitError = [&] { return parser.emitError(nameLoc); };
    auto field0 = InnerSymPropertiesAttr::getChecked(
        emitError, context, name, 0, StringAttr::get(context, "public"));
    // Null when the name was refused, as for `@""`; the error has been emitted through
    // `emitError`, so nothing more is reported.
    if (!field0)
      return {};
    return getChecked(emitError, context, ArrayRef(field0));
  }

  SmallVector<InnerSymPropertiesAttr> props;
  auto parseProps = [&]() -> ParseResult {
    // Calls the parse method directly rather than the general attribute parser, so the elements
    // carry no dialect prefix or mnemonic. This matches print, which also calls the element's own
    // method.
    auto prop = llvm::dyn_cast_or_null<InnerSymPropertiesAttr>(
        InnerSymPropertiesAttr::parse(parser, Type()));
    if (!prop)
      return failure();
    props.push_back(prop);
    return success();
  };
  SMLoc loc = parser.getCurrentLocation();
  // The square delimiter also accepts `[]`, which gives an attribute without symbols; verify lets
  // it pass and print writes it back as `[]`.
  if (parser.parseCommaSeparatedList(AsmParser::Delimiter::Square, parseProps))
    return {};
  // Attributes are compared by their contents, order included. Sorting by field ID makes
  // `[<@b,2,public>, <@a,0,public>]` and its reverse the same attribute. Repeated IDs survive the
  // sort and are refused by the check that follows.
  llvm::stable_sort(props, [](InnerSymPropertiesAttr a,
                              InnerSymPropertiesAttr b) {
    return a.getFieldID() < b.getFieldID();
  });
  return getChecked([&] { return parser.emitError(loc); }, parser.getContext(),
                    props);
}

void InnerSymAttr::print(AsmPrinter &printer) const {
  ArrayRef<InnerSymPropertiesAttr> props = getProps();
  if (isBareInnerSym(props)) {
    printer.printSymbolName(props[0].getName().getValue());
    return;
  }
  printer << '[';
  llvm::interleaveComma(props, printer, [&](InnerSymPropertiesAttr prop) {
    prop.print(printer);
  });
  printer << ']';
}

LogicalResult
InnerSymAttr::verify(function_ref<InFlightDiagnostic()> emitError,
                     ArrayRef<InnerSymPropertiesAttr> props) {
  // Any 64-bit field ID can be written, the empty and tombstone keys of a
  // DenseSet included.
  llvm::SmallSet<uint64_t, 4> fieldIDs;
  // Unique IDs let getSymIfExists stop at its first match. IDs 0, 3, 0 fail at the third entry.
  // The order is not checked, so code must not rely on sorted entries in attributes built
  // elsewhere.
  for (InnerSymPropertiesAttr prop : props) {
    if (!prop)
      return emitError() << "inner symbol without properties";
    if (!fieldIDs.insert(prop.getFieldID()).second)
      return emitError() << "inner symbol field ID " << prop.getFieldID()
                         << " is given twice";
  }
  return success();
}

// Scans every entry instead of searching by order, so it works on unsorted lists too. Gives a null
// name when no entry has the ID, which callers must test for.
StringAttr InnerSymAttr::getSymIfExists(uint64_t fieldID) const {
  for (InnerSymPropertiesAttr prop : getProps())
    if (prop.getFieldID() == fieldID)
      return prop.getName();
  return {};
}

//===----------------------------------------------------------------------===//
// InnerRefAttr
//===----------------------------------------------------------------------===//

/// Parses the stripped form `<@Mod::@x>`.
Attribute InnerRefAttr::parse(AsmParser &parser, Type) {
  SymbolRefAttr ref;
  SMLoc loc = parser.getCurrentLocation();
  if (parser.parseLess() || vorel::parseSymbolRef(parser, ref) ||
      parser.parseGreater())
    return {};
  // Exactly one nested part is required: `@Mod` has none and `@Mod::@a::@x` has two, and both are
  // refused. With one, the root is the module and the leaf is the name.
  if (ref.getNestedReferences().size() != 1) {
    parser.emitError(loc, "expected an inner reference `@module::@name`");
    return {};
  }
  return get(ref.getRootReference(), ref.getLeafReference());
}

LogicalResult InnerRefAttr::verify(function_ref<InFlightDiagnostic()> emitError,
                                   StringAttr module, StringAttr name) {
  if (!module || !name)
    return emitError() << "inner reference without a module or a name";
  if (module.getValue().empty() || name.getValue().empty())
    return emitError() << "symbol reference cannot have an empty name";
  return success();
}

void InnerRefAttr::print(AsmPrinter &printer) const {
  printer << '<';
  printer.printSymbolName(getModule().getValue());
  printer << "::";
  printer.printSymbolName(getName().getValue());
  printer << '>';
}

//===----------------------------------------------------------------------===//
// EnumFieldAttr
//===----------------------------------------------------------------------===//

/// Parses `<A, !hw.enum<A, B>>`.
Attribute EnumFieldAttr::parse(AsmParser &parser, Type) {
  // An owned string, because a quoted name may contain escapes that have to be decoded into new
  // storage.
  std::string field;
  Type type;
  SMLoc loc = parser.getCurrentLocation();
  if (parser.parseLess() || parser.parseKeywordOrString(&field) ||
      parser.parseComma() || parser.parseType(type) || parser.parseGreater())
    return {};
  return getChecked([&] { return parser.emitError(loc); }, parser.getContext(),
                    StringAttr::get(parser.getContext(), field),
                    TypeAttr::get(type));
}

void EnumFieldAttr::print(AsmPrinter &printer) const {
  printer << '<';
  // Quotes a name that is not a valid keyword, which parse accepts through parseKeywordOrString.
  printer.printKeywordOrString(getField().getValue());
  printer << ", " << getType().getValue() << '>';
}

LogicalResult EnumFieldAttr::verify(function_ref<InFlightDiagnostic()> emitError,
                                    StringAttr field, TypeAttr type) {
  if (!field || !type)
    return emitError() << "enum field without a name or a type";
  // Looks through aliases, so an alias of an enumeration is accepted, while the attribute keeps
  // the type as it was written. Membership is tested on the resolved enumeration: `<C, !hw.enum<A,
  // B>>` is refused because `C` is not among its fields.
  auto enumType = type_dyn_cast<EnumType>(type.getValue());
  if (!enumType)
    return emitError() << "enum field of non-enum type " << type.getValue();
  if (!enumType.contains(field.getValue()))
    return emitError() << "enum field " << field << " is not a field of "
                       << type.getValue();
  return success();
}

//===----------------------------------------------------------------------===//
// ParamDeclAttr
//===----------------------------------------------------------------------===//

/// Parses `<"N": i32 = 4>`.
Attribute ParamDeclAttr::parse(AsmParser &parser, Type) {
  SMLoc loc = parser.getCurrentLocation();
  std::string name;
  Type type;
  Attribute value;
  if (parser.parseLess() || parser.parseString(&name) || parser.parseColon() ||
      parser.parseType(type))
    return {};
  // The value is optional: without `=` it stays null, and print then omits it. Passing the
  // declared type lets `4` after `i32 =` be read as a 32-bit integer with no type of its own
  // written. Only a value that is started and then fails ends the parse here.
  if (succeeded(parser.parseOptionalEqual()) &&
      parser.parseAttribute(value, type))
    return {};
  if (parser.parseGreater())
    return {};
  return getChecked([&] { return parser.emitError(loc); }, parser.getContext(),
                    StringAttr::get(parser.getContext(), name), type, value);
}

LogicalResult
ParamDeclAttr::verify(function_ref<InFlightDiagnostic()> emitError,
                      StringAttr name, Type, Attribute value) {
  if (vorel::holdsEmptySymbolName(value))
    return emitError() << "symbol reference in the value of parameter " << name
                       << " cannot have an empty name";
  return success();
}

void ParamDeclAttr::print(AsmPrinter &printer) const {
  printer << '<' << getName() << ": " << getType();
  if (Attribute value = getValue()) {
    printer << " = ";
    auto typed = llvm::dyn_cast<TypedAttr>(value);
    // The type is dropped only when it repeats the declared one, since the parser supplies that
    // one: `4 : i32` under `i32` prints as `4`. A value of another type, or with none, is printed
    // whole so that the difference stays visible.
    if (typed && typed.getType() == getType())
      printer.printAttributeWithoutType(value);
    else
      printer.printAttribute(value);
  }
  printer << '>';
}
