"""How the blocks look to the three common kinds of colour blindness.

    python3 tools/colour_vision.py check
        For each block palette, the smallest difference (CIE L*a*b* distance)
        between two numbers' colours as seen with normal vision, protanopia,
        deuteranopia and tritanopia. Above about 20 two tiles never pass for
        one another.
    python3 tools/colour_vision.py sheet OUT.png IN.png [IN.png ...]
        Each screenshot in a row, as seen normally and with each of the three,
        side by side at half size, to look at.

The simulation is Machado, Oliveira and Fernandes' (2009) at full severity,
applied to linear RGB."""
import math
import os
import sys

import cairo
import numpy

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from assetgen import palette  # noqa: E402

VIEWS = {
    'normal': numpy.identity(3),
    'protanopia': numpy.array([[0.152286, 1.052583, -0.204868],
                               [0.114503, 0.786281, 0.099216],
                               [-0.003882, -0.048116, 1.051998]]),
    'deuteranopia': numpy.array([[0.367322, 0.860646, -0.227968],
                                 [0.280085, 0.672501, 0.047413],
                                 [-0.011820, 0.042940, 0.968881]]),
    'tritanopia': numpy.array([[1.255528, -0.076749, -0.178779],
                               [-0.078411, 0.930809, 0.147602],
                               [0.004733, 0.691367, 0.303900]]),
}


def to_linear(c):
    c = numpy.asarray(c, dtype=float)
    return numpy.where(c <= 0.04045, c / 12.92, ((c + 0.055) / 1.055) ** 2.4)


def to_srgb(c):
    c = numpy.clip(c, 0.0, 1.0)
    return numpy.where(c <= 0.0031308, c * 12.92, 1.055 * c ** (1 / 2.4) - 0.055)


def seen(rgb, view):
    """sRGB colours (..., 3) in 0..1 as the view sees them, in sRGB."""
    return to_srgb(to_linear(rgb) @ VIEWS[view].T)


def lab(rgb):
    lin = to_linear(rgb)
    xyz = lin @ numpy.array([[0.4124, 0.3576, 0.1805],
                             [0.2126, 0.7152, 0.0722],
                             [0.0193, 0.1192, 0.9505]]).T
    xyz = xyz / numpy.array([0.95047, 1.0, 1.08883])
    f = numpy.where(xyz > 0.008856, numpy.cbrt(xyz), 7.787 * xyz + 16 / 116)
    return numpy.stack([116 * f[..., 1] - 16, 500 * (f[..., 0] - f[..., 1]), 200 * (f[..., 1] - f[..., 2])], -1)


def check():
    worst_overall = math.inf
    for name, hues in palette.BLOCK_PALETTES.items():
        colours = numpy.array([hues[n] for n in range(1, 7)] + [palette.SEVEN_BODY])
        line = []
        for view in VIEWS:
            points = lab(seen(colours, view))
            worst, pair = math.inf, None
            for i in range(len(points)):
                for j in range(i + 1, len(points)):
                    d = float(numpy.linalg.norm(points[i] - points[j]))
                    if d < worst:
                        worst, pair = d, (i + 1, j + 1)
            worst_overall = min(worst_overall, worst)
            line.append('%s %5.1f (%d~%d)' % (view, worst, *pair))
        print('%-14s %s' % (name, '   '.join(line)))
    return worst_overall


def read_png(path):
    surface = cairo.ImageSurface.create_from_png(path)
    w, h, stride = surface.get_width(), surface.get_height(), surface.get_stride()
    data = numpy.frombuffer(surface.get_data(), dtype=numpy.uint8).reshape(h, stride // 4, 4)[:, :w]
    # Cairo keeps BGRA in memory; the game's screenshots are opaque.
    return data[..., [2, 1, 0]].astype(float) / 255.0


def sheet(out, inputs):
    scale = 0.5
    pictures = [read_png(p) for p in inputs]
    h, w = pictures[0].shape[:2]
    cw, ch = int(w * scale), int(h * scale)
    label = 48
    surface = cairo.ImageSurface(cairo.FORMAT_RGB24, cw * len(VIEWS), (ch + label) * len(pictures))
    ctx = cairo.Context(surface)
    ctx.set_source_rgb(1, 1, 1)
    ctx.paint()
    for row, picture in enumerate(pictures):
        for column, view in enumerate(VIEWS):
            rgb = seen(picture, view)
            bgra = numpy.zeros((h, w, 4), dtype=numpy.uint8)
            bgra[..., :3] = (rgb[..., [2, 1, 0]] * 255 + 0.5).astype(numpy.uint8)
            bgra[..., 3] = 255
            image = cairo.ImageSurface.create_for_data(bytearray(bgra.tobytes()), cairo.FORMAT_RGB24, w, h, w * 4)
            x, y = column * cw, row * (ch + label)
            ctx.save()
            ctx.translate(x, y + label)
            ctx.scale(scale, scale)
            ctx.set_source_surface(image, 0, 0)
            ctx.get_source().set_filter(cairo.FILTER_GOOD)
            ctx.paint()
            ctx.restore()
            ctx.set_source_rgb(0, 0, 0)
            ctx.select_font_face('sans-serif', cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_BOLD)
            ctx.set_font_size(28)
            ctx.move_to(x + 12, y + 34)
            ctx.show_text('%s: %s' % (os.path.basename(inputs[row]), view))
    surface.write_to_png(out)


def main(argv):
    if len(argv) >= 1 and argv[0] == 'check':
        check()
        return 0
    if len(argv) >= 3 and argv[0] == 'sheet':
        sheet(argv[1], argv[2:])
        return 0
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
