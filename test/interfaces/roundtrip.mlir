// RUN: vorel-opt %s | FileCheck %s

// CHECK-LABEL: sv.interface @Bus attributes {comment = "handshake bus"} {
// CHECK-NEXT:    sv.interface.signal @data : i32
// CHECK-NEXT:    sv.interface.signal {tag = 1 : i32} @valid : i1
// CHECK-NEXT:    sv.interface.signal @ready : i1
// CHECK-NEXT:    sv.interface.signal @empty : i0
// CHECK-NEXT:    sv.interface.signal @pair : !hw.struct<a: i1, b: i8>
// CHECK-NEXT:    sv.interface.modport @source (output @data, output @valid, input @ready)
// CHECK-NEXT:    sv.interface.modport @sink (input @data, inout @valid, output @ready)
// CHECK-NEXT:    sv.interface.modport @none ()
// CHECK-NEXT:    sv.interface.modport @ghost (input @missing, output @source)
// CHECK-NEXT:  }
sv.interface @Bus attributes {comment = "handshake bus"} {
  sv.interface.signal @data : i32
  sv.interface.signal {tag = 1 : i32} @valid : i1
  sv.interface.signal @ready : i1
  sv.interface.signal @empty : i0
  sv.interface.signal @pair : !hw.struct<a: i1, b: i8>
  sv.interface.modport @source (output @data, output @valid, input @ready)
  sv.interface.modport @sink ("input" @data, inout @valid, output @ready)
  sv.interface.modport @none ()
  sv.interface.modport @ghost (input @missing, output @source)
}

// CHECK-LABEL: sv.interface @Empty {
// CHECK-NEXT:  }
sv.interface @Empty {}

// CHECK-LABEL: hw.module @Top
hw.module @Top(in %x : i32) {
  // CHECK-NEXT: %bus = sv.interface.instance sym @bus_sym {doNotPrint} : !sv.interface<@Bus>
  %bus = sv.interface.instance sym @bus_sym {doNotPrint} : !sv.interface<@Bus>
  // CHECK-NEXT: %plain = sv.interface.instance : !sv.interface<@Bus>
  %plain = sv.interface.instance : !sv.interface<@Bus>
  // CHECK-NEXT: %bus_0 = sv.interface.instance name "bus" : !sv.interface<@Bus>
  %bus_0 = sv.interface.instance name "bus" : !sv.interface<@Bus>
  // CHECK-NEXT: sv.modport.get %bus @source : !sv.interface<@Bus> -> !sv.modport<@Bus::@source>
  %p = sv.modport.get %bus @source : !sv.interface<@Bus> -> !sv.modport<@Bus::@source>
  // `field` and the modport of the result type are verified separately.
  // CHECK-NEXT: sv.modport.get %bus @other {tag} : !sv.interface<@Bus> -> !sv.modport<@Bus::@sink>
  %q = sv.modport.get %bus @other {tag} : !sv.interface<@Bus> -> !sv.modport<@Bus::@sink>
  // CHECK-NEXT: %[[V:.+]] = sv.interface.signal.read %bus(@Bus::@data) : i32
  %v = sv.interface.signal.read %bus(@Bus::@data) : i32
  // The declared type of the signal is not enforced.
  // CHECK-NEXT: sv.interface.signal.read %bus(@Bus::@valid) {tag} : i8
  %w = sv.interface.signal.read %bus(@Bus::@valid) {tag} : i8
  // CHECK-NEXT: sv.interface.signal.assign %bus(@Bus::@data) = %x : i32
  sv.interface.signal.assign %bus(@Bus::@data) = %x : i32
  // CHECK-NEXT: sv.interface.signal.assign %plain(@Bus::@ready) = %[[V]] {tag} : i32
  sv.interface.signal.assign %plain(@Bus::@ready) = %v {tag} : i32
  hw.output
}

// CHECK-LABEL: hw.module @Child
hw.module @Child() {
  hw.output
}

// CHECK-LABEL: hw.module @Parent
hw.module @Parent() {
  hw.instance "u0" sym @u0 @Child() : () -> () {doNotPrint}
  hw.output
}

// CHECK: sv.bind <@Parent::@u0>{{$}}
sv.bind <@Parent::@u0>
// CHECK-NEXT: sv.bind <@Parent::@u0> {tag = "x"}
sv.bind #hw.innerRef<@Parent::@u0> {tag = "x"}
// CHECK-NEXT: sv.bind.interface <@Top::@bus_sym>{{$}}
sv.bind.interface <@Top::@bus_sym>

// An interface-typed port is looked up from the module that owns it.
// CHECK-LABEL: hw.module @Port(in %port : !sv.interface<@Bus>)
hw.module @Port(in %port : !sv.interface<@Bus>) {
  // CHECK-NEXT: sv.interface.signal.read %port(@Bus::@data) : i32
  %v = sv.interface.signal.read %port(@Bus::@data) : i32
  // CHECK-NEXT: sv.interface.signal.assign %port(@Bus::@ready) = %{{.+}} : i32
  sv.interface.signal.assign %port(@Bus::@ready) = %v : i32
  hw.output
}
