// RUN: vorel-opt %s | vorel-opt | FileCheck %s

// CHECK-LABEL: hw.module @file_output
hw.module @file_output(in %fd : i32, in %x : i8, in %y : i16) {
  sv.initial {
    // CHECK:      sv.fwrite %fd, "done"{{$}}
    // CHECK-NEXT: sv.fwrite %fd, "x=%d y=%d"(%x, %y) : i8, i16
    // CHECK-NEXT: sv.fwrite %fd, "v=%d" {tag}(%x) : i8
    // CHECK-NEXT: sv.write "plain"{{$}}
    // CHECK-NEXT: sv.write "n=%d"(%fd) : i32
    sv.fwrite %fd, "done"
    sv.fwrite %fd, "x=%d y=%d"(%x, %y) : i8, i16
    sv.fwrite %fd, "v=%d" {tag} (%x) : i8
    sv.write "plain"
    sv.write "n=%d"(%fd) : i32

    // The keyword without a descriptor reads as no descriptor.
    // CHECK-NEXT: sv.fflush{{$}}
    // CHECK-NEXT: sv.fflush fd %fd{{$}}
    // CHECK-NEXT: sv.fflush{{$}}
    // CHECK-NEXT: sv.fflush {tag}
    // CHECK-NEXT: sv.fclose %fd{{$}}
    sv.fflush
    sv.fflush fd %fd
    sv.fflush fd
    sv.fflush fd {tag}
    sv.fclose %fd
  }
  hw.output
}

// CHECK-LABEL: hw.module @simulation_control
hw.module @simulation_control() {
  sv.initial {
    // The default verbosity is written like any other.
    // CHECK:      sv.finish 1{{$}}
    // CHECK-NEXT: sv.stop 0{{$}}
    // CHECK-NEXT: sv.finish 2 {tag}
    // CHECK-NEXT: sv.exit{{$}}
    // CHECK-NEXT: sv.exit {a = 1 : i32}
    sv.finish 1
    sv.stop 0
    sv.finish 2 {tag}
    sv.exit
    sv.exit {a = 1 : i32}
  }
  hw.output
}

// Each severity in both placements: the plain form beside procedural
// blocks, the procedural form inside them.
// CHECK-LABEL: hw.module @severity
hw.module @severity(in %a : i8, in %b : i32) {
  // CHECK:      sv.fatal 1{{$}}
  // CHECK-NEXT: sv.fatal 0, "out of range"{{$}}
  // CHECK-NEXT: sv.fatal 2, "a=%d b=%d"(%a, %b) : i8, i32
  // CHECK-NEXT: sv.fatal 1, "stop" {tag}
  // CHECK-NEXT: sv.error{{$}}
  // CHECK-NEXT: sv.error "bad"{{$}}
  // CHECK-NEXT: sv.warning "x=%d"(%a) : i8 {tag}
  // CHECK-NEXT: sv.info ""(%a) : i8
  sv.fatal 1
  sv.fatal 0, "out of range"
  sv.fatal 2, "a=%d b=%d"(%a, %b) : i8, i32
  sv.fatal 1, "stop" {tag}
  sv.error
  sv.error "bad"
  sv.warning "x=%d"(%a) : i8 {tag}
  sv.info ""(%a) : i8
  // CHECK-NEXT: sv.initial {
  // CHECK-NEXT:   sv.fatal.procedural 0{{$}}
  // CHECK-NEXT:   sv.fatal.procedural 2, "a=%d b=%d"(%a, %b) : i8, i32
  // CHECK-NEXT:   sv.error.procedural{{$}}
  // CHECK-NEXT:   sv.error.procedural "e=%d"(%b) : i32
  // CHECK-NEXT:   sv.warning.procedural "late"{{$}}
  // CHECK-NEXT:   sv.warning.procedural "w=%d"(%a) : i8
  // CHECK-NEXT:   sv.info.procedural{{$}}
  // CHECK-NEXT:   sv.info.procedural "v=%x"(%a) : i8
  sv.initial {
    sv.fatal.procedural 0
    sv.fatal.procedural 2, "a=%d b=%d"(%a, %b) : i8, i32
    sv.error.procedural
    sv.error.procedural "e=%d"(%b) : i32
    sv.warning.procedural "late"
    sv.warning.procedural "w=%d"(%a) : i8
    sv.info.procedural
    sv.info.procedural "v=%x"(%a) : i8
  }
  hw.output
}

// CHECK-LABEL: hw.module @memory_load
hw.module @memory_load(in %mem : !hw.inout<i8>,
                       in %alias : !hw.alias<"mem_t", !hw.inout<i8>>) {
  // A quoted base reads as the bare keyword.
  // CHECK: sv.readmem %mem, "init.mem", MemBaseHex : !hw.inout<i8>
  // CHECK-NEXT: sv.readmem %mem, "bits.mem", MemBaseBin {tag} : !hw.inout<i8>
  // CHECK-NEXT: sv.readmem %alias, "a.mem", MemBaseBin : !hw.alias<"mem_t", !hw.inout<i8>>
  sv.initial {
    sv.readmem %mem, "init.mem", MemBaseHex : !hw.inout<i8>
    sv.readmem %mem, "bits.mem", "MemBaseBin" {tag} : !hw.inout<i8>
    sv.readmem %alias, "a.mem", MemBaseBin : !hw.alias<"mem_t", !hw.inout<i8>>
  }
  hw.output
}
