//===- SystemTaskOpsTest.cpp - System-task operations ---------------------===//

#include "TestUtils.h"

using namespace mlir;
using namespace vorel;
using namespace vorel::sv;
using namespace vorel::test;

namespace {

/// A procedural block and a module body to build system tasks in.
class SystemTaskOpsTest : public SVTest {
protected:
  // The parsed block already holds a finish with verbosity 2 and a fatal with verbosity 0, which
  // one test modifies in place. The constructor sets no insertion point, so a test that creates
  // operations must first call `insideProcedural` or `outsideProcedural`.
  SystemTaskOpsTest() {
    module = parse(R"mlir(
      hw.module @m(in %a : i8, in %fd : i32, in %mem : !hw.inout<i8>) {
        sv.initial {
          sv.finish 2
          sv.fatal.procedural 0, "f"
        }
        hw.output
      }
    )mlir");
    hwModule = *module->getOps<hw::HWModuleOp>().begin();
    initial = first<InitialOp>(*module);
  }

  /// Places the builder at the end of the procedural block.
  void insideProcedural() {
    // New operations follow the parsed fatal, and successive ones keep their order of creation.
    builder.setInsertionPointToEnd(&initial.getBody().front());
  }

  /// Places the builder in the module body, before the terminator.
  void outsideProcedural() {
    // Operations placed after `hw.output` would break the rule that the terminator comes last.
    builder.setInsertionPoint(hwModule.getBodyBlock()->getTerminator());
  }

  // Index 0 is the i8 value, 1 the i32 descriptor and 2 the inout memory.
  Value argument(unsigned index) {
    return hwModule.getBodyBlock()->getArgument(index);
  }

  // Owns the IR that `hwModule` and `initial` merely refer to, so both are valid only while it
  // lives.
  OwningOpRef<ModuleOp> module;
  hw::HWModuleOp hwModule;
  InitialOp initial;
};

// Starts after the quoted operation name, so that a test can put its own operation in front. One
// text covers a wrong width, a value below 0 and a value above 2.
static constexpr const char *verbosityMessage =
    " op attribute 'verbosity' failed to satisfy constraint: 8-bit signless "
    "integer attribute whose minimum value is 0 whose maximum value is 2";

// A null verbosity leaves the field to the default; any 8-bit pattern is
// stored, and those read as negative or above 2 fail.
TEST_F(SystemTaskOpsTest, VerbosityFromBuilders) {
  insideProcedural();
  auto fromNull = FinishOp::create(builder, loc, IntegerAttr());
  EXPECT_EQ(fromNull.getVerbosity(), 1);
  EXPECT_EQ(verifyMessage(fromNull), "");

  // The value 1 is within range, so it is the 32-bit width that fails the constraint.
  auto wide = StopOp::create(builder, loc, builder.getI32IntegerAttr(1));
  EXPECT_EQ(verifyMessage(wide), std::string("'sv.stop'") + verbosityMessage);

  // As a signed 8-bit pattern 200 is -56, which is below the minimum of 0. The accessor returns
  // the unsigned reading, so it still gives 200.
  auto negative = FatalProceduralOp::create(builder, loc, uint8_t(200));
  EXPECT_EQ(negative.getVerbosity(), 200);
  EXPECT_EQ(verifyMessage(negative),
            std::string("'sv.fatal.procedural'") + verbosityMessage);
  // Invalid operations would make the printer below fall back to the
  // generic form.
  wide->erase();
  negative->erase();

  // Null attributes leave both optional fields empty. The default verbosity is still printed as 1,
  // while an absent message prints nothing.
  auto fatalFromNull = FatalProceduralOp::create(builder, loc, IntegerAttr(),
                                                 StringAttr(), ValueRange());
  EXPECT_EQ(fatalFromNull.getVerbosity(), 1);
  EXPECT_FALSE(fatalFromNull.getMessage());
  EXPECT_EQ(print(fatalFromNull), "sv.fatal.procedural 1");
}

// A verbosity emptied through the inherent-attribute setter passes the
// checks and then reads, prints and round-trips as the default.
TEST_F(SystemTaskOpsTest, EmptiedVerbosityReadsAsDefault) {
  // The parsed verbosities are 2 and 0. Neither is the default of 1, so reading 1 later proves
  // that the fallback is used and not the old value.
  auto finish = first<FinishOp>(*module);
  auto fatal = first<FatalProceduralOp>(*module);
  for (Operation *op : {finish.getOperation(), fatal.getOperation()})
    op->setAttr("verbosity", builder.getStringAttr("x"));
  // Confirms that a string did not fit the integer field and emptied it; the checks below mean
  // nothing unless this holds.
  ASSERT_FALSE(finish.getVerbosityAttr());
  ASSERT_FALSE(fatal.getVerbosityAttr());

  EXPECT_EQ(verifyMessage(*module), "");
  EXPECT_EQ(finish.getVerbosity(), 1);
  // The adaptor reads the properties through its own accessor, so the fallback has to work there
  // as well.
  EXPECT_EQ(FinishOpAdaptor(finish).getVerbosity(), 1);
  EXPECT_EQ(fatal.getVerbosity(), 1);
  EXPECT_EQ(FatalProceduralOpAdaptor(fatal).getVerbosity(), 1);
  EXPECT_EQ(print(finish), "sv.finish 1");
  // The message "f" survives, as emptying one field leaves the others alone.
  EXPECT_EQ(print(fatal), "sv.fatal.procedural 1, \"f\"");
}

// The convenience builders leave out message and substitutions.
TEST_F(SystemTaskOpsTest, SeverityBuilders) {
  outsideProcedural();
  StringAttr message = builder.getStringAttr("m=%d");
  // The operations are created while the table is initialized, so they stand together in the
  // module body before the first is checked. The rows go from no message, to a message, to a
  // message with a substitution; the fatal forms also carry a verbosity in front.
  struct Case {
    Operation *op;
    std::string printed;
  } cases[] = {
      {FatalOp::create(builder, loc, uint8_t(0)), "sv.fatal 0"},
      {FatalOp::create(builder, loc, uint8_t(2), message),
       "sv.fatal 2, \"m=%d\""},
      {FatalOp::create(builder, loc, uint8_t(1), message, argument(0)),
       "sv.fatal 1, \"m=%d\"(%a) : i8"},
      {ErrorOp::create(builder, loc), "sv.error"},
      {WarningOp::create(builder, loc, message), "sv.warning \"m=%d\""},
      {InfoOp::create(builder, loc, message, argument(0)),
       "sv.info \"m=%d\"(%a) : i8"},
  };
  for (const Case &c : cases) {
    // Verification comes before printing because an invalid operation would print in the generic
    // form and hide the real cause. The expected text doubles as the label of the failing row.
    EXPECT_EQ(verifyMessage(c.op), "") << c.printed;
    EXPECT_EQ(print(c.op), c.printed);
  }
}

// The textual form has no place for substitutions without a message, so
// the verifier refuses them.
TEST_F(SystemTaskOpsTest, SubstitutionsNeedAMessage) {
  outsideProcedural();
  // The builder accepts a null message next to a substitution, so the combination can be built and
  // it is left to the verifier to refuse it.
  auto error = ErrorOp::create(builder, loc, StringAttr(), argument(0));
  EXPECT_EQ(verifyMessage(error), "'sv.error' op failed to verify that has "
                                  "message if has substitutions");
  // The verbosity of 1 is valid, so the missing message is the sole reason for the failure.
  auto fatal = FatalOp::create(builder, loc, uint8_t(1), StringAttr(),
                               ValueRange{argument(0)});
  EXPECT_EQ(verifyMessage(fatal), "'sv.fatal' op failed to verify that has "
                                  "message if has substitutions");
}

TEST_F(SystemTaskOpsTest, FileOutputBuilders) {
  insideProcedural();
  Value fd = argument(1);
  // A null value adds no operand, so the accessor returns null and the printed form ends after the
  // operation name.
  auto noDescriptor = FFlushOp::create(builder, loc, Value());
  EXPECT_FALSE(noDescriptor.getFd());
  EXPECT_EQ(print(noDescriptor), "sv.fflush");

  // The generic builder takes a raw operand list. It is used here because the form above accepts a
  // single descriptor and could not produce two operands.
  auto twoDescriptors =
      FFlushOp::create(builder, loc, TypeRange(), ValueRange{fd, fd},
                       ArrayRef<NamedAttribute>());
  EXPECT_EQ(verifyMessage(twoDescriptors),
            "'sv.fflush' op operand group starting at #0 requires 0 or 1 "
            "element, but found 2");

  // Port 0 is i8, so the descriptor has the wrong width; the builder itself does not check it.
  auto narrow = FCloseOp::create(builder, loc, argument(0));
  EXPECT_EQ(verifyMessage(narrow), "'sv.fclose' op operand #0 must be 32-bit "
                                   "signless integer, but got 'i8'");

  // An empty attribute list leaves the format string unset, which the verifier must report even
  // though the descriptor is valid.
  auto noFormat = FWriteOp::create(builder, loc, TypeRange(), ValueRange{fd},
                                   ArrayRef<NamedAttribute>());
  EXPECT_EQ(verifyMessage(noFormat),
            "'sv.fwrite' op requires attribute 'format_string'");

  // This form takes no descriptor, just the format string and its values.
  auto write = WriteOp::create(builder, loc, "v=%d", ValueRange{argument(0)});
  EXPECT_EQ(write.getFormatString(), "v=%d");
  EXPECT_EQ(verifyMessage(write), "");
}

// Missing properties are reported base first, by the verifier and by the
// adaptor alike.
TEST_F(SystemTaskOpsTest, ReadMemMissingProperties) {
  insideProcedural();
  Value dest = argument(2);
  // The first row lacks both properties and so fixes the order of the checks: `base` is named
  // although `filename` is missing too. In the third row `base` is present, so the check moves on
  // to `filename`.
  struct Case {
    StringAttr filename;
    MemBaseTypeAttrAttr base;
    const char *message;
  } cases[] = {
      {nullptr, nullptr, "'sv.readmem' op requires attribute 'base'"},
      {builder.getStringAttr("m"), nullptr,
       "'sv.readmem' op requires attribute 'base'"},
      {nullptr, MemBaseTypeAttrAttr::get(&context, MemBaseTypeAttr::MemBaseHex),
       "'sv.readmem' op requires attribute 'filename'"},
  };
  for (const Case &c : cases) {
    auto op = ReadMemOp::create(builder, loc, dest, c.filename, c.base);
    EXPECT_EQ(verifyMessage(op), c.message);
    // Declared inside the loop, so its message starts empty for each row and cannot carry over
    // from the previous one.
    LastDiagnostic adaptorDiagnostic(context);
    EXPECT_TRUE(failed(ReadMemOpAdaptor(op).verify(loc)));
    EXPECT_EQ(adaptorDiagnostic.message, c.message);
    // Removes the invalid operation before the next one is built.
    op->erase();
  }
  // This overload takes a plain string and an enumerator and wraps them in attributes; the
  // accessors return the unwrapped values.
  auto valid = ReadMemOp::create(builder, loc, dest, "init.mem",
                                 MemBaseTypeAttr::MemBaseBin);
  EXPECT_EQ(verifyMessage(valid), "");
  EXPECT_EQ(valid.getBase(), MemBaseTypeAttr::MemBaseBin);
  EXPECT_EQ(valid.getFilename(), "init.mem");
}

} // namespace
