#!/usr/bin/env python3
"""Times `vorel-opt` parsing, verifying and printing designs whose
verification is dominated by name look-ups (see generate.py).

  run.py [--opt PATH] [--instructions] [--kind K]... [N...]

For each kind and N it prints the best of three wall-clock times (or, with
--instructions, the instructions counted by callgrind in one run), the
cost per unit of N net of the same kind at N = 0 (start-up, dialect
loading), and the scaling exponent against the previous N (1.0 is linear).
Default sizes: 4000 to 64000; 1000 to 16000 for `signals`, whose accesses
are known to verify in time quadratic in the interface's signals.
Nothing here asserts a time.
"""
import argparse
import math
import os
import re
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
DEFAULT_OPT = os.path.join(HERE, "..", "..", "build", "bin", "vorel-opt")
KINDS = ["guarded-binds", "guarded-iface-binds", "params", "signals"]
DEFAULT_SIZES = {"signals": [1000, 4000, 16000]}
LARGE_SIZES = [4000, 16000, 64000]


def seconds(opt, path, rounds=3):
    """The best wall-clock time of `rounds` runs of `opt path`."""
    best = None
    for _ in range(rounds):
        start = time.perf_counter()
        subprocess.run([opt, "-o", os.devnull, path], check=True)
        elapsed = time.perf_counter() - start
        best = elapsed if best is None else min(best, elapsed)
    return best


def instructions(opt, path, tmp):
    """The instructions that callgrind counts in one run of `opt path`."""
    out = os.path.join(tmp, "callgrind.out")
    run = subprocess.run(["valgrind", "--tool=callgrind",
                          f"--callgrind-out-file={out}", opt, "-o",
                          os.devnull, path],
                         check=True, stderr=subprocess.PIPE, text=True)
    return int(re.search(r"Collected : (\d+)", run.stderr).group(1))


def generate(tmp, kind, n):
    path = os.path.join(tmp, f"{kind}-{n}.mlir")
    with open(path, "w") as out:
        subprocess.run([sys.executable, os.path.join(HERE, "generate.py"),
                        kind, str(n)], stdout=out, check=True)
    return path


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--opt", default=DEFAULT_OPT)
    parser.add_argument("--instructions", action="store_true")
    parser.add_argument("--kind", action="append", choices=KINDS)
    parser.add_argument("sizes", nargs="*", type=int)
    args = parser.parse_args()
    total_label, per_label = (("Ir", "Ir/N net") if args.instructions
                              else ("seconds", "us/N net"))
    print(f"{'kind':20} {'N':>7} {total_label:>14} {per_label:>12} "
          f"{'exp':>6}")
    with tempfile.TemporaryDirectory() as tmp:
        def cost(kind, n):
            path = generate(tmp, kind, n)
            if args.instructions:
                return instructions(args.opt, path, tmp)
            return seconds(args.opt, path)

        for kind in args.kind or KINDS:
            base = cost(kind, 0)
            previous = None
            for n in args.sizes or DEFAULT_SIZES.get(kind, LARGE_SIZES):
                total = cost(kind, n)
                net = total - base
                exponent = ""
                if previous and previous[1] > 0 and net > 0:
                    slope = (math.log(net / previous[1]) /
                             math.log(n / previous[0]))
                    exponent = f"{slope:.3f}"
                shown = f"{total:,}" if args.instructions else f"{total:.3f}"
                per = net / n if args.instructions else net / n * 1e6
                print(f"{kind:20} {n:>7} {shown:>14} {per:>12.1f} "
                      f"{exponent:>6}", flush=True)
                previous = (n, net)


if __name__ == "__main__":
    main()
