// RUN: vorel-opt %s --allow-unregistered-dialect | FileCheck %s
// RUN: vorel-opt %s --allow-unregistered-dialect | vorel-opt --allow-unregistered-dialect | FileCheck %s

%sel, %a, %b = "test.source"() : () -> (i3, i3, i3)
%e = "test.source"() : () -> !hw.enum<IDLE, BUSY>
%w, %n = "test.source"() : () -> (i2, i0)
%h = "test.source"() : () -> !hw.int<3>
%lo, %hi, %one = "test.source"() : () -> (i8, i8, i8)

sv.initial {
  // Every kind of label, in any order and number; short bit patterns are
  // widened to the condition's width, long ones keep their length.
  // CHECK:      sv.case casez priority %{{.*}} : i3 {note}
  // CHECK-NEXT: case b001: {
  // CHECK-NEXT:   "test.op"() : () -> ()
  // CHECK-NEXT: }
  // CHECK-NEXT: case b1xz0: {
  // CHECK-NEXT: }
  // CHECK-NEXT: default: {
  // CHECK-NEXT: }
  // CHECK-NEXT: case %[[A:.*]]: {
  // CHECK-NEXT: }
  // CHECK-NEXT: case b000: {
  // CHECK-NEXT: }
  // CHECK-NEXT: case %[[B:.*]]: {
  // CHECK-NEXT: }
  // CHECK-NEXT: default: {
  // CHECK-NEXT: }
  sv.case casez priority %sel : i3 {note}
  case b1: {
    "test.op"() : () -> ()
  }
  case b1xz0: {}
  default: {}
  case %a: {}
  case b: {}
  case %b: {}
  default: {}

  // The style "case" and the qualifier "plain" are not printed.
  // CHECK:      sv.case %{{.*}} : i2
  // CHECK-NEXT: case b0101: {
  // CHECK-NEXT: }
  sv.case case plain %w : i2
  case b0101: {}

  // CHECK:      sv.case casex unique0 %{{.*}} : i0
  // CHECK-NEXT: case b: {
  // CHECK-NEXT: }
  sv.case casex unique0 %n : i0
  case b: {}

  // CHECK:      sv.case %{{.*}} : !hw.int<3>
  // CHECK-NEXT: case b001: {
  // CHECK-NEXT: }
  sv.case %h : !hw.int<3>
  case b1: {}

  // CHECK:      sv.case unique %{{.*}} : !hw.enum<IDLE, BUSY>
  // CHECK-NEXT: case BUSY: {
  // CHECK-NEXT: }
  // CHECK-NEXT: case IDLE: {
  // CHECK-NEXT: }
  sv.case unique %e : !hw.enum<IDLE, BUSY>
  case BUSY: {}
  case IDLE: {}

  // A case statement without cases is its first line alone.
  // CHECK:      sv.case %{{.*}} : i3{{$}}
  // CHECK-NEXT: sv.for %i =
  sv.case %sel : i3

  // The induction variable keeps its name; a numbered one gets none.
  // CHECK-SAME:   %{{.*}} to %{{.*}} step %{{.*}} : i8 {
  // CHECK-NEXT:   "test.use"(%i) : (i8) -> ()
  // CHECK-NEXT:   sv.for %_x = %i to %{{.*}} step %{{.*}} : i8 {
  // CHECK-NEXT:   } {note}
  // CHECK-NEXT: }
  // CHECK-NEXT: sv.for %{{[0-9]+}} = %{{.*}} to %{{.*}} step %{{.*}} : i8 {
  sv.for %i = %lo to %hi step %one : i8 {
    "test.use"(%i) : (i8) -> ()
    sv.for %_x = %i to %hi step %one : i8 {} {note}
  }
  sv.for %0 = %lo to %hi step %one : i8 {
    "test.use"(%0) : (i8) -> ()
  }
}

// CHECK:      sv.generate "gen" {note} : {
// CHECK-NEXT:   sv.generate.case 1 : i32 [
// CHECK-NEXT:     case (0 : i8, "zero") {
// CHECK-NEXT:       "test.op"() : () -> ()
// CHECK-NEXT:     }
// CHECK-NEXT:     case (unit, "other") {
// CHECK-NEXT:     }
// CHECK-NEXT:   ]
// CHECK-NEXT:   sv.generate.case false [
// CHECK-NEXT:   ]
// CHECK-NEXT:   sv.generate.for %i : i32 = 0 : i32 to 4 : i32 step 1 : i32 name "g" {
// CHECK-NEXT:     "test.use"(%i) : (i32) -> ()
// CHECK-NEXT:   }
// CHECK-NEXT:   sv.generate.for %{{.*}} : si4 = -1 : si4 to 3 : si4 step 2 : si4 name "" {
// CHECK-NEXT:   } {note}
// CHECK-NEXT: }
sv.generate "gen" {note} : {
  sv.generate.case 1 : i32 [
    case (0 : i8, "zero") {
      "test.op"() : () -> ()
    }
    case (unit, "other") {}
  ]
  sv.generate.case false [ ]
  sv.generate.for %i : i32 = 0 to 4 step 1 name "g" {
    "test.use"(%i) : (i32) -> ()
  }
  sv.generate.for %0 : si4 = -1 : si4 to 3 step 2 : si4 name "" {} {note}
}

// An induction variable without a name, or with an empty one, prints
// numbered, which reads back as no name, and an empty name stays in the
// dictionary; a name written by hand is kept, even one that looks like the
// printer's own.
// CHECK:      sv.generate "names" : {
// CHECK-NEXT:   sv.generate.for %[[EMPTY:[0-9]+]] : i8 = 0 : i8 to 2 : i8 step 1 : i8 name "empty" {
// CHECK-NEXT:     "test.use"(%[[EMPTY]]) : (i8) -> ()
// CHECK-NEXT:   } {inductionVarName = ""}
// CHECK-NEXT:   sv.generate.for %[[ABSENT:[0-9]+]] : i8 = 0 : i8 to 2 : i8 step 1 : i8 name "absent" {
// CHECK-NEXT:     "test.use"(%[[ABSENT]]) : (i8) -> ()
// CHECK-NEXT:   }
// CHECK-NEXT:   sv.generate.for %arg0 : i8 = 0 : i8 to 2 : i8 step 1 : i8 name "written" {
// CHECK-NEXT:   }
// CHECK-NEXT: }
sv.generate "names" : {
  "sv.generate.for"() <{genBlockName = "empty", inductionVarName = "", lowerBound = 0 : i8, step = 1 : i8, upperBound = 2 : i8}> ({
  ^bb0(%v: i8):
    "test.use"(%v) : (i8) -> ()
  }) : () -> ()
  "sv.generate.for"() <{genBlockName = "absent", lowerBound = 0 : i8, step = 1 : i8, upperBound = 2 : i8}> ({
  ^bb0(%v: i8):
    "test.use"(%v) : (i8) -> ()
  }) : () -> ()
  sv.generate.for %arg0 : i8 = 0 to 2 step 1 name "written" {}
}

// A condition too wide for any bit pattern still takes the other labels.
// CHECK:      sv.case %{{.*}} : i8388608
// CHECK-NEXT: default: {
// CHECK-NEXT: }
// CHECK-NEXT: case %{{.*}}: {
%wide = "test.source"() : () -> i8388608
sv.initial {
  sv.case %wide : i8388608
  default: {}
  case %wide: {}
}

// Names that the printer cannot write as they are (no identifier, or taken
// by another value in scope) stay in the dictionary of both loops; a name in
// the dictionary is taken over the variable's spelling.
// CHECK-LABEL: hw.module @renamed(in %i : i8)
// CHECK:         sv.generate.for %a_b : i8 = {{.*}} name "space" {
// CHECK-NEXT:    } {inductionVarName = "a b"}
// CHECK-NEXT:    sv.generate.for %_1x : i8 = {{.*}} name "digit" {
// CHECK-NEXT:    } {inductionVarName = "1x"}
// CHECK-NEXT:    sv.generate.for %i_0 : i8 = {{.*}} name "taken" {
// CHECK-NEXT:    } {inductionVarName = "i"}
// CHECK:         sv.for %i_0 = %i to %i step %i : i8 {
// CHECK-NEXT:      sv.for %a_b = %i to %i step %i : i8 {
// CHECK-NEXT:      } {inductionVarName = "a b"}
// CHECK-NEXT:    } {inductionVarName = "i"}
// CHECK-NEXT:    sv.for %j = %i to %i step %i : i8 {
// CHECK-NEXT:    }{{$}}
hw.module @renamed(in %i : i8) {
  sv.generate "g" : {
    "sv.generate.for"() <{genBlockName = "space", inductionVarName = "a b", lowerBound = 0 : i8, step = 1 : i8, upperBound = 2 : i8}> ({
    ^bb0(%rv: i8):
    }) : () -> ()
    "sv.generate.for"() <{genBlockName = "digit", inductionVarName = "1x", lowerBound = 0 : i8, step = 1 : i8, upperBound = 2 : i8}> ({
    ^bb0(%rv: i8):
    }) : () -> ()
    "sv.generate.for"() <{genBlockName = "taken", inductionVarName = "i", lowerBound = 0 : i8, step = 1 : i8, upperBound = 2 : i8}> ({
    ^bb0(%rv: i8):
    }) : () -> ()
  }
  sv.initial {
    "sv.for"(%i, %i, %i) <{inductionVarName = "i"}> ({
    ^bb0(%rv: i8):
      "sv.for"(%i, %i, %i) <{inductionVarName = "a b"}> ({
      ^bb0(%rw: i8):
      }) : (i8, i8, i8) -> ()
    }) : (i8, i8, i8) -> ()
    sv.for %k = %i to %i step %i : i8 {
    } {inductionVarName = "j"}
  }
}
