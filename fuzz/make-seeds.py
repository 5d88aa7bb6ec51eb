#!/usr/bin/env python3
"""Writes the fuzz seed corpus: every .mlir test input split at `// -----`.

Usage: make-seeds.py TEST_DIR OUT_DIR [VOREL_OPT]. Each piece becomes one
file named by the hash of its text (duplicates collapse), with whole-line
comments removed: RUN, CHECK and expected-diagnostic lines mean nothing to the
parser. Given VOREL_OPT, each piece that verifies also yields its bytecode, so
that the fuzzer mutates the bytecode reader's input too. OUT_DIR is emptied
first, so that pieces of edited tests do not linger.
"""
import concurrent.futures
import hashlib
import os
import re
import shutil
import subprocess
import sys

SPLIT = re.compile(r"^// -----.*$", re.M)
COMMENT_LINE = re.compile(r"^\s*//.*\n?", re.M)


def pieces(root):
    for dirpath, _, filenames in os.walk(root):
        for name in sorted(filenames):
            if not name.endswith(".mlir"):
                continue
            with open(os.path.join(dirpath, name), encoding="utf-8") as f:
                for piece in SPLIT.split(f.read()):
                    text = COMMENT_LINE.sub("", piece).strip() + "\n"
                    if text.strip():
                        yield text.encode()


def bytecode(opt, text):
    # An instrumented vorel-opt needs the fuzzer's sanitizer settings.
    env = dict(os.environ, ASAN_OPTIONS="allow_user_poisoning=0")
    proc = subprocess.run([opt, "--emit-bytecode", "-"], input=text,
                          capture_output=True, env=env, timeout=60)
    return proc.stdout if proc.returncode == 0 else None


def write(out, data):
    with open(os.path.join(out, hashlib.sha1(data).hexdigest()), "wb") as f:
        f.write(data)


def main():
    root, out = sys.argv[1], sys.argv[2]
    opt = sys.argv[3] if len(sys.argv) > 3 else None
    shutil.rmtree(out, ignore_errors=True)
    os.makedirs(out)
    texts = sorted(set(pieces(root)))
    for text in texts:
        write(out, text)
    encoded = []
    if opt:
        with concurrent.futures.ThreadPoolExecutor(os.cpu_count() or 4) as pool:
            encoded = [b for b in pool.map(lambda t: bytecode(opt, t), texts) if b]
        for data in encoded:
            write(out, data)
    print(f"make-seeds: {len(texts)} text and {len(encoded)} bytecode seeds "
          f"in {out}")


if __name__ == "__main__":
    main()
