"""dialog.webp: nine-slice panels and buttons, 240 x 240 cells, corners of 72.

The game stretches the middle 96 of each cell. So every shade here is either flat
or depends only on the distance from the nearest edge: along the stretched
directions nothing changes, and a panel of any size shows no seam or smear. The
light still comes from the upper left: highlights sit on the top rims, the
thickness and the shadow at the bottom, all inside the 72-unit caps."""
from . import paint, palette

WHITE = palette.WHITE


def _rect(x, y, w, h, r):
    return lambda c: paint.rounded_rect(c, x, y, w, h, r)


def _panel(ctx, rim, face, line):
    outer = _rect(8, 6, 224, 222, 44)
    paint.soft(ctx, outer, 5, palette.INK, 0.28, (2, 3))
    paint.fill_path(ctx, outer, rim)
    paint.stroke_path(ctx, outer, palette.darker(rim, 0.35), 2)
    paint.stroke_path(ctx, _rect(10, 8, 220, 218, 42), WHITE + (0.55,), 2)
    inner = _rect(20, 18, 200, 198, 32)
    paint.fill_path(ctx, inner, face)
    paint.stroke_path(ctx, _rect(21, 20, 198, 196, 31), palette.darker(face, 0.12) + (0.8,), 3)
    paint.stroke_path(ctx, inner, line, 2)


def _button(ctx, face, lip_depth=14):
    outer = _rect(10, 8, 220, 220, 40)
    paint.soft(ctx, outer, 5, palette.INK, 0.32, (2, 3))
    paint.fill_path(ctx, outer, palette.darker(face, 0.32))
    top = _rect(10, 8, 220, 220 - lip_depth, 40)
    paint.fill_path(ctx, top, face)
    paint.stroke_path(ctx, _rect(12, 10, 216, 216 - lip_depth, 38), WHITE + (0.45,), 3)
    # Gloss in the top cap only, fading downwards.
    paint.fill_path(ctx, _rect(22, 16, 196, 50, 28), paint.linear(0, 16, 0, 66, [
        (0.0, WHITE, 0.55), (1.0, WHITE, 0.06)]))
    paint.stroke_path(ctx, outer, palette.darker(face, 0.55) + (0.9,), 2)


def dialog_sheet(ctx):
    """The last button is a light neutral grey: the game tints it per use, and a
    mid-light face keeps the cream captions readable on every tint."""
    cells = (
        (0, 0, lambda: _panel(ctx, palette.rgb('#e89a4a'), palette.CREAM, palette.rgb('#d9b58a'))),
        (240, 0, lambda: _button(ctx, palette.rgb('#ff8a1c'))),
        (0, 240, lambda: _button(ctx, palette.rgb('#3fb35c'))),
        (240, 240, lambda: _button(ctx, palette.rgb('#3f86d6'))),
        (0, 480, lambda: _panel(ctx, palette.rgb('#f2c48c'), palette.rgb('#fffcf4'), palette.rgb('#ead2b0'))),
        (240, 480, lambda: _button(ctx, palette.rgb('#dfe3ea'))),
    )
    for x, y, draw in cells:
        ctx.save()
        ctx.translate(x, y)
        draw()
        ctx.restore()
