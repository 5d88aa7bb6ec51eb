// RUN: vorel-opt %s --split-input-file | FileCheck %s
// RUN: vorel-opt %s --split-input-file | vorel-opt --split-input-file | FileCheck %s
// RUN: vorel-opt %s --split-input-file --canonicalize | vorel-opt --split-input-file | FileCheck %s --check-prefix=CANON

// Enumeration fields need not be identifiers; a case label is written bare
// when it can be, as a quoted string otherwise, and reads back either way.

// CHECK-LABEL: hw.module @M
// CHECK:         case "a b": {
// CANON-LABEL: hw.module @M
// CANON:         case "a b": {
hw.module @M(in %e : !hw.enum<"a b", c>) {
  sv.initial {
    "sv.case"(%e) <{casePatterns = [#hw.enum.field<"a b", !hw.enum<"a b", c>>], caseStyle = 0 : i32, validationQualifier = #sv<validation_qualifier plain>}> ({
    ^bb0:
    }) : (!hw.enum<"a b", c>) -> ()
  }
  hw.output
}

// -----

// CHECK-LABEL: hw.module @Labels
// CHECK:         sv.case %{{.*}} : !hw.enum<"a b", "", "1st", "x-y", c, default>
// CHECK-NEXT:    case "a b": {
// CHECK:         case "": {
// CHECK:         case "1st": {
// CHECK:         case "x-y": {
// CHECK:         case c: {
// CHECK:         case default: {
// CHECK:         default: {
hw.module @Labels(in %e : !hw.enum<"a b", "", "1st", "x-y", c, "default">) {
  sv.initial {
    sv.case %e : !hw.enum<"a b", "", "1st", "x-y", c, default>
    case "a b": {
      sv.verbatim "a b"
    }
    case "": {
      sv.verbatim "empty"
    }
    case "1st": {
      sv.verbatim "1st"
    }
    case "x-y": {
      sv.verbatim "x-y"
    }
    case "c": {
      sv.verbatim "c"
    }
    case default: {
      sv.verbatim "the field"
    }
    default: {
      sv.verbatim "the default label"
    }
  }
  hw.output
}
