"""Prints "WIDTHxHEIGHT" of a PNG file, read from its header."""
import struct
import sys

with open(sys.argv[1], "rb") as png:
    head = png.read(24)
if head[:8] != b"\x89PNG\r\n\x1a\n" or head[12:16] != b"IHDR":
    sys.exit("not a PNG: " + sys.argv[1])
width, height = struct.unpack(">II", head[16:24])
print(f"{width}x{height}")
