#!/usr/bin/env python3
"""Times `vorel-opt --canonicalize` on generated procedural code.

  run.py [path/to/vorel-opt] [sizes...]

Kinds of input, each of size N:
  wide-bits   one casex whose condition and 64 labels are N bits wide
              (pattern encoding, decoding and printing per bit);
  many-cases  one casex with N labels, every other one an expression label
              (label decoding and the printer's case-value index);
  ifs         N conditionals on constants and on two-state values;
  loops       N loops that run once and are replaced by their bodies.
For each kind and N it prints the best of three wall-clock times and the
time per unit of N: a flat last column as N grows shows linear scaling.
Nothing here asserts a time.
"""
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from canonicalize_timing import time_canonicalize  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
DEFAULT_OPT = os.path.join(HERE, "..", "..", "build", "bin", "vorel-opt")
DEFAULT_SIZES = [1000, 4000, 16000, 64000]


def wide_bits(n):
    labels = []
    for k in range(64):
        bits = "".join("01xz"[(i * 7 + k) % 3] for i in range(n))
        labels.append(f"  case b{bits}: {{\n  }}")
    return (f'%c = "test.source"() : () -> i{n}\nsv.initial {{\n'
            f"  sv.case casex %c : i{n}\n" + "\n".join(labels) + "\n}\n")


def many_cases(n):
    lines = ['%c, %v = "test.source"() : () -> (i8, i8)', "sv.initial {",
             "  sv.case casex %c : i8"]
    for k in range(n):
        label = "%v" if k % 2 else "b" + format(k % 256, "08b")
        lines.append(f"  case {label}: {{\n    \"test.op\"() : () -> ()\n  }}")
    return "\n".join(lines) + "\n}\n"


def ifs(n):
    lines = ['%t = hw.constant true',
             '%c = "test.cond"() {twoState} : () -> i1', "sv.initial {"]
    for k in range(n):
        cond = "%t" if k % 2 else "%c"
        lines.append(f"  sv.if {cond} {{\n  }} else {{\n"
                     f"    \"test.op\"() : () -> ()\n  }}")
    return "\n".join(lines) + "\n}\n"


def loops(n):
    lines = ["%lo = hw.constant 0 : i32", "%one = hw.constant 1 : i32",
             "sv.initial {"]
    for _ in range(n):
        lines.append("  sv.for %i = %lo to %one step %one : i32 {\n"
                     "    \"test.use\"(%i) : (i32) -> ()\n  }")
    return "\n".join(lines) + "\n}\n"


KINDS = [("wide-bits", wide_bits), ("many-cases", many_cases), ("ifs", ifs),
         ("loops", loops)]


def main():
    opt = sys.argv[1] if len(sys.argv) > 1 else DEFAULT_OPT
    sizes = [int(n) for n in sys.argv[2:]] or DEFAULT_SIZES
    print(f"{'kind':10} {'N':>8} {'seconds':>9} {'us/N':>8}")
    with tempfile.TemporaryDirectory() as tmp:
        for kind, generate in KINDS:
            for n in sizes:
                path = os.path.join(tmp, f"{kind}-{n}.mlir")
                with open(path, "w") as out:
                    out.write(generate(n))
                seconds = time_canonicalize(opt, path)
                print(f"{kind:10} {n:>8} {seconds:>9.3f} "
                      f"{seconds / n * 1e6:>8.2f}", flush=True)


if __name__ == "__main__":
    main()
