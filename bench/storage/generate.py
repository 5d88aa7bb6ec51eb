#!/usr/bin/env python3
"""Writes a large module for the storage canonicalizations to stdout.

  generate.py wires N [K]  N wires, each with one continuous write and K reads
  generate.py copies N     a run of N consecutive element copies
  generate.py regs N       N registers that are only written
"""
import sys


def wires(n, k):
    yield "hw.module @wires(in %a : i8, in %b : i8) {"
    for i in range(n):
        yield f"  %x{i} = comb.xor %a, %b : i8"
        yield f"  %w{i} = sv.wire : !hw.inout<i8>"
        yield f"  sv.assign %w{i}, %x{i} : i8"
        for j in range(k):
            yield f"  %r{i}_{j} = sv.read_inout %w{i} : !hw.inout<i8>"
            yield f'  "bench.use"(%r{i}_{j}) : (i8) -> ()'
    yield "}"


def copies(n):
    width = max(1, (n - 1).bit_length())
    array = f"!hw.array<{n}xi8>"
    yield f"hw.module @copies(in %src : {array}) {{"
    yield f"  %dst = sv.reg : !hw.inout<{array}>"
    for i in range(n):
        yield f"  %c{i} = hw.constant {i} : i{width}"
        yield (f"  %d{i} = sv.array_index_inout %dst[%c{i}] : "
               f"!hw.inout<{array}>, i{width}")
        yield f"  %s{i} = hw.array_get %src[%c{i}] : {array}, i{width}"
    yield "  sv.initial {"
    for i in range(n):
        yield f"    sv.passign %d{i}, %s{i} : i8"
    yield "  }"
    yield "}"


def regs(n):
    yield "hw.module @regs(in %a : i8) {"
    for i in range(n):
        yield f"  %r{i} = sv.reg : !hw.inout<i8>"
        yield f"  sv.assign %r{i}, %a : i8"
    yield "}"


def main():
    kind, n = sys.argv[1], int(sys.argv[2])
    if kind == "wires":
        lines = wires(n, int(sys.argv[3]) if len(sys.argv) > 3 else 2)
    elif kind == "copies":
        lines = copies(n)
    elif kind == "regs":
        lines = regs(n)
    else:
        sys.exit(__doc__)
    sys.stdout.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
