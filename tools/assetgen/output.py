"""Writes a drawn sheet as a lossless WebP.

Cairo keeps premultiplied pixels, so a fully transparent pixel has no colour. The
game scales and filters its sprites, and a filter that mixes an edge pixel with
black neighbours leaves a dark fringe around every white trail or ring. So the
colour of each shape is first bled outwards into the transparent pixels around
it (alpha stays 0 there), and cwebp keeps those colours with -exact."""
import os
import subprocess
import tempfile

import cairo

BLEED_RADII = (1, 2, 4, 8)
DIRECTIONS = ((1, 0), (-1, 0), (0, 1), (0, -1), (1, 1), (-1, -1), (1, -1), (-1, 1))


def _bled(surface):
    """The sheet smeared outwards under itself: colour for the transparent pixels."""
    width, height = surface.get_width(), surface.get_height()
    spread = cairo.ImageSurface(cairo.FORMAT_ARGB32, width, height)
    ctx = cairo.Context(spread)
    ctx.set_source_surface(surface, 0, 0)
    ctx.paint()
    ctx.set_operator(cairo.OPERATOR_DEST_OVER)
    for radius in BLEED_RADII:
        snapshot = cairo.ImageSurface(cairo.FORMAT_ARGB32, width, height)
        snap = cairo.Context(snapshot)
        snap.set_source_surface(spread, 0, 0)
        snap.paint()
        for dx, dy in DIRECTIONS:
            ctx.set_source_surface(snapshot, dx * radius, dy * radius)
            ctx.paint()
    spread.flush()
    return spread


def _unpremultiply(b, g, r, a):
    if a == 0:
        return 0, 0, 0
    return (r * 255 + a // 2) // a, (g * 255 + a // 2) // a, (b * 255 + a // 2) // a


def straight_rgba(surface):
    """Non-premultiplied RGBA bytes of the sheet, transparent pixels coloured by bleeding."""
    surface.flush()
    data = bytes(surface.get_data())
    stride = surface.get_stride()
    width, height = surface.get_width(), surface.get_height()
    alphas = data[3::4]
    out = bytearray(width * height * 4)
    out[0::4] = data[2::4]
    out[1::4] = data[1::4]
    out[2::4] = data[0::4]
    out[3::4] = alphas
    if stride != width * 4:
        raise ValueError('unexpected stride')
    if alphas.count(255) == width * height:
        return bytes(out)
    bled = bytes(_bled(surface).get_data())
    for i, a in enumerate(alphas):
        if a == 255:
            continue
        k = i * 4
        if a > 0:
            out[k:k + 3] = bytes(_unpremultiply(data[k], data[k + 1], data[k + 2], a))
        else:
            out[k:k + 3] = bytes(_unpremultiply(bled[k], bled[k + 1], bled[k + 2], bled[k + 3]))
    return bytes(out)


def write_webp(surface, path):
    width, height = surface.get_width(), surface.get_height()
    header = ('P7\nWIDTH %d\nHEIGHT %d\nDEPTH 4\nMAXVAL 255\nTUPLTYPE RGB_ALPHA\nENDHDR\n'
              % (width, height)).encode('ascii')
    with tempfile.TemporaryDirectory() as folder:
        pam = os.path.join(folder, 'sheet.pam')
        with open(pam, 'wb') as stream:
            stream.write(header)
            stream.write(straight_rgba(surface))
        subprocess.run(['cwebp', '-quiet', '-lossless', '-exact', '-z', '6', '-metadata', 'none',
                        pam, '-o', path], check=True)
