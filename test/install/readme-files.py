#!/usr/bin/env python3
"""Writes the files that README.md quotes whole, as it quotes them.

Usage: readme-files.py README OUT_DIR. A fenced block is a file when the line
before it (blank lines aside) ends with the file's name in backquotes and a
colon, as in "Its `CMakeLists.txt`:". Prints the names written, one a line.
"""
import os
import re
import sys

INTRO = re.compile(r"`([\w.-]+)`:\s*$")
FENCE = re.compile(r"^```")


def quoted_files(lines):
    previous, name, body = "", None, None
    for line in lines:
        if body is not None:
            if not FENCE.match(line):
                body.append(line)
                continue
            if name:
                yield name, "".join(body)
            body = None
        elif FENCE.match(line):
            match = INTRO.search(previous)
            name, body = match.group(1) if match else None, []
            previous = ""
        elif line.strip():
            previous = line
    if body is not None:
        sys.exit("readme-files: a fenced block is not closed")


def main():
    readme, out = sys.argv[1], sys.argv[2]
    with open(readme, encoding="utf-8") as f:
        files = list(quoted_files(f))
    os.makedirs(out, exist_ok=True)
    for name, text in files:
        with open(os.path.join(out, name), "w", encoding="utf-8") as f:
            f.write(text)
        print(name)


if __name__ == "__main__":
    main()
