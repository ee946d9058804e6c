"""The numbered block tile. The block sheet, the board previews of the help
pages and the logo all draw it through `draw_tile`, at any size."""
from . import paint, palette

# Big and heavy, so a number reads at a glance even while it falls.
NUMERAL_AT = (60, 57)
NUMERAL_SIZE = 88


def draw_tile(ctx, x, y, size, number, hues=palette.BLOCK, contrast=False):
    """A raised rounded tile filling the square (x, y, size, size), in the colours
    of `hues`; `contrast` draws it flat with a black rim (the high-contrast sheet)."""
    ctx.save()
    ctx.translate(x, y)
    ctx.scale(size / 120.0, size / 120.0)
    # Drawn a touch smaller than the cell, so the shadow stays inside it: a sprite
    # cut from the sheet never carries a sliver of its neighbour.
    ctx.translate(60, 60)
    ctx.scale(0.97, 0.97)
    ctx.translate(-60, -60.5)
    if number == 7:
        _seven(ctx)
    elif contrast:
        _flat(ctx, hues[number], str(number))
    else:
        _plain(ctx, hues[number], str(number))
    ctx.restore()


def _body(ctx):
    paint.rounded_rect(ctx, 4, 4, 112, 112, 24)


def _face(ctx):
    paint.rounded_rect(ctx, 8, 7, 104, 100, 20)


def _raised(ctx, rim, face_light, face_dark, edge):
    paint.soft(ctx, _body, 2.0, palette.INK, 0.5, (1.0, 1.5))
    paint.fill_path(ctx, _body, paint.linear(0, 4, 0, 116, [
        (0.0, palette.lighter(rim, 0.15)), (1.0, palette.darker(rim, 0.25))]))
    paint.fill_path(ctx, _face, paint.linear(8, 7, 112, 107, [
        (0.0, face_light), (1.0, face_dark)]))
    # A thin bright bevel along the lit upper-left edge of the face.
    paint.stroke_path(ctx, _face, paint.linear(8, 7, 70, 70, [
        (0.0, palette.WHITE, 0.65), (1.0, palette.WHITE, 0.0)]), 2.0)
    paint.stroke_path(ctx, _body, edge, 1.5)
    paint.gloss(ctx, 8, 7, 104, 100, 20, 0.42)


def _plain(ctx, hue, numeral):
    _raised(ctx, palette.darker(hue, 0.3), palette.lighter(hue, 0.28), palette.darker(hue, 0.08),
            palette.darker(hue, 0.55) + (0.6,))
    dark = palette.darker(hue, 0.55)
    paint.text(ctx, numeral, *NUMERAL_AT, paint.FONT_HEAVY, NUMERAL_SIZE,
               paint.linear(0, 26, 0, 92, [(0.0, palette.WHITE), (1.0, palette.lighter(hue, 0.78))]),
               outline=dark, outline_width=8.0, shadow=dark + (0.55,))


def _flat(ctx, hue, numeral):
    """One colour, a thick black rim and a white numeral outlined in black: every
    edge is a step from dark to light."""
    paint.fill_path(ctx, _body, palette.INK)
    paint.fill_path(ctx, lambda c: paint.rounded_rect(c, 11, 11, 98, 98, 16), hue)
    paint.text(ctx, numeral, *NUMERAL_AT, paint.FONT_HEAVY, NUMERAL_SIZE, palette.WHITE,
               outline=(0.0, 0.0, 0.0), outline_width=12.0)


def _seven(ctx):
    body = palette.SEVEN_BODY
    _raised(ctx, palette.GOLD_DEEP, palette.lighter(body, 0.22), palette.darker(body, 0.35),
            palette.darker(palette.GOLD_DEEP, 0.4) + (0.8,))
    # The 7 glows: it is the block that only vanishes in runs of its own.
    glow = palette.lighter(palette.GOLD, 0.2)
    paint.soft(ctx, lambda c: paint.text_path(c, '7', *NUMERAL_AT, paint.FONT_HEAVY, NUMERAL_SIZE), 14.0, glow, 0.55)
    paint.text(ctx, '7', *NUMERAL_AT, paint.FONT_HEAVY, NUMERAL_SIZE,
               paint.linear(0, 24, 0, 94, [(0.0, palette.lighter(palette.GOLD, 0.55)),
                                           (0.5, palette.GOLD), (1.0, palette.GOLD_DEEP)]),
               outline=palette.darker(palette.GOLD_DEEP, 0.55), outline_width=7.0,
               shadow=(0.0, 0.0, 0.0, 0.5))
    paint.sparkle(ctx, 92, 26, 9)


def block_sheet(ctx, hues=palette.BLOCK, contrast=False):
    for number in range(1, 8):
        draw_tile(ctx, (number - 1) * 120, 0, 120, number, hues, contrast)


def colour_blind_sheet(ctx):
    block_sheet(ctx, palette.BLOCK_COLOUR_BLIND)


def high_contrast_sheet(ctx):
    block_sheet(ctx, palette.BLOCK_HIGH_CONTRAST, True)
