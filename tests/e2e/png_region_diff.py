"""Prints the share of pixels (0 to 1) that differ between two PNG screenshots
inside a rectangle: png_region_diff.py A.png B.png X Y WIDTH HEIGHT (pixels from
the upper left corner). A pixel differs when one channel differs by more than 20.
Reads the 8-bit, non-interlaced RGB and RGBA files the game writes."""
import struct
import sys
import zlib


def read_png(path, last_row):
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        sys.exit("not a PNG: " + path)
    pos, idat = 8, b""
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
            if depth != 8 or colour not in (2, 6) or interlace:
                sys.exit("unsupported PNG: " + path)
            channels = 4 if colour == 6 else 3
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, previous = [], bytearray(stride)
    # Rows below the rectangle are never needed.
    for y in range(min(height, last_row)):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up = previous[i]
            corner = previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + left) & 255
            elif kind == 2:
                line[i] = (line[i] + up) & 255
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 255
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                line[i] = (line[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 255
        rows.append(line)
        previous = line
    return rows, channels


x0, y0, w, h = (int(v) for v in sys.argv[3:7])
a, ca = read_png(sys.argv[1], y0 + h)
b, cb = read_png(sys.argv[2], y0 + h)
differing = 0
for y in range(y0, y0 + h):
    for x in range(x0, x0 + w):
        pa = a[y][x * ca:x * ca + 3]
        pb = b[y][x * cb:x * cb + 3]
        if max(abs(pa[i] - pb[i]) for i in range(3)) > 20:
            differing += 1
print(f"{differing / (w * h):.4f}")
