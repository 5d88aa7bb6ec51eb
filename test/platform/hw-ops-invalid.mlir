// RUN: vorel-opt %s --split-input-file --verify-diagnostics

hw.module @M(in %a : i1, out y : i8) {
  // expected-error @+1 {{'hw.output' op has 0 operands, but the module has 1 outputs}}
  hw.output
}

// -----

hw.module @M(in %a : i1, out y : i8) {
  // expected-error @+1 {{'hw.output' op operand #0 has type 'i1', but output "y" has type 'i8'}}
  hw.output %a : i1
}

// -----

// expected-error @+1 {{'hw.module' op entry block must have 1 arguments to match module signature}}
"hw.module"() ({
^bb0:
  hw.output
}) {sym_name = "M", module_type = !hw.modty<in a : i1>, parameters = []} : () -> ()

// -----

// expected-error @+1 {{'hw.module' op type of entry block argument #0('i1') must match the type of input 0 of the module signature('!hw.inout<i1>')}}
"hw.module"() ({
^bb0(%b: i1):
  hw.output
}) {sym_name = "M", module_type = !hw.modty<inout b : i1>, parameters = []} : () -> ()

// -----

hw.module @M(in %a : !hw.array<4xi8>, in %i : i3) {
  // expected-error @+1 {{'hw.array_slice' op low index must have 2 bits}}
  %s = "hw.array_slice"(%a, %i) : (!hw.array<4xi8>, i3) -> !hw.array<2xi8>
}

// -----

hw.module @M(in %a : !hw.array<4xi8>, in %i : i2) {
  // expected-error @+1 {{'hw.array_slice' op result has more elements than the input}}
  %s = hw.array_slice %a[%i] : (!hw.array<4xi8>) -> !hw.array<5xi8>
}

// -----

hw.module @M(in %a : i8, in %i : i2) {
  // expected-error @+1 {{'hw.array_get' op operand #0 must be an ArrayType, but got 'i8'}}
  %e = "hw.array_get"(%a, %i) : (i8, i2) -> i8
}

// -----

// expected-error @+1 {{'hw.output' op expects parent op 'hw.module'}}
hw.output
