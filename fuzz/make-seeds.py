#!/usr/bin/env python3
"""Writes the fuzz seed corpus: every .mlir test input split at `// -----`.

Usage: make-seeds.py TEST_DIR OUT_DIR. Each piece becomes one file named by
the hash of its text (duplicates collapse), with whole-line comments removed:
RUN, CHECK and expected-diagnostic lines mean nothing to the parser.
"""
import hashlib
import os
import re
import sys

SPLIT = re.compile(r"^// -----.*$", re.M)
COMMENT_LINE = re.compile(r"^\s*//.*\n?", re.M)


def main():
    root, out = sys.argv[1], sys.argv[2]
    os.makedirs(out, exist_ok=True)
    count = 0
    for dirpath, _, filenames in os.walk(root):
        for name in sorted(filenames):
            if not name.endswith(".mlir"):
                continue
            with open(os.path.join(dirpath, name), encoding="utf-8") as f:
                pieces = SPLIT.split(f.read())
            for piece in pieces:
                text = COMMENT_LINE.sub("", piece).strip() + "\n"
                if not text.strip():
                    continue
                digest = hashlib.sha1(text.encode()).hexdigest()
                with open(os.path.join(out, digest), "w", encoding="utf-8") as f:
                    f.write(text)
                count += 1
    print(f"make-seeds: {count} seed inputs in {out}")


if __name__ == "__main__":
    main()
