//===- SVVerificationOps.td - sv verification statements ---*- tablegen -*-===//
//
// Immediate, concurrent and property forms of SystemVerilog's assert,
// assume and cover statements.
//
//===----------------------------------------------------------------------===//

#ifndef VOREL_SV_SVVERIFICATIONOPS_TD
#define VOREL_SV_SVVERIFICATIONOPS_TD

include "sv/SVOpBase.td"

// The values substituted into the message of a failed assertion.
defvar SVVerifSubstitutions = Variadic<AnyNonTokenType>;

// An empty message stands for none, so substitutions need a message with
// text to be written behind. The substitutions are the operands after the
// first `numFixed`.
class SVHasMessageIfSubstitutions<int numFixed>
    : PredOpTrait<"has message if has substitutions",
                  CPred<"hasMessageIfSubstitutions($_op, " # numFixed # ")">>;

// A coverage point reports no message.
class SVHasNoMessage<int numFixed>
    : PredOpTrait<"has no message",
                  CPred<"hasNoMessage($_op, " # numFixed # ")">>;

//===----------------------------------------------------------------------===//
// Immediate assertions
//===----------------------------------------------------------------------===//

class ImmediateVerifOp<string mnemonic, string keyword, list<Trait> traits = []>
    : SVOp<mnemonic, [ProceduralOp, SVHasMessageIfSubstitutions<1>] # traits> {
  let summary = "immediate '" # keyword # "' statement";
  let description = [{
    A procedural `}] # keyword # [{` statement of the 1-bit `expression`,
    evaluated when control reaches it or deferred by `defer`, with an
    optional `label` and an optional failure `message` whose format
    specifiers the `substitutions` fill.

    ```mlir
    sv.}] # mnemonic # [{ %ok, observed label "a1"
    ```
  }];

  let arguments = (ins I1:$expression, DeferAssert:$defer,
                       OptionalAttr<StrAttr>:$label,
                       OptionalAttr<StrAttr>:$message,
                       SVVerifSubstitutions:$substitutions);
  let assemblyFormat = [{
    $expression `,` $defer
    (`label` $label^)?
    (`message` $message^ (`(` $substitutions^ `)` `:` type($substitutions))?)?
    attr-dict
  }];

  let builders = [
    OpBuilder<(ins "::mlir::Value":$expression,
                   "::vorel::sv::DeferAssertAttr":$defer), [{
      build($_builder, $_state, expression, defer, ::mlir::StringAttr(),
            ::mlir::StringAttr(), ::mlir::ValueRange());
    }]>,
    OpBuilder<(ins "::mlir::Value":$expression,
                   "::vorel::sv::DeferAssertAttr":$defer,
                   "::mlir::StringAttr":$label), [{
      build($_builder, $_state, expression, defer, label, ::mlir::StringAttr(),
            ::mlir::ValueRange());
    }]>
  ];

  let hasCanonicalizer = 1;
}

def AssertOp : ImmediateVerifOp<"assert", "assert">;
def AssumeOp : ImmediateVerifOp<"assume", "assume">;
def CoverOp : ImmediateVerifOp<"cover", "cover", [SVHasNoMessage<1>]>;

//===----------------------------------------------------------------------===//
// Concurrent assertions
//===----------------------------------------------------------------------===//

class ConcurrentVerifOp<string mnemonic, string keyword,
                        list<Trait> traits = []>
    : SVOp<mnemonic, [SVHasMessageIfSubstitutions<2>] # traits> {
  let summary = "concurrent '" # keyword # " property' statement";
  let description = [{
    A `}] # keyword # [{ property` statement of the 1-bit `property`,
    sampled at every `event` edge of the 1-bit `clock`, with an optional
    `label` and an optional failure `message` whose format specifiers the
    `substitutions` fill.

    ```mlir
    sv.}] # mnemonic # [{ posedge %clk, %ok label "hold_ok"
    ```
  }];

  let arguments = (ins EventControl:$event, I1:$clock, I1:$property,
                       OptionalAttr<StrAttr>:$label,
                       OptionalAttr<StrAttr>:$message,
                       SVVerifSubstitutions:$substitutions);
  let assemblyFormat = [{
    $event $clock `,` $property
    (`label` $label^)?
    (`message` $message^ (`(` $substitutions^ `)` `:` type($substitutions))?)?
    attr-dict
  }];

  let builders = [
    OpBuilder<(ins "::vorel::sv::EventControlAttr":$event,
                   "::mlir::Value":$clock, "::mlir::Value":$property), [{
      build($_builder, $_state, event, clock, property, ::mlir::StringAttr(),
            ::mlir::StringAttr(), ::mlir::ValueRange());
    }]>,
    OpBuilder<(ins "::vorel::sv::EventControlAttr":$event,
                   "::mlir::Value":$clock, "::mlir::Value":$property,
                   "::mlir::StringAttr":$label), [{
      build($_builder, $_state, event, clock, property, label,
            ::mlir::StringAttr(), ::mlir::ValueRange());
    }]>
  ];

  let hasCanonicalizer = 1;
}

def AssertConcurrentOp : ConcurrentVerifOp<"assert.concurrent", "assert">;
def AssumeConcurrentOp : ConcurrentVerifOp<"assume.concurrent", "assume">;
def CoverConcurrentOp
    : ConcurrentVerifOp<"cover.concurrent", "cover", [SVHasNoMessage<2>]>;

//===----------------------------------------------------------------------===//
// Property assertions
//===----------------------------------------------------------------------===//

// Constraints of our own over the `ltl` types: their descriptions are the
// text of the operand message.
def LTLSequenceType
    : Type<CPred<"::llvm::isa<::vorel::ltl::SequenceType>($_self)">,
           "LTL sequence type", "::vorel::ltl::SequenceType">;
def LTLPropertyType
    : Type<CPred<"::llvm::isa<::vorel::ltl::PropertyType>($_self)">,
           "LTL property type", "::vorel::ltl::PropertyType">;

// What a property statement may state: a condition, a sequence or a
// property of the temporal-logic dialect.
def SVPropertyLikeType : AnyTypeOf<[I1, LTLSequenceType, LTLPropertyType]>;

class PropertyVerifOp<string mnemonic, string keyword>
    : SVOp<mnemonic, [AttrSizedOperandSegments]> {
  let summary = "'" # keyword # " property' statement";
  let description = [{
    A `}] # keyword # [{ property` statement of `property`, a 1-bit
    condition or an `ltl` sequence or property, optionally clocked by the
    `event` edge of the 1-bit `clock` (the two come together or not at all),
    optionally disabled while the 1-bit `disable` condition holds, and with
    an optional `label`.

    ```mlir
    sv.}] # mnemonic # [{ %ok on posedge %clk disable_iff %rst label "l" : i1
    ```
  }];

  let arguments = (ins SVPropertyLikeType:$property,
                       OptionalAttr<EventControl>:$event,
                       Optional<I1>:$clock, Optional<I1>:$disable,
                       OptionalAttr<StrAttr>:$label);
  let assemblyFormat = [{
    $property (`on` $event^)? ($clock^)? (`disable_iff` $disable^)?
    (`label` $label^)? attr-dict `:` type($property)
  }];

  let builders = [
    OpBuilder<(ins "::mlir::Value":$property, "::mlir::Value":$disable,
                   "::mlir::StringAttr":$label), [{
      build($_builder, $_state, property, ::vorel::sv::EventControlAttr(),
            ::mlir::Value(), disable, label);
    }]>
  ];

  let hasVerifier = 1;
}

def AssertPropertyOp : PropertyVerifOp<"assert_property", "assert">;
def AssumePropertyOp : PropertyVerifOp<"assume_property", "assume">;
def CoverPropertyOp : PropertyVerifOp<"cover_property", "cover">;

#endif // VOREL_SV_SVVERIFICATIONOPS_TD
