"""python3 -m assetgen.desktopicons ICON_DIR: the game's icon for the desktop, as
the hicolor theme wants it: a PNG for every standard size from 16 to 512 pixels,
drawn afresh at each size rather than scaled, and a scalable SVG."""
import os
import sys

import cairo

from . import appicon, paint

NAME = 'quillamo'
SIZES = (16, 22, 24, 32, 48, 64, 128, 256, 512)


def _folder(icon_dir, size_name):
    folder = os.path.join(icon_dir, 'hicolor', size_name, 'apps')
    os.makedirs(folder, exist_ok=True)
    return folder


def write(icon_dir):
    for size in SIZES:
        surface, ctx = paint.new_surface(size, size)
        appicon.draw(ctx, size, size)
        surface.write_to_png(os.path.join(_folder(icon_dir, '%dx%d' % (size, size)), NAME + '.png'))
    svg = os.path.join(_folder(icon_dir, 'scalable'), NAME + '.svg')
    surface = cairo.SVGSurface(svg, appicon.SIZE, appicon.SIZE)
    appicon.draw(cairo.Context(surface), appicon.SIZE, appicon.SIZE)
    surface.finish()
    print('drew the desktop icons in', icon_dir)


if __name__ == '__main__':
    if len(sys.argv) != 2:
        sys.stderr.write('usage: python3 -m assetgen.desktopicons ICON_DIR\n')
        sys.exit(2)
    write(sys.argv[1])
