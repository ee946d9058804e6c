"""Prints "R G B A" of one pixel of an 8-bit RGB or RGBA PNG: png_pixel.py FILE X Y,
with (0, 0) the upper-left corner."""
import sys

from png_rows import rows


def main():
    path, x, y = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
    for row, (line, channels) in enumerate(rows(path)):
        if row == y:
            pixel = list(line[x * channels:(x + 1) * channels]) + [255]
            print(*pixel[:4])
            return
    sys.exit("no such row")


main()
