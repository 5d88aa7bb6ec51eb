"""Timing shared by the canonicalization benchmarks under bench/."""
import os
import subprocess
import time


def time_canonicalize(opt, path, rounds=3):
    """The best wall-clock time of `rounds` runs of `opt --canonicalize`."""
    best = None
    for _ in range(rounds):
        start = time.perf_counter()
        subprocess.run([opt, "--canonicalize", "--allow-unregistered-dialect",
                        "-o", os.devnull, path], check=True)
        elapsed = time.perf_counter() - start
        best = elapsed if best is None else min(best, elapsed)
    return best
