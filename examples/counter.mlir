// A register bank with a small mode machine, as a hardware generator would
// emit it: declarations and continuous assignments, a clocked block with a
// synchronous reset, case statements over an enumeration and over bits,
// simulation-only initialisation under `ifdef`, and a generate block.
// `make demo` verifies and canonicalizes it: the wire is replaced by its
// value, the one-trip loop by its body and the casez by a plain case; the
// constant conditional stays because it carries a SystemVerilog attribute.

sv.macro.decl @SYNTHESIS
sv.macro.decl @RANDOMIZE_REG_INIT

hw.module @Scrambler(in %clk : i1, in %rst : i1, in %en : i1,
                     in %mode : !hw.enum<IDLE, LOAD, MIX>, in %seed : i8,
                     in %sel : i2, out state : i8, out lane : i8) {
  %true = hw.constant true
  %zero = hw.constant 0 : i8
  %key = hw.constant 90 : i8
  %b0 = hw.constant 0 : i5
  %b1 = hw.constant 1 : i5
  %b8 = hw.constant 8 : i5

  // Storage: the state register, a bank of four lanes and the mixed value.
  %state = sv.reg : !hw.inout<i8>
  %lanes = sv.reg : !hw.inout<!hw.array<4xi8>>
  %mixed = sv.wire : !hw.inout<i8>

  %cur = sv.read_inout %state : !hw.inout<i8>
  %scrambled = comb.xor %cur, %key : i8
  sv.assign %mixed, %scrambled : i8
  %mixedValue = sv.read_inout %mixed : !hw.inout<i8>

  // The state register: reset to zero, else updated by the mode machine.
  sv.alwaysff(posedge %clk) {
    sv.if %en {
      sv.case unique %mode : !hw.enum<IDLE, LOAD, MIX>
      case IDLE: {
      }
      case LOAD: {
        sv.passign %state, %seed : i8
      }
      case MIX: {
        sv.passign %state, %mixedValue : i8
      }
    }
  }(syncreset : posedge %rst) {
    sv.passign %state, %zero : i8
  }

  // The lane selected by %sel takes the new state on either clock edge.
  %lane = sv.array_index_inout %lanes[%sel] : !hw.inout<!hw.array<4xi8>>, i2
  sv.always posedge %clk, negedge %rst {
    sv.if %true {
      sv.passign %lane, %cur : i8
    } {sv.attributes = [#sv.attribute<"keep">]}
  }

  // A casez whose labels need no z bits: canonicalization narrows it.
  %out = sv.reg : !hw.inout<i8>
  sv.alwayscomb {
    sv.case casez %sel : i2
    case b00: {
      sv.bpassign %out, %cur : i8
    }
    default: {
      sv.bpassign %out, %mixedValue : i8
    }
  }

  // Simulation only: random initial values, bit by bit.
  sv.ifdef @SYNTHESIS {
  } else {
    sv.initial {
      sv.ifdef.procedural @RANDOMIZE_REG_INIT {
        sv.for %bit = %b0 to %b8 step %b1 : i5 {
          %undef = sv.constantX : i1
          %slot = sv.indexed_part_select_inout %state[%bit : 1] : !hw.inout<i8>, i5
          sv.bpassign %slot, %undef : i1
        }
        sv.for %once = %b0 to %b1 step %b1 : i5 {
          sv.bpassign %out, %zero : i8
        }
      }
    }
  }

  sv.generate "lanes" : {
    sv.generate.for %g : i32 = 0 to 4 step 1 name "lane" {
    }
    sv.generate.case 2 : i32 [
      case (0 : i32, "narrow") {
      }
      case (unit, "wide") {
      }
    ]
  }

  %outValue = sv.read_inout %out : !hw.inout<i8>
  hw.output %cur, %outValue : i8, i8
}
