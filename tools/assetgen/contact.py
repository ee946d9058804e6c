"""One page showing every sheet as the game will load it (decoded back from the
WebP files), over a checkerboard, with its cell grid, name and size."""
import os
import subprocess
import tempfile

import cairo

from . import paint, palette

PAGE_WIDTH = 2600
MAX_THUMB_HEIGHT = 560
MAX_THUMB_WIDTH = 1000
GAP = 40
CAPTION = 56


def _decode(path, folder):
    png = os.path.join(folder, os.path.basename(path) + '.png')
    subprocess.run(['dwebp', '-quiet', path, '-o', png], check=True)
    return cairo.ImageSurface.create_from_png(png)


def _caption(sheet):
    return '%s  %d x %d  (%d cells)' % (sheet.name, sheet.width, sheet.height, len(sheet.cells))


def _caption_width(text):
    _surface, ctx = paint.new_surface(1, 1)
    paint.set_font(ctx, paint.FONT_BOLD, 26)
    return ctx.text_extents(text).x_advance


def _layout(sheets):
    """Shelf packing: (sheet, x, y, scale) per sheet, and the page height."""
    placed, x, y, shelf = [], GAP, GAP, 0
    for sheet in sheets:
        scale = min(1.0, MAX_THUMB_HEIGHT / sheet.height, MAX_THUMB_WIDTH / sheet.width)
        w = max(sheet.width * scale, _caption_width(_caption(sheet)))
        h = sheet.height * scale + CAPTION
        if x + w > PAGE_WIDTH - GAP:
            x, y, shelf = GAP, y + shelf + GAP, 0
        placed.append((sheet, x, y, scale))
        x += w + GAP
        shelf = max(shelf, h)
    return placed, int(y + shelf + GAP)


def _checker(ctx, x, y, w, h):
    ctx.save()
    ctx.rectangle(x, y, w, h)
    ctx.clip()
    ctx.set_source_rgb(0.78, 0.78, 0.80)
    ctx.paint()
    ctx.set_source_rgb(0.62, 0.62, 0.66)
    step = 16
    for row in range(int(h // step) + 1):
        for col in range(int(w // step) + 1):
            if (row + col) % 2 == 0:
                ctx.rectangle(x + col * step, y + row * step, step, step)
    ctx.fill()
    ctx.restore()


def _thumb(ctx, sheet, image, x, y, scale):
    w, h = sheet.width * scale, sheet.height * scale
    _checker(ctx, x, y, w, h)
    ctx.save()
    ctx.translate(x, y)
    ctx.scale(scale, scale)
    ctx.set_source_surface(image, 0, 0)
    ctx.paint()
    ctx.restore()
    ctx.set_line_width(1.5)
    ctx.set_source_rgba(1.0, 0.1, 0.6, 0.85)
    for cx, cy, cw, ch in sheet.cells:
        ctx.rectangle(x + cx * scale, y + cy * scale, cw * scale, ch * scale)
    ctx.stroke()
    paint.set_font(ctx, paint.FONT_BOLD, 26)
    ctx.set_source_rgb(*palette.WHITE)
    ctx.move_to(x, y + h + 32)
    ctx.show_text(_caption(sheet))


def write(sheets, asset_dir, png_path):
    placed, height = _layout(sheets)
    surface, ctx = paint.new_surface(PAGE_WIDTH, height)
    ctx.set_source_rgb(0.13, 0.14, 0.18)
    ctx.paint()
    with tempfile.TemporaryDirectory() as folder:
        for sheet, x, y, scale in placed:
            image = _decode(os.path.join(asset_dir, sheet.name), folder)
            if (image.get_width(), image.get_height()) != (sheet.width, sheet.height):
                raise ValueError('%s decodes to the wrong size' % sheet.name)
            _thumb(ctx, sheet, image, x, y, scale)
    os.makedirs(os.path.dirname(os.path.abspath(png_path)), exist_ok=True)
    surface.write_to_png(png_path)
