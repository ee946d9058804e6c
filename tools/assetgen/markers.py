"""Play-field markers: catch cursors, touch-mode markers, slide arrows, power button."""
import math

import cairo

from . import paint, palette, playfield

WHITE = palette.WHITE
CELL = 168
SLIDE_LIMIT_COLOURS = (palette.rgb('#4f8dff'), palette.rgb('#3fc05a'), palette.rgb('#ff9a1f'),
                       palette.rgb('#f0444f'))


def _brackets(ctx, cx, cy, colour):
    """Four corner brackets around a tile: the block the player would catch."""
    half, r, arm, k = 70.0, 28.0, 24.0, 0.5523

    def corners(c):
        for sx in (-1, 1):
            for sy in (-1, 1):
                start = (cx + sx * (half - r), cy + sy * half)
                end = (cx + sx * half, cy + sy * (half - r))
                c.move_to(start[0] - sx * arm, start[1])
                c.line_to(*start)
                c.curve_to(start[0] + sx * r * k, start[1], end[0], end[1] + sy * r * k, *end)
                c.line_to(end[0], end[1] - sy * arm)
    paint.halo(ctx, corners, 12, colour, 0.6)
    paint.stroke_path(ctx, corners, palette.INK + (0.55,), 13)
    paint.stroke_path(ctx, corners, colour, 8)
    ctx.save()
    ctx.translate(-1, -1)
    paint.stroke_path(ctx, corners, WHITE + (0.55,), 2)
    ctx.restore()


def _touch_marker(ctx, cx, cy, colour, dashed):
    square = lambda c: paint.rounded_rect(c, cx - 62, cy - 62, 124, 124, 24)
    paint.fill_path(ctx, square, colour + (0.16,))
    paint.halo(ctx, square, 8, colour, 0.45)
    if dashed:
        ctx.set_dash([18, 10], 4)
    paint.stroke_path(ctx, square, palette.INK + (0.5,), 9)
    paint.stroke_path(ctx, square, colour, 5)
    ctx.set_dash([])


def _chevron(ctx, cx, cy):
    """Points down; the game turns it over for the shot markers."""
    shape = lambda c: paint.rounded_polygon(c, [
        (cx - 34, cy - 12), (cx - 22, cy - 20), (cx, cy - 4), (cx + 22, cy - 20), (cx + 34, cy - 12),
        (cx, cy + 16)], 5)
    paint.soft(ctx, shape, 5, WHITE, 0.4)
    paint.fill_path(ctx, shape, WHITE)


def _glow(ctx, cx, cy):
    """A halo just outside the tile's edge, so the pulsing light never veils its number."""
    paint.halo(ctx, lambda c: paint.rounded_rect(c, cx - 62, cy - 62, 124, 124, 26), 18, WHITE, 0.75, 14)
    ctx.save()
    ctx.set_operator(cairo.OPERATOR_DEST_OUT)
    paint.fill_path(ctx, lambda c: paint.rounded_rect(c, cx - 56, cy - 56, 112, 112, 22), paint.radial(
        cx, cy, 40, 60, [(0.0, WHITE, 1.0), (1.0, WHITE, 0.6)]))
    ctx.restore()


def cursors(ctx):
    for kind in range(5):
        colour = palette.FULLNESS[kind]
        _brackets(ctx, kind * CELL + 84, 84, colour)
        _touch_marker(ctx, kind * CELL + 84, CELL + 84, colour, dashed=(kind == 0))
    _chevron(ctx, 84, 2 * CELL + 84)
    _glow(ctx, CELL + 84, 2 * CELL + 84)


def _down_arrow(ctx, x, y, w, h, shaft, head, r):
    """A chunky arrow pointing down inside (x, y, w, h); shaft and head are fractions."""
    cx = x + w / 2
    neck = y + h * head
    paint.rounded_polygon(ctx, [
        (cx - w * shaft / 2, y), (cx + w * shaft / 2, y), (cx + w * shaft / 2, neck), (x + w, neck),
        (cx, y + h), (x, neck), (cx - w * shaft / 2, neck)], r)


def _arrow_set(ctx, size, shape, colour, origin_y=0):
    """base (empty outline), fill (lit body), full (glowing): one row of three cells."""
    light, deep = palette.lighter(colour, 0.45), palette.darker(colour, 0.15)
    for column in range(3):
        ctx.save()
        ctx.translate(column * size, origin_y)
        if column == 0:
            paint.fill_path(ctx, shape, palette.INK + (0.45,))
            paint.stroke_path(ctx, shape, WHITE + (0.85,), size / 48)
        elif column == 1:
            paint.soft(ctx, shape, size / 48, palette.INK, 0.35, (1.5, 2.5))
            paint.fill_path(ctx, shape, paint.linear(0, 0, 0, size, [(0.0, light), (1.0, deep)]))
            paint.stroke_path(ctx, shape, WHITE + (0.9,), size / 48)
        else:
            paint.soft(ctx, shape, size / 14, palette.lighter(colour, 0.3), 0.7)
            paint.fill_path(ctx, shape, paint.linear(0, 0, 0, size, [
                (0.0, WHITE), (0.5, palette.lighter(colour, 0.6)), (1.0, colour)]))
            paint.stroke_path(ctx, shape, WHITE, size / 40)
        ctx.restore()


def slide_arrow(ctx):
    shape = lambda c: _down_arrow(c, 40, 26, 208, 236, 0.42, 0.46, 16)
    _arrow_set(ctx, 288, shape, palette.AMBER)


def slide_limit_arrows(ctx):
    shape = lambda c: _down_arrow(c, 18, 12, 84, 98, 0.62, 0.5, 9)
    for kind, colour in enumerate(SLIDE_LIMIT_COLOURS):
        _arrow_set(ctx, 120, shape, colour, kind * 120)


def _power_well(c):
    paint.circle(c, 120, 120, 84)


def _power_base(ctx):
    """A pearl rim around an empty dark well whose inside spans rows 36 to 204."""
    playfield.pearl_bezel(ctx, 8, 8, 224, 224, 112)
    paint.fill_path(ctx, _power_well, paint.linear(0, 36, 0, 204, [
        (0.0, playfield.WELL_TOP), (1.0, playfield.WELL_BOTTOM)]))
    with paint.clipped(ctx, _power_well):
        paint.stroke_path(ctx, lambda c: paint.circle(c, 122, 124, 86), palette.INK + (0.6,), 12)
        for level in range(1, 4):
            ctx.rectangle(36, 204 - level * 42 - 1, 168, 2)
        ctx.set_source_rgba(1, 1, 1, 0.08)
        ctx.fill()
    paint.stroke_path(ctx, _power_well, palette.INK + (0.7,), 2)
    bolt = lambda c: paint.rounded_polygon(c, [(132, 44), (92, 124), (118, 124), (104, 196), (150, 104),
                                               (122, 104), (140, 44)], 4)
    paint.fill_path(ctx, bolt, WHITE + (0.08,))


def _power_fill(ctx):
    """The charge: a glowing liquid in the same well, cut from the bottom up by the game."""
    paint.fill_path(ctx, _power_well, paint.linear(0, 36, 0, 204, [
        (0.0, palette.rgb('#ffe46b')), (0.5, palette.AMBER), (1.0, palette.rgb('#f2520c'))]))
    with paint.clipped(ctx, _power_well):
        paint.fill_path(ctx, lambda c: paint.circle(c, 92, 90, 46),
                        paint.radial(92, 90, 0, 46, [(0.0, WHITE, 0.45), (1.0, WHITE, 0.0)]))
        paint.stroke_path(ctx, lambda c: paint.circle(c, 122, 124, 86), palette.rgb('#a0300a') + (0.5,), 10)
    paint.stroke_path(ctx, _power_well, palette.rgb('#8a2a06') + (0.8,), 2)


def _power_full(ctx):
    """A golden ring of light and glints around the rim."""
    ring = lambda c: paint.circle(c, 120, 120, 102)
    paint.halo(ctx, ring, 10, palette.GOLD, 0.8)
    paint.stroke_path(ctx, ring, paint.linear(0, 16, 0, 224, [
        (0.0, palette.lighter(palette.GOLD, 0.6)), (1.0, palette.GOLD_DEEP)]), 8)
    for i in range(6):
        angle = -math.pi / 2 + i * math.pi / 3
        paint.sparkle(ctx, 120 + 102 * math.cos(angle), 120 + 102 * math.sin(angle), 12 if i % 2 == 0 else 8)


def _power_highlight(ctx):
    """A soft white disc, drawn additively by the game for the press and the flash."""
    paint.fill_path(ctx, lambda c: paint.circle(c, 120, 120, 114), paint.radial(120, 120, 0, 114, [
        (0.0, WHITE, 0.95), (0.75, WHITE, 0.7), (1.0, WHITE, 0.0)]))


def power(ctx):
    for column, draw in enumerate((_power_base, _power_fill, _power_full, _power_highlight)):
        ctx.save()
        ctx.translate(column * 240, 0)
        draw(ctx)
        ctx.restore()
