hw.module @M(in %e : !hw.enum<"a b", c>) {
  sv.initial {
    "sv.case"(%e) <{casePatterns = [#hw.enum.field<"a b", !hw.enum<"a b", c>>], caseStyle = 0 : i32, validationQualifier = #sv<validation_qualifier plain>}> ({
    ^bb0:
    }) : (!hw.enum<"a b", c>) -> ()
  }
  hw.output
}
