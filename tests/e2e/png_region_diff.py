"""Prints the share of pixels (0 to 1) that differ between two PNG screenshots
inside a rectangle: png_region_diff.py A.png B.png X Y WIDTH HEIGHT (pixels from
the upper left corner). A pixel differs when one channel differs by more than 20.
Reads the 8-bit, non-interlaced RGB and RGBA files the game writes."""
import itertools
import sys

from png_rows import rows


def upper_rows(path, count):
    return list(itertools.islice(rows(path), count))


x0, y0, w, h = (int(v) for v in sys.argv[3:7])
a = upper_rows(sys.argv[1], y0 + h)
b = upper_rows(sys.argv[2], y0 + h)
differing = 0
for y in range(y0, y0 + h):
    (line_a, ca), (line_b, cb) = a[y], b[y]
    for x in range(x0, x0 + w):
        pa = line_a[x * ca:x * ca + 3]
        pb = line_b[x * cb:x * cb + 3]
        if max(abs(pa[i] - pb[i]) for i in range(3)) > 20:
            differing += 1
print(f"{differing / (w * h):.4f}")
