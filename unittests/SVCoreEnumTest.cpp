//===- SVCoreEnumTest.cpp - sv enumerations and their attributes ----------===//

#include "sv/SVAttributes.h"

#include "mlir/IR/Builders.h"
#include "mlir/IR/MLIRContext.h"
#include "gtest/gtest.h"

#include <optional>
#include <vector>

using namespace mlir;
using namespace vorel::sv;

namespace {

/// One enumeration seen through its three functions, with numbers for
/// values so that all eight fit one table.
struct EnumCase {
  const char *name;
  std::vector<llvm::StringRef> keywords; // in value order
  llvm::StringRef (*stringify)(uint32_t);
  std::optional<uint32_t> (*fromText)(llvm::StringRef);
  std::optional<uint32_t> (*fromNumber)(uint32_t);
  /// Texts that differ from a keyword only slightly and must be rejected.
  std::vector<llvm::StringRef> nearMisses;
};

// Keeps an absent value absent and turns a present enumerator into its number, so that results
// from different enumerations share one type.
template <typename T>
std::optional<uint32_t> number(std::optional<T> value) {
  if (!value)
    return std::nullopt;
  return static_cast<uint32_t>(*value);
}

// Pastes Name into the function names and wraps the calls in lambdas without captures, which
// convert to the plain function pointers of EnumCase. symbolize##Name appears twice, the argument
// type picking the text or the number overload. The word lists have to be passed in parentheses,
// since the preprocessor would split a braced list at its commas.
#define ENUM_CASE(Name, Keywords, NearMisses)                                  \
  EnumCase {                                                                   \
    #Name, Keywords,                                                           \
        [](uint32_t v) { return stringify##Name(static_cast<Name>(v)); },      \
        [](llvm::StringRef s) { return number(symbolize##Name(s)); },    \
        [](uint32_t v) { return number(symbolize##Name(v)); },           \
        NearMisses                                                             \
  }

using Words = std::vector<llvm::StringRef>;

// A keyword's position in its list is the number it must map to, so reordering a list changes what
// is tested: case is 0, casex 1 and casez 2. The near misses vary letter case, add characters or
// cut a word short.
const EnumCase enumCases[] = {
    ENUM_CASE(EventControl, (Words{"posedge", "negedge", "edge"}),
              (Words{"Posedge", " posedge", "edge ", ""})),
    ENUM_CASE(DeferAssert, (Words{"immediate", "observed", "final"}),
              (Words{"Final", "finals"})),
    ENUM_CASE(ResetType, (Words{"noreset", "syncreset", "asyncreset"}),
              (Words{"NoReset", "async"})),
    ENUM_CASE(CaseStmtType, (Words{"case", "casex", "casez"}),
              (Words{"CASE", "casexz"})),
    ENUM_CASE(MemBaseTypeAttr, (Words{"MemBaseBin", "MemBaseHex"}),
              (Words{"memBaseHex", "MemBaseOct"})),
    ENUM_CASE(ValidationQualifierTypeEnum,
              (Words{"plain", "unique", "unique0", "priority"}),
              (Words{"Unique", "unique1"})),
    ENUM_CASE(IncludeStyle, (Words{"local", "system"}),
              (Words{"Local", "\"system\""})),
    ENUM_CASE(ModportDirection, (Words{"input", "output", "inout"}),
              (Words{"in", "Output"})),
};

TEST(SVCoreEnumTest, KeywordsAndNumbers) {
  for (const EnumCase &e : enumCases) {
    SCOPED_TRACE(e.name);
    uint32_t count = e.keywords.size();
    for (uint32_t value = 0; value < count; ++value) {
      EXPECT_EQ(e.stringify(value), e.keywords[value]);
      // Comparing the optional with a plain number also fails when it is empty, so no separate
      // check for a value is needed.
      EXPECT_EQ(e.fromText(e.keywords[value]), value);
      EXPECT_EQ(e.fromNumber(value), value);
    }
    // Past the last case: empty text and no value.
    for (uint32_t outside : {count, count + 1, ~0u}) {
      // For EventControl, with its three keywords, the loop tries 3, 4 and 4294967295.
      EXPECT_EQ(e.stringify(outside), "");
      EXPECT_EQ(e.fromNumber(outside), std::nullopt);
    }
    for (llvm::StringRef miss : e.nearMisses)
      EXPECT_EQ(e.fromText(miss), std::nullopt) << miss.str();
  }
}

/// The five enumerations stored as plain integers, seen through `classof`.
struct IntegerBackedCase {
  const char *name;
  // Valid values run from 0 to count - 1.
  uint32_t count;
  bool (*classOf)(Attribute);
};

const IntegerBackedCase integerBackedCases[] = {
    {"EventControlAttr", 3, [](Attribute a) { return isa<EventControlAttr>(a); }},
    {"DeferAssertAttr", 3, [](Attribute a) { return isa<DeferAssertAttr>(a); }},
    {"ResetTypeAttr", 3, [](Attribute a) { return isa<ResetTypeAttr>(a); }},
    {"CaseStmtTypeAttr", 3, [](Attribute a) { return isa<CaseStmtTypeAttr>(a); }},
    {"MemBaseTypeAttrAttr", 2,
     [](Attribute a) { return isa<MemBaseTypeAttrAttr>(a); }},
};

TEST(SVCoreEnumTest, IntegerBackedClassOf) {
  // No dialect is loaded here: these enumerations are ordinary i32 integer attributes, which
  // MLIR's builtin dialect provides.
  MLIRContext context;
  Builder b(&context);
  // The value 1 is in range for all five enumerations, so the signed, unsigned, 64-bit and 31-bit
  // attributes below can be turned down only because of their type.
  auto signedI32 = IntegerType::get(&context, 32, IntegerType::Signed);
  auto unsignedI32 = IntegerType::get(&context, 32, IntegerType::Unsigned);
  for (const IntegerBackedCase &c : integerBackedCases) {
    SCOPED_TRACE(c.name);
    for (uint32_t value = 0; value < c.count; ++value)
      EXPECT_TRUE(c.classOf(b.getI32IntegerAttr(value)));
    // The first value past the end. The -1 on the next line has the bit pattern 0xFFFFFFFF, which
    // is far out of range when read as unsigned.
    EXPECT_FALSE(c.classOf(b.getI32IntegerAttr(c.count)));
    EXPECT_FALSE(c.classOf(b.getI32IntegerAttr(-1)));
    EXPECT_FALSE(c.classOf(IntegerAttr::get(signedI32, 1)));
    EXPECT_FALSE(c.classOf(IntegerAttr::get(unsignedI32, 1)));
    EXPECT_FALSE(c.classOf(b.getI64IntegerAttr(1)));
    EXPECT_FALSE(c.classOf(b.getIntegerAttr(b.getIntegerType(31), 1)));
    EXPECT_FALSE(c.classOf(b.getStringAttr("case")));
  }
}

TEST(SVCoreEnumTest, IntegerBackedGetAndValue) {
  MLIRContext context;
  Builder b(&context);
  auto casez = CaseStmtTypeAttr::get(&context, CaseStmtType::CaseZStmt);
  // Attributes are uniqued in the context, so equality means that the enum attribute and the plain
  // i32 attribute holding 2 are one and the same object.
  EXPECT_EQ(casez, b.getI32IntegerAttr(2));
  EXPECT_EQ(casez.getValue(), CaseStmtType::CaseZStmt);
  EXPECT_EQ(EventControlAttr::get(&context, EventControl::AtNegEdge),
            b.getI32IntegerAttr(1));
  // The opposite direction: a plain integer attribute can be cast to the enum attribute, and 2
  // reads back as the third enumerator.
  EXPECT_EQ(cast<ResetTypeAttr>(b.getI32IntegerAttr(2)).getValue(),
            ResetType::AsyncReset);
  EXPECT_EQ(cast<DeferAssertAttr>(b.getI32IntegerAttr(1)).getValue(),
            DeferAssert::Observed);
  EXPECT_EQ(MemBaseTypeAttrAttr::get(&context, MemBaseTypeAttr::MemBaseHex)
                .getValue(),
            MemBaseTypeAttr::MemBaseHex);
}

TEST(SVCoreEnumTest, RegisteredEnumAttributes) {
  MLIRContext context;
  // Unlike the integer-backed attributes, these have kinds of their own that the dialect
  // registers, so it must be loaded before get is called.
  context.loadDialect<SVDialect>();
  auto unique0 = ValidationQualifierTypeEnumAttr::get(
      &context, ValidationQualifierTypeEnum::ValidationQualifierUnique0);
  EXPECT_EQ(unique0.getValue(),
            ValidationQualifierTypeEnum::ValidationQualifierUnique0);
  EXPECT_EQ(unique0, ValidationQualifierTypeEnumAttr::get(
                         &context,
                         ValidationQualifierTypeEnum::ValidationQualifierUnique0));
  EXPECT_NE(Attribute(IncludeStyleAttr::get(&context, IncludeStyle::Local)),
            Attribute(IncludeStyleAttr::get(&context, IncludeStyle::System)));
  EXPECT_EQ(ModportDirectionAttr::get(&context, ModportDirection::InOut)
                .getValue(),
            ModportDirection::InOut);
  EXPECT_EQ(ValidationQualifierTypeEnumAttr::name, "sv.validation_qualifier");
  EXPECT_EQ(IncludeStyleAttr::name, "sv.include_style");
  EXPECT_EQ(ModportDirectionAttr::name, "sv.modport_direction");
}

} // namespace
