"""icon.webp: 192 x 192 home and navigation icons, raised badges like the tiles."""
import math

from . import paint, palette

WHITE = palette.WHITE
C = 96.0


def _badge(ctx, hue):
    body = lambda c: paint.rounded_rect(c, 18, 16, 156, 156, 44)
    face = lambda c: paint.rounded_rect(c, 24, 21, 144, 140, 38)
    paint.soft(ctx, body, 6, palette.INK, 0.4, (2, 4))
    paint.fill_path(ctx, body, palette.darker(hue, 0.3))
    paint.fill_path(ctx, face, paint.linear(24, 21, 168, 161, [
        (0.0, palette.lighter(hue, 0.3)), (1.0, palette.darker(hue, 0.06))]))
    paint.stroke_path(ctx, face, paint.linear(24, 21, 110, 110, [
        (0.0, WHITE, 0.7), (1.0, WHITE, 0.0)]), 2.5)
    paint.stroke_path(ctx, body, palette.darker(hue, 0.55) + (0.7,), 2)
    paint.gloss(ctx, 24, 21, 144, 140, 38, 0.38)


def _glyph(ctx, hue, path, stroke=None):
    """A white glyph with a shadow in the badge's own dark tone.
    path fills; stroke, if given, is (path, width) drawn as a line."""
    shade = palette.darker(hue, 0.5) + (0.6,)
    ctx.save()
    ctx.translate(2.5, 4)
    if path is not None:
        paint.fill_path(ctx, path, shade)
    if stroke is not None:
        paint.stroke_path(ctx, stroke[0], shade, stroke[1])
    ctx.restore()
    if path is not None:
        paint.fill_path(ctx, path, WHITE)
    if stroke is not None:
        paint.stroke_path(ctx, stroke[0], WHITE, stroke[1])


def _letter(letter, size, dy=0):
    return lambda c: paint.text_path(c, letter, C, C + dy, paint.FONT_HEAVY, size)


def _play(c):
    paint.rounded_polygon(c, [(74, 54), (138, 92), (74, 130)], 10)


def _trophy(c):
    c.move_to(56, 46)
    c.line_to(136, 46)
    c.curve_to(136, 98, 120, 116, 96, 118)
    c.curve_to(72, 116, 56, 98, 56, 46)
    c.close_path()
    paint.rounded_rect(c, 88, 112, 16, 22, 3)
    paint.rounded_rect(c, 68, 130, 56, 16, 6)


def _trophy_handles(c):
    c.move_to(58, 56)
    c.curve_to(30, 56, 32, 94, 68, 96)
    c.move_to(134, 56)
    c.curve_to(162, 56, 160, 94, 124, 96)


def _medal(c):
    paint.rounded_polygon(c, [(58, 38), (84, 38), (96, 62), (108, 38), (134, 38), (112, 86), (80, 86)], 4)
    paint.circle(c, 96, 112, 36)


def _star(c, cx, cy, r):
    points = []
    for i in range(10):
        radius = r if i % 2 == 0 else r * 0.45
        angle = -math.pi / 2 + i * math.pi / 5
        points.append((cx + radius * math.cos(angle), cy + radius * math.sin(angle)))
    paint.polygon(c, points)


def _power_arc(c):
    c.new_sub_path()
    c.arc(96, 100, 40, -math.pi / 2 + 0.75, -math.pi / 2 - 0.75 + 2 * math.pi)
    c.move_to(96, 50)
    c.line_to(96, 96)


def _back(c):
    paint.rounded_polygon(c, [(40, 92), (88, 50), (88, 74), (150, 74), (150, 112), (88, 112),
                              (88, 136)], 7)


def _pause_bars(c):
    paint.rounded_rect(c, 72, 66, 16, 60, 5)
    paint.rounded_rect(c, 104, 66, 16, 60, 5)


def _phone(c):
    paint.rounded_rect(c, 62, 38, 68, 116, 14)


def _controls_tap(c):
    paint.circle(c, 96, 92, 11)


def _controls_arrows(c):
    c.move_to(76, 122)
    c.line_to(116, 122)
    c.move_to(84, 113)
    c.line_to(75, 122)
    c.line_to(84, 131)
    c.move_to(108, 113)
    c.line_to(117, 122)
    c.line_to(108, 131)


def _arrow_head(direction):
    def path(c):
        c.move_to(96 + 18 * direction, 52)
        c.line_to(96 - 22 * direction, 96)
        c.line_to(96 + 18 * direction, 140)
    return path


def _globe(c):
    """Outline, equator, two parallels and the meridians of a globe."""
    paint.circle(c, 96, 92, 50)
    c.move_to(46, 92)
    c.line_to(146, 92)
    for dy in (-27, 27):
        half = math.sqrt(50 ** 2 - dy ** 2) - 3
        c.move_to(96 - half, 92 + dy)
        c.line_to(96 + half, 92 + dy)
    c.move_to(96, 42)
    c.line_to(96, 142)
    c.new_sub_path()
    c.save()
    c.translate(96, 92)
    c.scale(0.48, 1.0)
    c.arc(0, 0, 50, 0, 2 * math.pi)
    c.restore()


def _speaker(c):
    """A loudspeaker: the magnet and its cone, facing right."""
    paint.rounded_polygon(c, [(44, 76), (66, 76), (98, 48), (98, 136), (66, 108), (44, 108)], 6)


def _sound_waves(c):
    for radius in (24, 44):
        c.new_sub_path()
        c.arc(104, 92, radius, -0.8, 0.8)


def _muted_cross(c):
    c.move_to(118, 74)
    c.line_to(152, 110)
    c.move_to(152, 74)
    c.line_to(118, 110)


def _calendar_page(c):
    paint.rounded_rect(c, 48, 54, 96, 88, 12)


def _calendar_head(c):
    paint.rounded_rect(c, 48, 54, 96, 26, 10)


def _calendar_rings(c):
    for x in (74, 118):
        c.move_to(x, 42)
        c.line_to(x, 62)


def _export_tray(c):
    c.move_to(52, 108)
    c.line_to(52, 140)
    c.line_to(140, 140)
    c.line_to(140, 108)


def _export_arrow(c):
    paint.rounded_polygon(c, [(84, 44), (108, 44), (108, 84), (128, 84), (96, 120), (64, 84), (84, 84)], 5)


def _gear(c):
    """A cog of eight teeth around a hole (the hole cut by the even-odd rule)."""
    teeth = 8
    points = []
    for i in range(teeth * 4):
        angle = -math.pi / 2 + i * math.pi * 2 / (teeth * 4)
        radius = 58 if i % 4 in (1, 2) else 44
        points.append((96 + radius * math.cos(angle), 92 + radius * math.sin(angle)))
    paint.rounded_polygon(c, points, 3)
    c.new_sub_path()
    c.arc_negative(96, 92, 18, 0, -2 * math.pi)


def _icon(ctx, x, y, hue, draw):
    ctx.save()
    ctx.translate(x, y)
    if hue is not None:
        _badge(ctx, hue)
    draw(ctx, hue)
    ctx.restore()


def _suspend(ctx, _hue):
    """Drawn white without a badge: the game tints it and sets it beside white text."""
    ring = lambda c: paint.circle(c, 96, 96, 70)
    paint.soft(ctx, ring, 6, palette.INK, 0.35, (2, 4))
    paint.fill_path(ctx, ring, WHITE)
    paint.fill_path(ctx, lambda c: paint.circle(c, 96, 96, 56), palette.rgb('#e4e6ee'))
    paint.fill_path(ctx, _pause_bars, palette.rgb('#7a8194'))


ICONS = [
    ((0, 0), palette.ORANGE, lambda ctx, hue: _glyph(ctx, hue, _play)),
    ((192, 0), palette.rgb('#f2a516'), lambda ctx, hue: (
        _glyph(ctx, hue, None, (_trophy_handles, 10)), _glyph(ctx, hue, _trophy),
        paint.fill_path(ctx, lambda c: _star(c, 96, 74, 15), palette.rgb('#f2a516')))),
    ((384, 0), palette.PURPLE, lambda ctx, hue: (
        _glyph(ctx, hue, _medal), paint.fill_path(ctx, lambda c: _star(c, 96, 112, 22), hue))),
    ((576, 0), palette.GREEN, lambda ctx, hue: _glyph(ctx, hue, _letter('?', 104))),
    ((768, 0), palette.BLUE, lambda ctx, hue: _glyph(ctx, hue, _letter('i', 104))),
    ((0, 192), palette.RED, lambda ctx, hue: _glyph(ctx, hue, None, (_power_arc, 16))),
    ((192, 192), palette.rgb('#e07a22'), lambda ctx, hue: _glyph(ctx, hue, _back)),
    ((384, 192), palette.rgb('#1fa6d6'), lambda ctx, hue: _glyph(ctx, hue, None, (_globe, 7))),
    ((576, 192), None, _suspend),
    ((768, 192), palette.TEAL, lambda ctx, hue: (
        _glyph(ctx, hue, None, (_phone, 10)), _glyph(ctx, hue, _controls_tap),
        _glyph(ctx, hue, None, (_controls_arrows, 6)))),
    ((0, 384), palette.rgb('#e07a22'), lambda ctx, hue: _glyph(ctx, hue, None, (_arrow_head(1), 22))),
    ((192, 384), palette.rgb('#e07a22'), lambda ctx, hue: _glyph(ctx, hue, None, (_arrow_head(-1), 22))),
    # Sound on, and muted (the same speaker on a quieter grey, its waves crossed out).
    ((384, 384), palette.rgb('#e2557f'), lambda ctx, hue: (
        _glyph(ctx, hue, _speaker), _glyph(ctx, hue, None, (_sound_waves, 11)))),
    ((576, 384), palette.rgb('#8b8fa0'), lambda ctx, hue: (
        _glyph(ctx, hue, _speaker), _glyph(ctx, hue, None, (_muted_cross, 12)))),
    # The daily challenge: a calendar page with the day's star.
    ((768, 384), palette.rgb('#7cb342'), lambda ctx, hue: (
        _glyph(ctx, hue, None, (_calendar_page, 8)), _glyph(ctx, hue, _calendar_head),
        _glyph(ctx, hue, None, (_calendar_rings, 9)),
        _glyph(ctx, hue, lambda c: _star(c, 96, 112, 21)))),
    # Saving a replay to a file: an arrow down into a tray.
    ((0, 576), palette.rgb('#5c6bc0'), lambda ctx, hue: (
        _glyph(ctx, hue, None, (_export_tray, 10)), _glyph(ctx, hue, _export_arrow))),
    # The settings: a cog.
    ((192, 576), palette.rgb('#6d7fa8'), lambda ctx, hue: _glyph(ctx, hue, _gear)),
]
CELLS = [cell for cell, _hue, _draw in ICONS]


def icon_sheet(ctx):
    for (x, y), hue, draw in ICONS:
        _icon(ctx, x, y, hue, draw)

