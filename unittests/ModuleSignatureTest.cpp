//===- ModuleSignatureTest.cpp - Port lists without a body ----------------===//
//
// The signature parser and printer as operations without a body use them:
// names come from the module type, and the attribute and location lists may
// be empty or shorter than the ports.
//
//===----------------------------------------------------------------------===//

#include "hw/HWOps.h"
#include "hw/ModuleSignature.h"

#include "mlir/IR/Builders.h"
#include "mlir/IR/BuiltinOps.h"
#include "mlir/IR/Dialect.h"
#include "mlir/IR/MLIRContext.h"
#include "mlir/AsmParser/AsmParser.h"
#include "mlir/Parser/Parser.h"

#include "gtest/gtest.h"

using namespace mlir;
using namespace vorel::hw;

namespace {

/// `sig.op (ports) {attr-dict}`: keeps the module type in "type", the port
/// dictionaries in "attrs" and the port locations in "locs".
class SignatureOp
    : public Op<SignatureOp, OpTrait::ZeroRegions, OpTrait::ZeroResults,
                OpTrait::ZeroOperands, OpTrait::ZeroSuccessors> {
public:
  using Op::Op;
  // MLIR refuses to derive a TypeID from the name of a class in an anonymous namespace, so this op
  // and the dialect below declare theirs explicitly.
  MLIR_DEFINE_EXPLICIT_INTERNAL_INLINE_TYPE_ID(SignatureOp)
  static StringRef getOperationName() { return "sig.op"; }
  // No inherent attribute names are registered, so `parse` and `print` agree on "type", "attrs"
  // and "locs" only through the strings they both use.
  static ArrayRef<StringRef> getAttributeNames() { return {}; }

  static ParseResult parse(OpAsmParser &parser, OperationState &state) {
    SmallVector<module_like_impl::PortParse> ports;
    TypeAttr type;
    if (module_like_impl::parseModuleSignature(parser, ports, type))
      return failure();
    SmallVector<Attribute> attrs, locs;
    for (const module_like_impl::PortParse &port : ports) {
      // A port written without a dictionary gets an empty one, which keeps index i of "attrs" in
      // step with port i.
      attrs.push_back(port.attrs ? port.attrs
                                 : parser.getBuilder().getDictionaryAttr({}));
      // Relies on the signature parser having set a location for each port. A port without a
      // written `loc(...)` arrives here with an UnknownLoc.
      locs.push_back(*port.sourceLoc);
    }
    state.addAttribute("type", type);
    state.addAttribute("attrs", parser.getBuilder().getArrayAttr(attrs));
    state.addAttribute("locs", parser.getBuilder().getArrayAttr(locs));
    return parser.parseOptionalAttrDict(state.attributes);
  }

  void print(OpAsmPrinter &printer) {
    auto type = llvm::cast<ModuleType>(
        (*this)->getAttrOfType<TypeAttr>("type").getValue());
    SmallVector<Attribute> attrs;
    // An absent list leaves the vector empty, so the printer sees "absent" and "empty" as the same
    // input.
    if (auto list = (*this)->getAttrOfType<ArrayAttr>("attrs"))
      attrs = llvm::to_vector(list.getValue());
    SmallVector<Location> locs;
    if (auto list = (*this)->getAttrOfType<ArrayAttr>("locs"))
      for (Attribute loc : list)
        locs.push_back(llvm::cast<LocationAttr>(loc));
    // The op has no regions, so an empty one is passed and the port names can come only from the
    // module type.
    Region noBody;
    printer << ' ';
    module_like_impl::printModuleSignatureNew(printer, noBody, type, attrs,
                                              locs);
    // The signature has already printed these three, so repeating them in the dictionary would
    // make the text define them twice when it is parsed again.
    printer.printOptionalAttrDict((*this)->getAttrs(),
                                  {"type", "attrs", "locs"});
  }
};

class SignatureDialect : public Dialect {
public:
  MLIR_DEFINE_EXPLICIT_INTERNAL_INLINE_TYPE_ID(SignatureDialect)
  explicit SignatureDialect(MLIRContext *context)
      : Dialect(getDialectNamespace(), context,
                TypeID::get<SignatureDialect>()) {
    addOperations<SignatureOp>();
  }
  static StringRef getDialectNamespace() { return "sig"; }
};

class ModuleSignatureTest : public ::testing::Test {
protected:
  ModuleSignatureTest() : builder(&context) {
    context.loadDialect<HWDialect, SignatureDialect>();
  }

  /// Prints a `sig.op` holding `type` and the given lists (null: absent).
  std::string printWith(StringRef type, ArrayAttr attrs, ArrayAttr locs) {
    OperationState state(builder.getUnknownLoc(), "sig.op");
    // `type` must be valid text: `TypeAttr::get` cannot take the null type that a failed parse
    // returns.
    state.addAttribute("type",
                       TypeAttr::get(parseType(type, &context)));
    if (attrs)
      state.addAttribute("attrs", attrs);
    if (locs)
      state.addAttribute("locs", locs);
    // The op is created outside any block, so nothing else owns it and it has to be destroyed by
    // hand after printing.
    Operation *op = Operation::create(state);
    std::string text;
    llvm::raw_string_ostream os(text);
    op->print(os);
    op->destroy();
    return StringRef(text).rtrim().str();
  }

  // Declared before `builder`, whose initializer takes its address, and therefore also destroyed
  // after it.
  MLIRContext context;
  OpBuilder builder;
};

// Lists are matched to ports by position, and a port past the end of a list prints as if it had no
// entry. With one dictionary for three ports, `{k}` follows `%a` and the other two stay bare.
TEST_F(ModuleSignatureTest, EmptyAndShortLists) {
  DictionaryAttr marked =
      builder.getDictionaryAttr(builder.getNamedAttr("k", builder.getUnitAttr()));
  ArrayAttr none = builder.getArrayAttr({});
  ArrayAttr oneDict = builder.getArrayAttr({marked});
  // The entry for port 0 is not a dictionary and is passed over without shifting the rest, so
  // `{k}` still belongs to port 1, `y`.
  ArrayAttr notDicts = builder.getArrayAttr({builder.getUnitAttr(), marked});
  ArrayAttr oneLoc = builder.getArrayAttr({builder.getUnknownLoc()});
  const char *type = "!hw.modty<in a : i1, out y : i8, inout b : i4>";
  struct Case {
    ArrayAttr attrs, locs;
    const char *printed;
  } cases[] = {
      {nullptr, nullptr, "sig.op (in %a : i1, out y : i8, inout %b : i4)"},
      {none, none, "sig.op (in %a : i1, out y : i8, inout %b : i4)"},
      {oneDict, oneLoc, "sig.op (in %a : i1 {k}, out y : i8, inout %b : i4)"},
      {notDicts, none, "sig.op (in %a : i1, out y : i8 {k}, inout %b : i4)"},
  };
  for (const Case &c : cases)
    EXPECT_EQ(printWith(type, c.attrs, c.locs), c.printed);
}

// An input whose name cannot be an SSA name prints as `%arg0` followed by the quoted name. "7" is
// a valid SSA name and needs no such help, and an output has no SSA value, so just its quoted name
// appears.
TEST_F(ModuleSignatureTest, NamesThatAreNoSSANames) {
  EXPECT_EQ(printWith("!hw.modty<in \"a b\" : i1, in \"7\" : i1, "
                      "out \"o o\" : i1>",
                      nullptr, nullptr),
            "sig.op (in %arg0 \"a b\" : i1, in %7 : i1, out \"o o\" : i1)");
  EXPECT_EQ(printWith("!hw.modty<in \"\" : i1>", nullptr, nullptr),
            "sig.op (in %arg0 \"\" : i1)");
}

// Starts from text and inspects the attributes `parse` stored. Port 0 has a dictionary, port 1 a
// location and port 2 neither, so both the given and the filled-in values are checked.
TEST_F(ModuleSignatureTest, ParsesWhatItPrints) {
  auto top = parseSourceString<ModuleOp>(
      "sig.op (in %arg0 \"a b\" : i1 {k}, out y : i8 loc(\"y.sv\":1:2), "
      "inout %b : i4) {extra}",
      &context);
  ASSERT_TRUE(top);
  Operation &op = top->getBody()->front();
  auto type = llvm::cast<ModuleType>(
      op.getAttrOfType<TypeAttr>("type").getValue());
  // Types are uniqued in the context, so equality here means the same port names, types and
  // directions in the same order.
  EXPECT_EQ(type, parseType("!hw.modty<in \"a b\" : i1, out y : i8, "
                            "inout b : i4>",
                            &context));
  auto attrs = op.getAttrOfType<ArrayAttr>("attrs");
  EXPECT_TRUE(llvm::cast<DictionaryAttr>(attrs[0]).contains("k"));
  EXPECT_TRUE(llvm::cast<DictionaryAttr>(attrs[2]).empty());
  auto locs = op.getAttrOfType<ArrayAttr>("locs");
  EXPECT_TRUE(llvm::isa<FileLineColLoc>(locs[1]));
  EXPECT_TRUE(llvm::isa<UnknownLoc>(locs[2]));
  EXPECT_TRUE(op.hasAttr("extra"));
}

} // namespace
