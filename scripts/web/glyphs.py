#!/usr/bin/env python3
"""Writes the characters the game can draw, for cutting its fonts down in the browser
build: every character outside ASCII that its sources hold (its texts are in them,
Japanese included, as UTF-8 or \\u escapes), all of printable ASCII (numbers, scores,
dates and names are formatted at run time), and the full-width forms.

    glyphs.py OUT SOURCE...
"""
import os
import re
import sys


def main():
    out, sources = sys.argv[1], sys.argv[2:]
    chars = {chr(c) for c in range(0x20, 0x7F)}
    chars.update(chr(c) for c in range(0xFF01, 0xFF5F))
    chars.update("\u3000\u3001\u3002\u30fb\u2026")
    escape = re.compile(r"\\u([0-9a-fA-F]{4})|\\U([0-9a-fA-F]{8})")
    for source in sources:
        with open(source, encoding="utf-8") as file:
            text = file.read()
        chars.update(c for c in text if ord(c) > 0x7F)
        for short, wide in escape.findall(text):
            chars.add(chr(int(short or wide, 16)))
    os.makedirs(os.path.dirname(out) or ".", exist_ok=True)
    with open(out, "w", encoding="utf-8") as file:
        file.write("".join(sorted(chars)))
    print(f"{len(chars)} glyphs")


if __name__ == "__main__":
    main()
