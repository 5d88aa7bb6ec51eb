// RUN: vorel-opt %s -split-input-file -verify-diagnostics

// Syntax errors of the interface operations, one case per piece.

// expected-error @+1 {{expected valid '@'-identifier for symbol name}}
sv.interface {}

// -----

sv.interface @I {
  // expected-error @+1 {{invalid kind of attribute specified}}
  sv.interface.signal @s : "i1"
}

// -----

sv.interface @I {
  // expected-error @+2 {{expected ::vorel::sv::ModportDirection to be one of: input, output, inout}}
  // expected-error @+1 {{failed to parse ModportDirectionAttr parameter 'value' which is to be a `::vorel::sv::ModportDirection`}}
  sv.interface.modport @m (sideways @x)
}

// -----

sv.interface @I {
  // expected-error @+1 {{invalid kind of attribute specified}}
  sv.interface.modport @m (input @I::@x)
}

// -----

sv.interface @I {
  // expected-error @+1 {{'sv.interface.modport' op attribute 'ports' failed to satisfy constraint: array of modport structs}}
  sv.interface.modport {ports = [1]} @m (input @x)
}

// -----

sv.interface @I {
  // expected-error @+1 {{'sv.interface.signal' op attribute 'type' failed to satisfy constraint: Any SV/HW type}}
  sv.interface.signal {type = !hw.string} @s : i1
}

// -----

sv.interface @Bus {}
// expected-error @+1 {{'sv.interface.instance' op attribute 'doNotPrint' failed to satisfy constraint: unit attribute}}
%bus = sv.interface.instance {doNotPrint = 1 : i32} : !sv.interface<@Bus>

// -----

sv.interface @Bus {}
// expected-error @+1 {{invalid kind of attribute specified}}
%bus = sv.interface.instance sym #hw.innerRef<@A::@b> : !sv.interface<@Bus>

// -----

sv.interface @Bus {}
%bus = sv.interface.instance : !sv.interface<@Bus>
// expected-error @+1 {{invalid kind of attribute specified}}
%p = sv.modport.get %bus @Bus::@m : !sv.interface<@Bus> -> !sv.modport<@Bus::@m>

// -----

sv.interface @Bus {}
%bus = sv.interface.instance : !sv.interface<@Bus>
// expected-error @+1 {{'sv.modport.get' op attribute 'field' failed to satisfy constraint: flat symbol reference attribute}}
%p = sv.modport.get %bus @m {field = "m"} : !sv.interface<@Bus> -> !sv.modport<@Bus::@m>

// -----

sv.interface @Bus {}
%bus = sv.interface.instance : !sv.interface<@Bus>
// expected-error @+1 {{'sv.interface.signal.read' op attribute 'signalName' failed to satisfy constraint: flat symbol reference attribute}}
%v = sv.interface.signal.read %bus(@Bus::@data) {signalName = @A::@b} : i8

// -----

sv.interface @Bus {}
%bus = sv.interface.instance : !sv.interface<@Bus>
// expected-error @+1 {{invalid kind of attribute specified}}
%v = sv.interface.signal.read %bus("data") : i8

// -----

sv.interface @Bus {}
// expected-note @+1 {{prior use here}}
%bus = sv.interface.instance : !sv.interface<@Bus>
// expected-error @+1 {{use of value '%bus' expects different type than prior uses: '!sv.interface<@Other>' vs '!sv.interface<@Bus>'}}
%v = sv.interface.signal.read %bus(@Other::@data) : i8

// -----

// expected-error @+1 {{'sv.bind' op attribute 'instance' failed to satisfy constraint: Refer to a name inside a module}}
sv.bind <@Top::@u0> {instance = @x}

// -----

// expected-error @+1 {{invalid kind of attribute specified}}
sv.bind.interface #hw<innerSym @x>
