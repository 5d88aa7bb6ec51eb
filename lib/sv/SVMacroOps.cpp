//===- SVMacroOps.cpp - Macros, verbatim text, XMRs -----------------------===//
//
// Verbatim text, macro declarations, definitions and references,
// hierarchical references, include directives and reserved names.
//
//===----------------------------------------------------------------------===//

#include "sv/SVOps.h"

#include "llvm/ADT/StringExtras.h"

using namespace mlir;
using namespace vorel;
using namespace vorel::sv;

//===----------------------------------------------------------------------===//
// Shared checks and look-ups
//===----------------------------------------------------------------------===//

/// Checks that every inner reference in `symbols` names an inner symbol.
/// Flat symbol references are left to the symbol-use check.
static LogicalResult verifyVerbatimSymbols(Operation *op, ArrayAttr symbols,
                                           hw::InnerRefNamespace &ns) {
  if (!symbols)
    return success();
  for (Attribute symbol : symbols) {
    auto innerRef = dyn_cast_or_null<hw::InnerRefAttr>(symbol);
    if (innerRef && !ns.lookup(innerRef).getOp())
      return op->emitError("inner symbol reference ")
             << innerRef << " could not be found";
  }
  return success();
}

/// Checks that every flat symbol reference in `symbols` names some symbol.
/// Inner references are left to the inner-reference check.
static LogicalResult
verifyVerbatimFlatSymbolRefs(Operation *op, ArrayAttr symbols,
                             SymbolTableCollection &symbolTable) {
  if (!symbols)
    return success();
  for (Attribute symbol : symbols) {
    auto ref = dyn_cast_or_null<FlatSymbolRefAttr>(symbol);
    if (ref && !symbolTable.lookupNearestSymbolFrom(op, ref))
      return op->emitOpError("references nonexistent symbol '")
             << ref.getValue() << "'";
  }
  return success();
}

/// Names the result of a verbatim expression after the identifier that its
/// text begins with, a single leading backquote (a macro use) skipped.
static void getVerbatimExprAsmResultNames(Operation *op,
                                          OpAsmSetValueNameFn setNameFn) {
  auto text = op->getAttrOfType<StringAttr>("format_string");
  if (!text || op->getNumResults() == 0)
    return;
  StringRef rest = text.getValue();
  rest.consume_front("`");
  StringRef name =
      rest.take_while([](char c) { return llvm::isAlnum(c) || c == '_'; });
  if (!name.empty())
    setNameFn(op->getResult(0), name);
}

LogicalResult
vorel::sv::verifyMacroIdentSymbolUses(Operation *op, FlatSymbolRefAttr macro,
                                      SymbolTableCollection &symbolTable) {
  Operation *symbol =
      macro ? symbolTable.lookupNearestSymbolFrom(op, macro) : nullptr;
  if (!symbol)
    return op->emitError("references an undefined symbol: ") << macro;
  if (!isa<MacroDeclOp>(symbol))
    return op->emitError("must reference a macro declaration");
  return success();
}

/// The symbol named by the root of `ref` in the nearest builtin module around
/// `op`, or null outside any builtin module.
static Operation *lookupInEnclosingModule(Operation *op,
                                          FlatSymbolRefAttr ref) {
  auto module = op->getParentOfType<ModuleOp>();
  if (!module || !ref)
    return nullptr;
  return SymbolTable::lookupSymbolIn(module, ref.getAttr());
}

/// The OpTy that `ref` names: from the cache when it knows the name, else
/// from the enclosing builtin module. A symbol of another kind gives none,
/// whichever of the two finds it.
template <typename OpTy>
static OpTy lookupDefinition(const hw::HWSymbolCache *cache, Operation *op,
                             FlatSymbolRefAttr ref) {
  if (cache && ref)
    if (Operation *def = cache->getDefinition(ref.getAttr()))
      return dyn_cast<OpTy>(def);
  return dyn_cast_or_null<OpTy>(lookupInEnclosingModule(op, ref));
}

//===----------------------------------------------------------------------===//
// VerbatimOp, VerbatimExprOp, VerbatimExprSEOp
//===----------------------------------------------------------------------===//

LogicalResult VerbatimOp::verifyInnerRefs(hw::InnerRefNamespace &ns) {
  return verifyVerbatimSymbols(*this, getSymbolsAttr(), ns);
}

LogicalResult VerbatimOp::verifySymbolUses(SymbolTableCollection &symbolTable) {
  return verifyVerbatimFlatSymbolRefs(*this, getSymbolsAttr(), symbolTable);
}

LogicalResult VerbatimExprOp::verifyInnerRefs(hw::InnerRefNamespace &ns) {
  return verifyVerbatimSymbols(*this, getSymbolsAttr(), ns);
}

LogicalResult
VerbatimExprOp::verifySymbolUses(SymbolTableCollection &symbolTable) {
  return verifyVerbatimFlatSymbolRefs(*this, getSymbolsAttr(), symbolTable);
}

void VerbatimExprOp::getAsmResultNames(OpAsmSetValueNameFn setNameFn) {
  getVerbatimExprAsmResultNames(*this, setNameFn);
}

LogicalResult VerbatimExprSEOp::verifyInnerRefs(hw::InnerRefNamespace &ns) {
  return verifyVerbatimSymbols(*this, getSymbolsAttr(), ns);
}

LogicalResult
VerbatimExprSEOp::verifySymbolUses(SymbolTableCollection &symbolTable) {
  return verifyVerbatimFlatSymbolRefs(*this, getSymbolsAttr(), symbolTable);
}

void VerbatimExprSEOp::getAsmResultNames(OpAsmSetValueNameFn setNameFn) {
  getVerbatimExprAsmResultNames(*this, setNameFn);
}

//===----------------------------------------------------------------------===//
// MacroDeclOp, MacroDefOp, MacroErrorOp
//===----------------------------------------------------------------------===//

StringRef MacroDeclOp::getMacroIdentifier() {
  return getVerilogName().value_or(getSymName());
}

/// Reads the optional `(` symbols `)` after the definition text.
static ParseResult parseMacroDefSymbols(OpAsmParser &parser,
                                        ArrayAttr &symbols) {
  if (failed(parser.parseOptionalLParen()))
    return success();
  SMLoc loc = parser.getCurrentLocation();
  if (parser.parseAttribute(symbols, parser.getBuilder().getNoneType()) ||
      checkSymbolRefsInList(parser, loc, symbols))
    return failure();
  return parser.parseRParen();
}

/// Writes the symbols unless there are none, an absent list included.
static void printMacroDefSymbols(OpAsmPrinter &printer, MacroDefOp,
                                 ArrayAttr symbols) {
  if (!symbols || symbols.empty())
    return;
  printer << "(";
  printer.printAttributeWithoutType(symbols);
  printer << ")";
}

LogicalResult MacroDefOp::verifySymbolUses(SymbolTableCollection &table) {
  return verifyMacroIdentSymbolUses(*this, getMacroNameAttr(), table);
}

MacroDeclOp MacroDefOp::getReferencedMacro(const hw::HWSymbolCache *cache) {
  return lookupDefinition<MacroDeclOp>(cache, *this, getMacroNameAttr());
}

std::string MacroErrorOp::getMacroIdentifier() {
  std::optional<StringRef> message = getMessage();
  if (!message || message->empty())
    return "_ERROR";
  std::string identifier = "_ERROR_";
  identifier.reserve(identifier.size() + message->size());
  for (char c : *message)
    identifier += llvm::isAlnum(c) ? c : '_';
  return identifier;
}

//===----------------------------------------------------------------------===//
// MacroRefOp, MacroRefExprOp, MacroRefExprSEOp
//===----------------------------------------------------------------------===//

LogicalResult MacroRefOp::verifySymbolUses(SymbolTableCollection &table) {
  return verifyMacroIdentSymbolUses(*this, getMacroNameAttr(), table);
}

MacroDeclOp MacroRefOp::getReferencedMacro(const hw::HWSymbolCache *cache) {
  return lookupDefinition<MacroDeclOp>(cache, *this, getMacroNameAttr());
}

LogicalResult MacroRefExprOp::verifySymbolUses(SymbolTableCollection &table) {
  return verifyMacroIdentSymbolUses(*this, getMacroNameAttr(), table);
}

MacroDeclOp MacroRefExprOp::getReferencedMacro(const hw::HWSymbolCache *cache) {
  return lookupDefinition<MacroDeclOp>(cache, *this, getMacroNameAttr());
}

void MacroRefExprOp::getAsmResultNames(OpAsmSetValueNameFn setNameFn) {
  if (getMacroNameAttr())
    setNameFn(getResult(), getMacroName());
}

LogicalResult MacroRefExprSEOp::verifySymbolUses(SymbolTableCollection &table) {
  return verifyMacroIdentSymbolUses(*this, getMacroNameAttr(), table);
}

MacroDeclOp
MacroRefExprSEOp::getReferencedMacro(const hw::HWSymbolCache *cache) {
  return lookupDefinition<MacroDeclOp>(cache, *this, getMacroNameAttr());
}

void MacroRefExprSEOp::getAsmResultNames(OpAsmSetValueNameFn setNameFn) {
  if (getMacroNameAttr())
    setNameFn(getResult(), getMacroName());
}

//===----------------------------------------------------------------------===//
// XMROp, XMRRefOp
//===----------------------------------------------------------------------===//

/// Reads `name, name, ..., terminal`, each a bare keyword or a string.
static ParseResult parseXMRPath(OpAsmParser &parser, ArrayAttr &path,
                                StringAttr &terminal) {
  SmallVector<Attribute> names;
  auto parseName = [&]() -> ParseResult {
    StringRef keyword;
    if (succeeded(parser.parseOptionalKeyword(&keyword))) {
      names.push_back(parser.getBuilder().getStringAttr(keyword));
      return success();
    }
    // The none type keeps a string from reading the result type's colon as
    // its own type.
    StringAttr name;
    SMLoc loc = parser.getCurrentLocation();
    OptionalParseResult parsed =
        parser.parseOptionalAttribute(name, parser.getBuilder().getNoneType());
    if (!parsed.has_value())
      return parser.emitError(loc, "invalid kind of attribute specified");
    if (failed(*parsed))
      return failure();
    names.push_back(name);
    return success();
  };
  if (parser.parseCommaSeparatedList(parseName))
    return failure();
  terminal = cast<StringAttr>(names.pop_back_val());
  path = parser.getBuilder().getArrayAttr(names);
  return success();
}

/// Writes the path names and the terminal as one list of strings.
static void printXMRPath(OpAsmPrinter &printer, XMROp, ArrayAttr path,
                         StringAttr terminal) {
  for (Attribute name : path) {
    printer.printAttributeWithoutType(name);
    printer << ", ";
  }
  printer.printAttributeWithoutType(terminal);
}

/// Reads the optional suffix string after the path reference.
static ParseResult parseVerbatimSuffix(OpAsmParser &parser,
                                       StringAttr &suffix) {
  OptionalParseResult parsed =
      parser.parseOptionalAttribute(suffix, parser.getBuilder().getNoneType());
  return parsed.has_value() ? *parsed : success();
}

/// Writes the suffix unless it is empty, an absent suffix included.
static void printVerbatimSuffix(OpAsmPrinter &printer, XMRRefOp,
                                StringAttr suffix) {
  if (!suffix || suffix.getValue().empty())
    return;
  printer << ' ';
  printer.printAttributeWithoutType(suffix);
}

LogicalResult XMRRefOp::verifySymbolUses(SymbolTableCollection &table) {
  Operation *symbolTableOp = SymbolTable::getNearestSymbolTable(*this);
  Operation *target = symbolTableOp && getRefAttr()
                          ? table.lookupSymbolIn(symbolTableOp, getRefAttr())
                          : nullptr;
  if (!isa_and_nonnull<hw::HierPathOp>(target))
    return emitError("Referenced path doesn't exist ") << getRefAttr();
  return success();
}

hw::HierPathOp XMRRefOp::getReferencedPath(const hw::HWSymbolCache *cache) {
  return lookupDefinition<hw::HierPathOp>(cache, *this, getRefAttr());
}

//===----------------------------------------------------------------------===//
// Registration
//===----------------------------------------------------------------------===//

#define GET_OP_CLASSES
#include "sv/SVMacroOps.cpp.inc"

void SVDialect::registerMacroOps() {
  addOperations<
#define GET_OP_LIST
#include "sv/SVMacroOps.cpp.inc"
      >();
}
