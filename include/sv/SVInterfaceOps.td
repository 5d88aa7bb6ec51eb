//===- SVInterfaceOps.td - Interfaces and bind statements --*- tablegen -*-===//
//
// SystemVerilog interfaces with their signals and modports, instances of
// them, the accesses to their signals and modports, and the `bind`
// statements that place instances into other modules.
//
//===----------------------------------------------------------------------===//

#ifndef VOREL_SV_SVINTERFACEOPS_TD
#define VOREL_SV_SVINTERFACEOPS_TD

include "sv/SVOpBase.td"
include "hw/HWInterfaces.td"
include "mlir/IR/OpAsmInterface.td"
include "mlir/IR/SymbolInterfaces.td"
include "mlir/Interfaces/SideEffectInterfaces.td"

//===----------------------------------------------------------------------===//
// Constraints of this subsystem
//===----------------------------------------------------------------------===//

// A type that a signal can carry: one with a bit width (possibly 0).
def SignalTypeAttr
    : TypeAttrBase<"::mlir::Type", "Any SV/HW type",
                   CPred<"::vorel::hw::getBitWidth($_self) != -1">>;

def ModportStructArrayAttr
    : TypedArrayAttrBase<ModportStruct, "array of modport structs">;

// An interface value. Nothing is looked up here; the symbol-use checks
// resolve the interface.
def InterfaceValueType
    : Type<CPred<"::llvm::isa<::vorel::sv::InterfaceType>($_self)">,
           "SystemVerilog interface type pointing to an InterfaceOp",
           "::vorel::sv::InterfaceType">;

def ModportValueType
    : Type<CPred<"::llvm::isa<::vorel::sv::ModportType>($_self)">,
           "SystemVerilog type pointing to an InterfaceModportOp",
           "::vorel::sv::ModportType">;

// The module and inner symbol of the instance a bind statement names.
def InstanceRefAttr
    : Attr<CPred<"::llvm::isa<::vorel::hw::InnerRefAttr>($_self)">,
           "Refer to a name inside a module"> {
  let storageType = "::vorel::hw::InnerRefAttr";
  let returnType = "::vorel::hw::InnerRefAttr";
  let convertFromStorage = "$_self";
}

//===----------------------------------------------------------------------===//
// Interface declarations
//===----------------------------------------------------------------------===//

def InterfaceOp : SVOp<"interface", [SingleBlock, NoTerminator, Symbol,
                                     SymbolTable]> {
  let summary = "Operation to define a SystemVerilog interface";
  let description = [{
    A named interface whose body holds its signals and modports, which
    share the interface's symbol table. Instances name the interface by a
    flat reference, accesses name its members by `@Interface::@member`.

    ```mlir
    sv.interface @Bus attributes {comment = "handshake bus"} {
      sv.interface.signal @data : i32
      sv.interface.signal @valid : i1
      sv.interface.modport @source (output @data, output @valid)
    }
    ```
  }];

  let arguments = (ins SymbolNameAttr:$sym_name, OptionalAttr<StrAttr>:$comment);
  let regions = (region SizedRegion<1>:$body);
  let assemblyFormat = "custom<SymbolName>($sym_name) attr-dict-with-keyword $body";

  let skipDefaultBuilders = 1;
  let builders = [
    OpBuilder<(ins "::llvm::StringRef":$name,
                   CArg<"std::function<void()>", "{}">:$body)>
  ];

  let extraClassDeclaration = [{
    /// The type of the signal `name` of this interface, which must exist;
    /// a null type when the name is not a signal of the interface.
    ::mlir::Type getSignalType(::llvm::StringRef name);
    /// The type of the modport `name` of this interface. Nothing is looked
    /// up: the modport need not exist.
    ::vorel::sv::ModportType getModportType(::llvm::StringRef name);
  }];
}

def InterfaceSignalOp : SVOp<"interface.signal", [HasParent<"InterfaceOp">,
                                                  Symbol]> {
  let summary = "Operation to define a SystemVerilog signal for interfaces";
  let description = [{
    A named signal of the enclosing interface, of a type with a bit width.

    ```mlir
    sv.interface.signal @data : i32
    ```
  }];

  let arguments = (ins SymbolNameAttr:$sym_name, SignalTypeAttr:$type);
  let assemblyFormat = "attr-dict custom<SymbolName>($sym_name) `:` $type";
  let builders = [
    OpBuilder<(ins "::llvm::StringRef":$name, "::mlir::Type":$type), [{
      build($_builder, $_state, name, ::mlir::TypeAttr::get(type));
    }]>
  ];
}

def InterfaceModportOp : SVOp<"interface.modport", [HasParent<"InterfaceOp">,
                                                    Symbol]> {
  let summary = "Operation to define a SystemVerilog modport for interfaces";
  let description = [{
    A named modport of the enclosing interface: its ports in order, each a
    direction and the signal it exposes. Nothing checks that the signals
    exist.

    ```mlir
    sv.interface.modport @sink (input @data, input @valid, output @ready)
    ```
  }];

  let arguments = (ins SymbolNameAttr:$sym_name, ModportStructArrayAttr:$ports);
  let assemblyFormat = "attr-dict custom<SymbolName>($sym_name) custom<ModportStructs>($ports)";
  let builders = [
    OpBuilder<(ins "::llvm::StringRef":$name,
                   "::llvm::ArrayRef<::llvm::StringRef>":$inputs,
                   "::llvm::ArrayRef<::llvm::StringRef>":$outputs)>
  ];
}

//===----------------------------------------------------------------------===//
// Interface instances
//===----------------------------------------------------------------------===//

def InterfaceInstanceOp : SVOp<"interface.instance", [
    DeclareOpInterfaceMethods<OpAsmOpInterface, ["getAsmResultNames"]>,
    DeclareOpInterfaceMethods<InnerSymbolOpInterface>,
    DeclareOpInterfaceMethods<SymbolUserOpInterface>]> {
  let summary = "Instantiate an interface";
  let description = [{
    An instance of the interface its result type names. The name is also
    offered as the result's name; the optional inner symbol lets other
    operations of the module refer to the instance, and `doNotPrint` marks
    an instance that only a `sv.bind.interface` writes out.

    ```mlir
    %bus = sv.interface.instance sym @bus_sym {doNotPrint} : !sv.interface<@Bus>
    ```
  }];

  let arguments = (ins StrAttr:$name, OptionalAttr<InnerSymAttr>:$inner_sym,
                       UnitAttr:$doNotPrint);
  let results = (outs InterfaceValueType:$result);
  // The empty literal keeps ODS from writing a blank before the implicit
  // name: what the name routine writes starts with its own separator.
  let assemblyFormat = [{
    (`sym` $inner_sym^)? `` custom<ImplicitSSAName>($name) attr-dict `:`
    qualified(type($result))
  }];
  let builders = [
    OpBuilder<(ins "::mlir::Type":$resultType), [{
      build($_builder, $_state, ::mlir::TypeRange(resultType),
            ::mlir::ValueRange(), ::llvm::ArrayRef<::mlir::NamedAttribute>());
    }]>
  ];
  let hasVerifier = 1;

  let extraClassDeclaration = [{
    /// The operation that the result type names: from the cache when it
    /// knows the name (null when that is not an `sv.interface`), otherwise
    /// from the enclosing builtin module, whatever its kind; null when
    /// nothing is found.
    ::mlir::Operation *
    getReferencedInterface(const ::vorel::hw::HWSymbolCache *cache = nullptr);
  }];
}

//===----------------------------------------------------------------------===//
// Modport and signal access
//===----------------------------------------------------------------------===//

def GetModportOp : SVOp<"modport.get", [Pure,
    DeclareOpInterfaceMethods<SymbolUserOpInterface>]> {
  let summary = "Get a modport out of an interface instance";
  let description = [{
    The view of an interface value through one of its modports. The result
    type names the modport that is verified; `field` names it for the
    symbol cache. The builder from a modport name derives the result type
    from the operand's interface, which must be of interface type.

    ```mlir
    %p = sv.modport.get %bus @source : !sv.interface<@Bus> -> !sv.modport<@Bus::@source>
    ```
  }];

  let arguments = (ins InterfaceValueType:$iface, FlatSymbolRefAttr:$field);
  let results = (outs ModportValueType:$result);
  let assemblyFormat = [{
    $iface custom<SymbolRef>($field) attr-dict `:` qualified(type($iface)) `->`
    qualified(type($result))
  }];
  let builders = [
    OpBuilder<(ins "::mlir::Value":$iface, "::llvm::StringRef":$field)>
  ];

  let extraClassDeclaration = [{
    /// The modport that the cache records under the name of `field`; null
    /// when it records none or an operation of another kind.
    ::vorel::sv::InterfaceModportOp
    getReferencedDecl(const ::vorel::hw::HWSymbolCache &cache);
  }];
}

def ReadInterfaceSignalOp : SVOp<"interface.signal.read", [Pure]> {
  let summary = "Access the data in an interface's signal";
  let description = [{
    Reads a signal of an interface value. The signal must be declared by
    the interface that the operand's type names. The builder from a signal
    name takes the result type from that declaration, which must exist.

    ```mlir
    %v = sv.interface.signal.read %bus(@Bus::@data) : i32
    ```
  }];

  let arguments = (ins InterfaceValueType:$iface,
                       FlatSymbolRefAttr:$signalName);
  let results = (outs AnyNonTokenType:$signalData);
  let assemblyFormat = [{
    $iface `(` custom<IfaceTypeAndSignal>(type($iface), $signalName) `)`
    attr-dict `:` type($signalData)
  }];
  let builders = [
    OpBuilder<(ins "::mlir::Value":$iface, "::llvm::StringRef":$signalName)>
  ];
  let hasVerifier = 1;

  let extraClassDeclaration = [{
    /// The signal that the cache records under the name of `signalName`;
    /// null when it records none or an operation of another kind.
    ::vorel::sv::InterfaceSignalOp
    getReferencedDecl(const ::vorel::hw::HWSymbolCache &cache);
  }];
}

def AssignInterfaceSignalOp : SVOp<"interface.signal.assign"> {
  let summary = "Assign an interface signal to a value";
  let description = [{
    Assigns a value to a signal of an interface value. The signal must be
    declared by the interface that the operand's type names.

    ```mlir
    sv.interface.signal.assign %bus(@Bus::@data) = %x : i32
    ```
  }];

  let arguments = (ins InterfaceValueType:$iface,
                       FlatSymbolRefAttr:$signalName, AnyNonTokenType:$rhs);
  let assemblyFormat = [{
    $iface `(` custom<IfaceTypeAndSignal>(type($iface), $signalName) `)` `=`
    $rhs attr-dict `:` type($rhs)
  }];
  let hasVerifier = 1;
}

//===----------------------------------------------------------------------===//
// Bind statements
//===----------------------------------------------------------------------===//

def BindOp : SVOp<"bind", [DeclareOpInterfaceMethods<SymbolUserOpInterface>]> {
  let summary = "Indirect instantiation statement";
  let description = [{
    Writes the named instance of a hardware module as a `bind` directive.
    The instance is searched in the body of the module, also inside the
    bodies of `sv.ifdef` operations, and must be marked `doNotPrint`.

    ```mlir
    sv.bind <@Top::@u0>
    ```
  }];

  let arguments = (ins InstanceRefAttr:$instance);
  let assemblyFormat = "$instance attr-dict";
  let builders = [
    OpBuilder<(ins "::mlir::StringAttr":$module, "::mlir::StringAttr":$name),
    [{
      build($_builder, $_state, ::vorel::hw::InnerRefAttr::get(module, name));
    }]>
  ];

  let extraClassDeclaration = [{
    /// The named instance: from the cache when one is given (null when it
    /// does not record an instance), otherwise by searching the module.
    ::vorel::hw::InstanceOp
    getReferencedInstance(const ::vorel::hw::HWSymbolCache *cache = nullptr);
  }];
}

def BindInterfaceOp : SVOp<"bind.interface", [
    DeclareOpInterfaceMethods<SymbolUserOpInterface>]> {
  let summary = "Indirectly instantiate an interface";
  let description = [{
    Writes the named interface instance as a `bind` directive. The instance
    is searched in the body of the symbol its reference names, also inside
    the bodies of `sv.ifdef` operations, and must be marked `doNotPrint`.

    ```mlir
    sv.bind.interface <@Top::@bus_sym>
    ```
  }];

  let arguments = (ins InstanceRefAttr:$instance);
  let assemblyFormat = "$instance attr-dict";

  let extraClassDeclaration = [{
    /// The named interface instance: from the cache when one is given (null
    /// when it does not record an interface instance), otherwise by
    /// searching the module.
    ::vorel::sv::InterfaceInstanceOp
    getReferencedInstance(const ::vorel::hw::HWSymbolCache *cache = nullptr);
  }];
}

#endif // VOREL_SV_SVINTERFACEOPS_TD
