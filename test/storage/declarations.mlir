// RUN: vorel-opt %s | FileCheck %s --strict-whitespace

// Nets and variables: implicit names, inner symbols, initial values, and the
// blank that a printed `sv.reg` ends with.

// CHECK-LABEL: hw.module @decls
hw.module @decls(in %v : i8) {
  // CHECK-NEXT: %w = sv.wire : !hw.inout<i8>{{$}}
  %w = sv.wire : !hw.inout<i8>
  // CHECK-NEXT: %ws = sv.wire sym @ws : !hw.inout<i8>{{$}}
  %ws = sv.wire sym @ws : !hw.inout<i8>
  // CHECK-NEXT: %fields = sv.wire sym [<@a,0,public>, <@b,1,private>] : !hw.inout<!hw.struct<x: i1>>{{$}}
  %fields = sv.wire sym [<@a,0,public>, <@b,1,private>] : !hw.inout<!hw.struct<x: i1>>
  // An empty name leaves the result numbered.
  // CHECK-NEXT: %0 = sv.wire name "" : !hw.inout<i8>{{$}}
  %0 = sv.wire name "" : !hw.inout<i8>
  // The name, not the result's name in the input, names the result; a name
  // that is no identifier is written out.
  // CHECK-NEXT: %other = sv.wire : !hw.inout<i8>{{$}}
  %renamed = sv.wire name "other" : !hw.inout<i8>
  // CHECK-NEXT: %a_b = sv.wire name "a b" : !hw.inout<i8>{{$}}
  %sp = sv.wire name "a b" : !hw.inout<i8>
  // Discardable attributes stay in the dictionary.
  // CHECK-NEXT: %wa = sv.wire {sv.attributes = [#sv.attribute<"keep">]} : !hw.inout<i8>{{$}}
  %wa = sv.wire {sv.attributes = [#sv.attribute<"keep">]} : !hw.inout<i8>
  // The result check sees through type aliases.
  // CHECK-NEXT: %wal = sv.wire : !hw.alias<"t", !hw.inout<i8>>{{$}}
  %wal = sv.wire : !hw.alias<"t", !hw.inout<i8>>

  // CHECK-NEXT: %r = sv.reg : !hw.inout<i8> {{$}}
  %r = sv.reg : !hw.inout<i8>
  // CHECK-NEXT: %ri = sv.reg init %v : !hw.inout<i8> {{$}}
  %ri = sv.reg init %v : !hw.inout<i8>
  // CHECK-NEXT: %ris = sv.reg init %v sym @ris : !hw.inout<i8> {{$}}
  %ris = sv.reg init %v sym @ris : !hw.inout<i8>
  // The keyword alone gives a register without an initial value.
  // CHECK-NEXT: %rk = sv.reg : !hw.inout<i8> {{$}}
  %rk = sv.reg init : !hw.inout<i8>
  // Without init, an aliased inout result is fine.
  // CHECK-NEXT: %ral = sv.reg : !hw.alias<"t", !hw.inout<i8>> {{$}}
  %ral = sv.reg : !hw.alias<"t", !hw.inout<i8>>
  // CHECK-NEXT: %1 = sv.reg name "" : !hw.inout<i8> {{$}}
  %1 = sv.reg name "" : !hw.inout<i8>

  // CHECK-NEXT: %l = sv.logic : !hw.inout<i4>{{$}}
  %l = sv.logic : !hw.inout<i4>
  // CHECK-NEXT: %ls = sv.logic sym @ls {a = 1 : i32} : !hw.inout<i4>{{$}}
  %ls = sv.logic sym @ls {a = 1 : i32} : !hw.inout<i4>

  // Variables and logic may stand in procedural regions.
  // CHECK: sv.initial {
  sv.initial {
    // CHECK-NEXT: %pr = sv.reg : !hw.inout<i1> {{$}}
    %pr = sv.reg : !hw.inout<i1>
    // CHECK-NEXT: %pl = sv.logic : !hw.inout<i1>{{$}}
    %pl = sv.logic : !hw.inout<i1>
  }
  hw.output
}
