#!/usr/bin/env python3
"""Times `vorel-opt --canonicalize` on generated modules at growing sizes.

  run.py [path/to/vorel-opt] [sizes...]

For each kind of module and each N it prints the best of three wall-clock
times and the time per generated operation: a rewrite that is linear in N
keeps the last column flat as N grows.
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
KINDS = [("wires", ["2"]), ("copies", []), ("regs", [])]


def main():
    opt = sys.argv[1] if len(sys.argv) > 1 else DEFAULT_OPT
    sizes = [int(n) for n in sys.argv[2:]] or DEFAULT_SIZES
    print(f"{'kind':8} {'N':>8} {'ops':>9} {'seconds':>9} {'us/op':>8}")
    with tempfile.TemporaryDirectory() as tmp:
        for kind, extra in KINDS:
            for n in sizes:
                path = os.path.join(tmp, f"{kind}-{n}.mlir")
                with open(path, "w") as out:
                    subprocess.run([sys.executable,
                                    os.path.join(HERE, "generate.py"), kind,
                                    str(n), *extra], stdout=out, check=True)
                with open(path) as f:
                    ops = sum(1 for line in f if "=" in line or "sv." in line)
                seconds = time_canonicalize(opt, path)
                print(f"{kind:8} {n:>8} {ops:>9} {seconds:>9.3f} "
                      f"{seconds / ops * 1e6:>8.2f}", flush=True)


if __name__ == "__main__":
    main()
