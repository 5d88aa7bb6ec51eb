//===- SVSystemTaskOps.td - sv system tasks ----------------*- tablegen -*-===//
//
// Statements for SystemVerilog's system tasks: formatted file output, file
// flush and close, simulation control, the severity message tasks and memory
// loads. None of them has results or regions.
//
//===----------------------------------------------------------------------===//

#ifndef VOREL_SV_SVSYSTEMTASKOPS_TD
#define VOREL_SV_SVSYSTEMTASKOPS_TD

include "sv/SVOpBase.td"

// The verbosity level of `$finish`, `$stop` and `$fatal`: 0, 1 or 2, with 1
// standing for the level that SystemVerilog assumes when none is given.
def SVVerbosityAttr
    : ConfinedAttr<DefaultValuedAttr<I8Attr, "1">,
                   [IntMinValue<0>, IntMaxValue<2>]> {
  // Setting the inherent attribute to anything but an integer empties the
  // field; it then reads as the default rather than dereferencing null.
  let convertFromStorage =
      "static_cast<uint8_t>($_self ? $_self.getValue().getZExtValue() : 1)";
}

// The values substituted into a format string.
defvar SVSubstitutions = Variadic<AnyNonTokenType>;

//===----------------------------------------------------------------------===//
// File output
//===----------------------------------------------------------------------===//

def FWriteOp : SVOp<"fwrite", [ProceduralOp]> {
  let summary = "'$fwrite' statement";
  let description = [{
    Writes `format_string` to the file open under the descriptor `fd`, with
    the `substitutions` filled into its format specifiers.

    ```mlir
    sv.fwrite %fd, "x=%d y=%d"(%x, %y) : i8, i16
    ```
  }];

  let arguments = (ins I32:$fd, StrAttr:$format_string,
                       SVSubstitutions:$substitutions);
  let assemblyFormat = [{
    $fd `,` $format_string attr-dict
    (`(` $substitutions^ `)` `:` type($substitutions))?
  }];
}

def WriteOp : SVOp<"write", [ProceduralOp]> {
  let summary = "'$write' statement";
  let description = [{
    Writes `format_string` to the standard output, with the `substitutions`
    filled into its format specifiers.

    ```mlir
    sv.write "n=%d"(%n) : i32
    ```
  }];

  let arguments = (ins StrAttr:$format_string, SVSubstitutions:$substitutions);
  let assemblyFormat = [{
    $format_string attr-dict
    (`(` $substitutions^ `)` `:` type($substitutions))?
  }];
}

def FFlushOp : SVOp<"fflush", [ProceduralOp]> {
  let summary = "'$fflush' statement";
  let description = [{
    Flushes the file open under the descriptor `fd`, or every open file when
    no descriptor is given.

    ```mlir
    sv.fflush
    sv.fflush fd %fd
    ```
  }];

  let arguments = (ins Optional<I32>:$fd);
  let assemblyFormat = "(`fd` $fd^)? attr-dict";
}

def FCloseOp : SVOp<"fclose", [ProceduralOp]> {
  let summary = "'$fclose' statement";
  let description = [{
    Closes the file open under the descriptor `fd`.

    ```mlir
    sv.fclose %fd
    ```
  }];

  let arguments = (ins I32:$fd);
  let assemblyFormat = "$fd attr-dict";
}

//===----------------------------------------------------------------------===//
// Simulation control
//===----------------------------------------------------------------------===//

class SimulationControlOp<string mnemonic, string task>
    : SVOp<mnemonic, [ProceduralOp]> {
  let summary = "'$" # task # "' statement";
  let description = [{
    Stands for the system task named like the operation, with the
    `verbosity` level of the diagnostic message that the simulator prints.

    ```mlir
    sv.}] # mnemonic # [{ 1
    ```
  }];

  let arguments = (ins SVVerbosityAttr:$verbosity);
  let assemblyFormat = "custom<Verbosity>($verbosity) attr-dict";
}

def FinishOp : SimulationControlOp<"finish", "finish">;
def StopOp : SimulationControlOp<"stop", "stop">;

def ExitOp : SVOp<"exit", [ProceduralOp]> {
  let summary = "'$exit' statement";
  let description = [{
    Ends the simulation once every program block has finished.

    ```mlir
    sv.exit
    ```
  }];

  let assemblyFormat = "attr-dict";
}

//===----------------------------------------------------------------------===//
// Severity message tasks
//===----------------------------------------------------------------------===//

// The textual form writes substitutions only behind a message, so an
// operation with substitutions but no message could not be printed.
def SVHasMessageIfSubstitutions
    : PredOpTrait<"has message if has substitutions",
                  CPred<"hasMessageIfSubstitutions($_op)">>;

// `$fatal`, with the verbosity of the message that ends the simulation.
class FatalTaskOp<string mnemonic, Trait placement>
    : SVOp<mnemonic, [placement, SVHasMessageIfSubstitutions]> {
  let summary = "'$fatal' severity message task";
  let description = [{
    Ends the simulation after printing `message`, with the `substitutions`
    filled into its format specifiers, at the given `verbosity`. The plain
    form stands outside procedural regions, the `.procedural` form inside.

    ```mlir
    sv.fatal 0, "out of range"
    sv.fatal.procedural 2, "a=%d b=%d"(%a, %b) : i8, i32
    ```
  }];

  let arguments = (ins SVVerbosityAttr:$verbosity,
                       OptionalAttr<StrAttr>:$message,
                       SVSubstitutions:$substitutions);
  let assemblyFormat = [{
    custom<Verbosity>($verbosity)
    (`,` $message^ (`(` $substitutions^ `)` `:` type($substitutions))?)?
    attr-dict
  }];

  let builders = [
    OpBuilder<(ins "uint8_t":$verbosity), [{
      build($_builder, $_state, verbosity, ::mlir::StringAttr(),
            ::mlir::ValueRange());
    }]>,
    OpBuilder<(ins "uint8_t":$verbosity, "::mlir::StringAttr":$message), [{
      build($_builder, $_state, verbosity, message, ::mlir::ValueRange());
    }]>
  ];
}

def FatalOp : FatalTaskOp<"fatal", NonProceduralOp>;
def FatalProceduralOp : FatalTaskOp<"fatal.procedural", ProceduralOp>;

// `$error`, `$warning` and `$info`, which print a message and go on.
class MessageTaskOp<string mnemonic, string task, Trait placement>
    : SVOp<mnemonic, [placement, SVHasMessageIfSubstitutions]> {
  let summary = "'$" # task # "' severity message task";
  let description = [{
    Prints `message`, with the `substitutions` filled into its format
    specifiers, at the severity named like the operation. The plain form
    stands outside procedural regions, the `.procedural` form inside.

    ```mlir
    sv.}] # mnemonic # [{ "x=%d"(%x) : i8
    ```
  }];

  let arguments = (ins OptionalAttr<StrAttr>:$message,
                       SVSubstitutions:$substitutions);
  let assemblyFormat = [{
    ($message^ (`(` $substitutions^ `)` `:` type($substitutions))?)?
    `` custom<MessageEnd>(ref($message)) attr-dict
  }];

  let builders = [
    OpBuilder<(ins), [{
      build($_builder, $_state, ::mlir::StringAttr(), ::mlir::ValueRange());
    }]>,
    OpBuilder<(ins "::mlir::StringAttr":$message), [{
      build($_builder, $_state, message, ::mlir::ValueRange());
    }]>
  ];
}

def ErrorOp : MessageTaskOp<"error", "error", NonProceduralOp>;
def ErrorProceduralOp
    : MessageTaskOp<"error.procedural", "error", ProceduralOp>;
def WarningOp : MessageTaskOp<"warning", "warning", NonProceduralOp>;
def WarningProceduralOp
    : MessageTaskOp<"warning.procedural", "warning", ProceduralOp>;
def InfoOp : MessageTaskOp<"info", "info", NonProceduralOp>;
def InfoProceduralOp : MessageTaskOp<"info.procedural", "info", ProceduralOp>;

//===----------------------------------------------------------------------===//
// Memory loads
//===----------------------------------------------------------------------===//

def ReadMemOp : SVOp<"readmem", [ProceduralOp]> {
  let summary = "'$readmemb' or '$readmemh' statement";
  let description = [{
    Loads the memory `dest` from the file `filename`, whose numbers are
    written in the given `base`, binary or hexadecimal.

    ```mlir
    sv.readmem %mem, "init.mem", MemBaseHex : !hw.inout<uarray<16xi8>>
    ```
  }];

  let arguments = (ins InOutType:$dest, StrAttr:$filename,
                       MemBaseTypeAttr:$base);
  let assemblyFormat = [{
    $dest `,` $filename `,` $base attr-dict `:` type($dest)
  }];
}

#endif // VOREL_SV_SVSYSTEMTASKOPS_TD
