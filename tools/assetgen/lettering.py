"""The title logo and the phase banners: chunky candy lettering, each letter
outlined in white and ink and lit from the upper left like the tiles."""
import cairo

from . import paint, palette, tile

WHITE = palette.WHITE


def _letter(ctx, ch, x, baseline, size, hue, angle=0.0, white_rim=0.14, ink_rim=0.24):
    """One glossy letter whose advance box starts at x; returns its advance."""
    paint.set_font(ctx, paint.FONT_HEAVY, size)
    extents = ctx.text_extents(ch)
    ctx.save()
    ctx.translate(x + extents.x_advance / 2, baseline - size * 0.35)
    ctx.rotate(angle)
    ctx.translate(-extents.x_advance / 2, size * 0.35)

    def path(c):
        c.move_to(0, 0)
        c.text_path(ch)
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)
    paint.soft(ctx, path, size * (ink_rim / 2 + 0.04), palette.INK, 0.35, (size * 0.03, size * 0.05))
    for width, colour in ((ink_rim, palette.INK), (white_rim, WHITE)):
        paint.stroke_path(ctx, path, colour, size * width)
    top = extents.y_bearing
    paint.fill_path(ctx, path, paint.linear(0, top, 0, top + extents.height, [
        (0.0, palette.lighter(hue, 0.35)), (0.55, hue), (1.0, palette.darker(hue, 0.18))]))
    with paint.clipped(ctx, path):
        ctx.rectangle(-size, top, extents.x_advance + 2 * size, extents.height * 0.42)
        ctx.set_source(paint.linear(0, top, 0, top + extents.height * 0.42, [
            (0.0, WHITE, 0.6), (1.0, WHITE, 0.05)]))
        ctx.fill()
    ctx.restore()
    return extents.x_advance


def word(ctx, text, cx, baseline, size, hues, spacing=0.0, angles=None, lift=None):
    paint.set_font(ctx, paint.FONT_HEAVY, size)
    advances = [ctx.text_extents(ch).x_advance for ch in text]
    x = cx - (sum(advances) + spacing * (len(text) - 1)) / 2
    for i, ch in enumerate(text):
        angle = angles[i] if angles else 0.0
        dy = lift[i] if lift else 0.0
        _letter(ctx, ch, x, baseline + dy, size, hues[i % len(hues)], angle)
        x += advances[i] + spacing


def title(ctx, width, height, tagline='ナンバーブロックパズル'):
    hues = [palette.BLOCK[n] for n in (1, 2, 6, 4, 5, 3, 2, 1)]
    angles = [-0.08, 0.06, -0.05, 0.07, -0.06, 0.05, -0.07, 0.06]
    lift = [0, -14, 6, -10, 8, -12, 4, -6]
    # A few loose tiles tumbling behind the name.
    for number, x, y, size, angle in ((1, 70, 40, 110, -0.35), (5, 900, 30, 100, 0.3), (2, 110, 440, 80, 0.25),
                                      (6, 890, 430, 84, -0.2)):
        ctx.save()
        ctx.translate(x + size / 2, y + size / 2)
        ctx.rotate(angle)
        tile.draw_tile(ctx, -size / 2, -size / 2, size, number)
        ctx.restore()
    word(ctx, 'Quillamo', width / 2, 350, 196, hues, 2, angles, lift)
    # The rule of the game as a little tagline of tiles: 3 + 4 = 7.
    size, y = 96, 438
    x = width / 2 - (3 * size + 2 * 70) / 2 - 12
    for number in (3, '+', 4, '=', 7):
        if isinstance(number, int):
            tile.draw_tile(ctx, x, y, size, number)
            x += size + 6
        else:
            paint.text(ctx, number, x + 29, y + size / 2, paint.FONT_HEAVY, 64, WHITE,
                       outline=palette.INK, outline_width=14)
            x += 64
    paint.text(ctx, tagline, width / 2, 590, paint.FONT_BOLD, 46, palette.BROWN,
               outline=WHITE + (0.9,), outline_width=10)


def _ribbon(ctx, y, colour):
    band = lambda c: c.rectangle(0, y - 78, 960, 156)
    fade = paint.linear(0, 0, 960, 0, [(0.0, colour, 0.0), (0.2, colour, 0.62), (0.8, colour, 0.62),
                                        (1.0, colour, 0.0)])
    paint.fill_path(ctx, band, fade)
    edge = paint.linear(0, 0, 960, 0, [(0.0, WHITE, 0.0), (0.25, WHITE, 0.7), (0.75, WHITE, 0.7),
                                        (1.0, WHITE, 0.0)])
    for line_y in (y - 78, y + 76):
        paint.fill_path(ctx, lambda c, ly=line_y: c.rectangle(0, ly, 960, 3), edge)


def banners(ctx):
    # Each word moves in its own mood: READY stands still, GO! leans forward,
    # CLEAR! bounces, FAILED sags.
    bands = (
        ('READY', palette.BLOCK[1], palette.rgb('#1c2c5a'), 152, None, None),
        ('GO!', palette.ORANGE, palette.rgb('#5a2a08'), 172, [0.1, 0.1, 0.14], [4, 0, -4]),
        ('CLEAR!', palette.GOLD, palette.rgb('#5a4208'), 152, [-0.06, 0.05, -0.04, 0.05, -0.05, 0.08],
         [0, -8, 4, -8, 4, -6]),
        ('FAILED', palette.rgb('#8a93a8'), palette.rgb('#3a0f18'), 152, [-0.03, 0.02, 0.06, -0.05, 0.08, -0.04],
         [0, 2, 6, 3, 8, 4]),
    )
    for index, (text, hue, ribbon, size, angles, lift) in enumerate(bands):
        ctx.save()
        ctx.translate(0, index * 256)
        _ribbon(ctx, 128, ribbon)
        word(ctx, text, 480, 184 + (size - 152) * 0.35, size, [hue], 8, angles, lift)
        if text == 'CLEAR!':
            for x, y, r in ((120, 60, 22), (846, 72, 18), (180, 200, 12), (790, 206, 14)):
                paint.sparkle(ctx, x, y, r)
        ctx.restore()

