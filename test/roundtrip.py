#!/usr/bin/env python3
"""Checks that every test input that verifies survives printing.

Each .mlir file under the given directory is split at its `// -----` markers.
For each piece that vorel-opt accepts as it stands, printing then parsing then
printing again must be a fixpoint in the custom form, in the generic form, and
through bytecode at versions 5 and 6, and the custom form must keep all that
the input holds: its generic printing equals the input's. A failure here means
that a printer or a property encoding loses or changes data.
"""
import concurrent.futures
import os
import re
import subprocess
import sys

SPLIT = re.compile(r"^// -----.*$", re.M)
BYTECODE_VERSIONS = (5, 6)


def run(opt, args, data):
    proc = subprocess.run([opt, "--allow-unregistered-dialect", *args, "-"],
                          input=data, capture_output=True, timeout=60)
    return proc.returncode, proc.stdout, proc.stderr


BLOCK_HEADER = re.compile(rb"^\s*\^bb")
LOC = re.compile(rb" loc\(")


def without_block_arg_locs(text):
    """The text with the locations of block arguments left out."""
    lines = []
    for line in text.split(b"\n"):
        if BLOCK_HEADER.match(line):
            while (match := LOC.search(line)):
                depth, end = 1, match.end()
                while depth and end < len(line):
                    depth += {ord("("): 1, ord(")"): -1}.get(line[end], 0)
                    end += 1
                line = line[:match.start()] + line[end:]
        lines.append(line)
    return b"\n".join(lines)


def check_piece(opt, where, text):
    code, custom, _ = run(opt, [], text.encode())
    if code != 0:
        return []  # An input that is meant to fail: nothing to round-trip.
    problems = []

    def expect_same(what, args, data, want):
        code, got, err = run(opt, args, data)
        if code != 0:
            problems.append(f"{where}: {what} failed to parse:\n{err.decode()}")
        elif got != want:
            problems.append(f"{where}: {what} is not a fixpoint:\n"
                            f"--- expected\n{want.decode()}\n--- got\n{got.decode()}")

    expect_same("custom form", [], custom, custom)
    # What the input holds, in the form that writes everything, locations
    # included: the custom form must keep all of it. Block arguments written
    # in the custom form take their place in that text as location, as
    # MLIR's own custom forms do, so those locations are not compared.
    debug = ["--mlir-print-debuginfo", "--mlir-print-local-scope"]
    _, original, _ = run(opt, [*debug, "--mlir-print-op-generic"], text.encode())
    _, custom_debug, _ = run(opt, debug, text.encode())
    code, got, err = run(opt, [*debug, "--mlir-print-op-generic"], custom_debug)
    if code != 0:
        problems.append(f"{where}: custom form with locations failed to parse:\n"
                        f"{err.decode()}")
    elif without_block_arg_locs(got) != without_block_arg_locs(original):
        problems.append(f"{where}: the custom form loses data:\n--- generic\n"
                        f"{original.decode()}\n--- through the custom form\n"
                        f"{got.decode()}")
    code, generic, err = run(opt, ["--mlir-print-op-generic"], custom)
    if code != 0:
        problems.append(f"{where}: generic printing failed:\n{err.decode()}")
    else:
        expect_same("generic form", ["--mlir-print-op-generic"], generic, generic)
        expect_same("custom form of the generic form", [], generic, custom)
    for version in BYTECODE_VERSIONS:
        code, bytecode, err = run(
            opt, ["--emit-bytecode", f"--emit-bytecode-version={version}"], custom)
        if code != 0:
            problems.append(f"{where}: bytecode v{version} writing failed:\n"
                            f"{err.decode()}")
            continue
        expect_same(f"bytecode v{version}", [], bytecode, custom)
    return problems


def pieces(root):
    for dirpath, dirnames, filenames in os.walk(root):
        dirnames[:] = [d for d in dirnames if d != "Inputs"]
        for name in sorted(filenames):
            if not name.endswith(".mlir"):
                continue
            path = os.path.join(dirpath, name)
            with open(path, encoding="utf-8") as f:
                for index, text in enumerate(SPLIT.split(f.read())):
                    yield f"{os.path.relpath(path, root)} piece {index}", text


def main():
    opt, root = sys.argv[1], sys.argv[2]
    with concurrent.futures.ThreadPoolExecutor(os.cpu_count() or 4) as pool:
        futures = [pool.submit(check_piece, opt, where, text)
                   for where, text in pieces(root)]
        problems = [p for f in futures for p in f.result()]
    for problem in problems:
        print(problem)
    print(f"round-trip: {len(futures)} pieces checked, {len(problems)} problems")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
