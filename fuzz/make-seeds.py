#!/usr/bin/env python3
"""Writes the fuzz seed corpus: every .mlir input split at `// -----`.

Usage: make-seeds.py OUT_DIR INPUT_DIR... (the test inputs, and the inputs
kept for the fuzz target alone). Each piece becomes one file named by the
hash of its text (duplicates collapse), with whole-line comments removed:
RUN, CHECK and expected-diagnostic lines mean nothing to the parser. OUT_DIR
is emptied first, so that pieces of edited tests do not linger.
"""
import hashlib
import os
import re
import shutil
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


def main():
    out, roots = sys.argv[1], sys.argv[2:]
    shutil.rmtree(out, ignore_errors=True)
    os.makedirs(out)
    texts = {text for root in roots for text in pieces(root)}
    for text in texts:
        with open(os.path.join(out, hashlib.sha1(text).hexdigest()), "wb") as f:
            f.write(text)
    print(f"make-seeds: {len(texts)} seed inputs in {out}")


if __name__ == "__main__":
    main()
