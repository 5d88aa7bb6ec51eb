// RUN: vorel-opt %s | vorel-opt | FileCheck %s

sv.func private @add(in %a : i8, in %b : i8, out r : i8 {sv.func.explicitly_returned})
sv.func private @log(in %a : i8)
sv.func private @plain(in %a : i8, out r : i8)
sv.func private @two(in %a : i8, out x : i8, out y : i8 {sv.func.explicitly_returned})
sv.func @defined(in %a : i8, out r : i8 {sv.func.explicitly_returned}) {
  sv.return %a : i8
}

// DPI imports, with and without a linkage name; the same function may be
// imported twice.
// CHECK-LABEL: sv.func.dpi.import linkage "c_add" @add{{$}}
// CHECK-NEXT:  sv.func.dpi.import @log{{$}}
// CHECK-NEXT:  sv.func.dpi.import linkage "" @two{{$}}
// CHECK-NEXT:  sv.func.dpi.import @two {note = 1 : i32}{{$}}
// CHECK-NEXT:  sv.func.dpi.import linkage "typed" : i8 @two{{$}}
sv.func.dpi.import linkage "c_add" @add
sv.func.dpi.import @log
sv.func.dpi.import linkage "" @two
sv.func.dpi.import @two {note = 1 : i32}
sv.func.dpi.import linkage "typed" : i8 @two

// CHECK-LABEL: hw.module @Top
hw.module @Top(in %a : i8, out r : i8) {
  // Outside procedural code only a function whose single output is returned
  // explicitly may be called, a declaration or a definition; the call's
  // operands and results are not compared with the ports.
  // CHECK-NEXT: %[[R:.+]] = sv.func.call @add(%a, %a) : (i8, i8) -> i8
  // CHECK-NEXT: %{{.+}} = sv.func.call @defined(%a) : (i8) -> i8
  // CHECK-NEXT: sv.func.call @add() : () -> (){{$}}
  // CHECK-NEXT: %{{.+}}:2 = sv.func.call @add(%a) {note} : (i8) -> (i16, i1)
  %r = sv.func.call @add(%a, %a) : (i8, i8) -> i8
  %d = sv.func.call @defined(%a) : (i8) -> i8
  sv.func.call @add() : () -> ()
  %m:2 = sv.func.call @add(%a) {note} : (i8) -> (i16, i1)

  // Inside procedural code any function may be called; the DPI import is
  // accepted in either kind of region.
  // CHECK:      sv.initial {
  // CHECK-NEXT:   sv.func.call.procedural @log(%a) : (i8) -> (){{$}}
  // CHECK-NEXT:   %{{.+}} = sv.func.call.procedural @plain(%a) : (i8) -> i8
  // CHECK-NEXT:   %{{.+}}:2 = sv.func.call.procedural @two(%a) : (i8) -> (i8, i8)
  // CHECK-NEXT:   sv.func.dpi.import @log
  // CHECK-NEXT: }
  sv.initial {
    sv.func.call.procedural @log(%a) : (i8) -> ()
    %p = sv.func.call.procedural @plain(%a) : (i8) -> i8
    %t:2 = sv.func.call.procedural @two(%a) : (i8) -> (i8, i8)
    sv.func.dpi.import @log
  }
  hw.output %r : i8
}

// A linkage name given only in the dictionary is the same as the keyword.
// CHECK-LABEL: sv.func.dpi.import linkage "dict" @log{{$}}
sv.func.dpi.import @log {linkage_name = "dict"}
