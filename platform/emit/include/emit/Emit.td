//===- Emit.td - Emit dialect stand-in ---------------------*- tablegen -*-===//
//
// The emission dialect: output files and the marker of operations that the
// SystemVerilog emitter writes out.
//
//===----------------------------------------------------------------------===//

#ifndef VOREL_Emit_TD
#define VOREL_Emit_TD

include "mlir/IR/OpBase.td"
include "support/SymbolNames.td"
include "mlir/IR/RegionKindInterface.td"
include "mlir/IR/SymbolInterfaces.td"

def EmitDialect : Dialect {
  let name = "emit";
  let cppNamespace = "::vorel::emit";
  let summary = "Stand-in for the framework's emit dialect";
}

//===----------------------------------------------------------------------===//
// Interfaces
//===----------------------------------------------------------------------===//

def Emittable : OpInterface<"Emittable"> {
  let cppNamespace = "::vorel::emit";
  let description = [{
    Marks an operation that the emitter writes out as a unit of its own. The
    interface has no methods: carrying it is all that it says.
  }];
}

//===----------------------------------------------------------------------===//
// Operations
//===----------------------------------------------------------------------===//

class EmitOp<string mnemonic, list<Trait> traits = []>
    : Op<EmitDialect, mnemonic, !listconcat(traits, [NonEmptySymbolNames])>;

def FileOp : EmitOp<"file", [Symbol, NoRegionArguments]
                            # GraphRegionNoTerminator.traits> {
  let summary = "An output file and its contents";
  let description = [{
    A file of the emitted output: the operations of its body are written to
    the file named `file_name`. Other operations name the file by its symbol.

    ```mlir
    emit.file "name.sv" sym @f {
      sv.verbatim "// text"
    }
    ```
  }];

  let arguments = (ins StrAttr:$file_name, SymbolNameAttr:$sym_name);
  let regions = (region SizedRegion<1>:$body);

  let assemblyFormat = [{
    $file_name `sym` custom<SymbolName>($sym_name) attr-dict-with-keyword custom<FileBody>($body)
  }];

  let builders = [
    OpBuilder<(ins "::llvm::StringRef":$fileName, "::llvm::StringRef":$symName,
      CArg<"::llvm::function_ref<void()>", "{}">:$bodyBuilder)>
  ];

  let extraClassDeclaration = [{
    /// The single block of the body.
    ::mlir::Block *getBodyBlock() { return &getBody().front(); }
  }];
}

#endif // VOREL_Emit_TD
