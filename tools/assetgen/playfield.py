"""The play screen's fixed pieces: backdrop, board frame, box frame, menu button."""
import math
import random

import cairo

from . import paint, palette

PEARL_LIGHT = (1.0, 1.0, 1.0)
PEARL_DARK = palette.rgb('#cdd3e0')
WELL_TOP = palette.rgb('#131830')
WELL_BOTTOM = palette.rgb('#1f2646')


def background(ctx, width, height):
    """Bright and colourless on purpose: the game tints it per level and on menus."""
    ctx.set_source(paint.linear(0, 0, 0, height, [
        (0.0, palette.rgb('#fbfbfc')), (1.0, palette.rgb('#dfe2e8'))]))
    ctx.paint()
    grey = palette.rgb('#8a90a2')
    # A quiet lattice of rounded diamonds, like tiles on a table, growing
    # clearer towards the bottom where the light fades.
    step = 120
    for row in range(-1, 2 * height // step + 2):
        y = row * step / 2
        alpha = 0.018 + 0.05 * max(0.0, y / height)
        for col in range(-1, width // step + 2):
            x = col * step + (step / 2 if row % 2 else 0)
            ctx.save()
            ctx.translate(x, y)
            ctx.rotate(math.pi / 4)
            paint.fill_path(ctx, lambda c: paint.rounded_rect(c, -25, -25, 50, 50, 14), grey + (alpha,))
            ctx.restore()
    # A few large soft squares drifting behind it, for depth.
    rng = random.Random(7001)
    for _ in range(9):
        size = rng.uniform(220, 420)
        x, y = rng.uniform(0, width), rng.uniform(300, height)
        ctx.save()
        ctx.translate(x, y)
        ctx.rotate(rng.uniform(-0.4, 0.4))
        paint.stroke_path(ctx, lambda c, s=size: paint.rounded_rect(c, -s / 2, -s / 2, s, s, s * 0.24),
                          grey + (0.05,), size * 0.05)
        ctx.restore()
    ctx.set_source(paint.radial(140, 120, 0, 1500, [
        (0.0, palette.WHITE, 0.9), (0.55, palette.WHITE, 0.3), (1.0, palette.WHITE, 0.0)]))
    ctx.paint()
    # A faint diagonal sheen, as if the light fell across a glossy table.
    ctx.save()
    ctx.rotate(-math.pi / 7)
    for offset, band in ((-200, 260), (420, 120), (900, 60)):
        ctx.rectangle(-2000, offset, 5000, band)
        ctx.set_source(paint.linear(0, offset, 0, offset + band, [
            (0.0, palette.WHITE, 0.0), (0.5, palette.WHITE, 0.28), (1.0, palette.WHITE, 0.0)]))
        ctx.fill()
    ctx.restore()


def pearl_bezel(ctx, x, y, w, h, r):
    """The raised pearl rim shared by the board, the box and the menu button."""
    def outer(c):
        paint.rounded_rect(c, x, y, w, h, r)
    paint.soft(ctx, outer, 3.0, palette.INK, 0.35, (1.0, 2.0))
    paint.fill_path(ctx, outer, paint.linear(x, y, x + w * 0.35, y + h, [
        (0.0, PEARL_LIGHT), (1.0, PEARL_DARK)]))
    paint.stroke_path(ctx, outer, palette.INK + (0.28,), 1.5)
    paint.stroke_path(ctx, lambda c: paint.rounded_rect(c, x + 3, y + 3, w - 6, h - 6, r - 3),
                      paint.linear(x, y, x + w * 0.4, y + h * 0.4, [
                          (0.0, palette.WHITE, 0.9), (1.0, palette.WHITE, 0.0)]), 2.0)


def well(ctx, x, y, w, h, r, alpha=0.8):
    """A translucent dark well: blocks read well on it and the tint still shows through."""
    def inner(c):
        paint.rounded_rect(c, x, y, w, h, r)
    ctx.save()
    ctx.set_operator(cairo.OPERATOR_CLEAR)
    paint.fill_path(ctx, inner, (0, 0, 0))
    ctx.restore()
    paint.fill_path(ctx, inner, paint.linear(0, y, 0, y + h, [
        (0.0, WELL_TOP, alpha), (1.0, WELL_BOTTOM, alpha + 0.06)]))
    # Inner shadow under the lit upper-left rim.
    with paint.clipped(ctx, inner):
        paint.stroke_path(ctx, lambda c: paint.rounded_rect(c, x + 2, y + 3, w, h, r),
                          palette.INK + (0.35,), 10.0)
    paint.stroke_path(ctx, inner, palette.INK + (0.55,), 2.0)


def field_frame(ctx, width, height):
    board_x, board_y, board_w, board_h = 20, 20, 840, 1320
    pearl_bezel(ctx, 3, 3, width - 8, height - 8, 34)
    well(ctx, board_x, board_y, board_w, board_h, 18)
    ctx.save()
    ctx.rectangle(board_x, board_y, board_w, board_h)
    ctx.clip()
    for column in range(1, 7, 2):
        ctx.rectangle(board_x + column * 120, board_y, 120, board_h)
        ctx.set_source_rgba(1, 1, 1, 0.035)
        ctx.fill()
    for column in range(1, 7):
        for row in range(1, 11):
            paint.circle(ctx, board_x + column * 120, board_y + row * 120, 3)
    ctx.set_source_rgba(1, 1, 1, 0.10)
    ctx.fill()
    # The player's row at the bottom, where the game lays its coloured strip.
    ctx.rectangle(board_x, board_y + 10 * 120, board_w, 120)
    ctx.set_source(paint.linear(0, board_y + 1200, 0, board_y + board_h, [
        (0.0, palette.WHITE, 0.07), (1.0, palette.WHITE, 0.02)]))
    ctx.fill()
    ctx.restore()


def box_frame(ctx, width, height):
    pearl_bezel(ctx, 3, 3, width - 8, height - 8, 30)
    well(ctx, 20, 20, 360, 120, 16)
    for slot in (1, 2):
        ctx.rectangle(20 + slot * 120 - 1, 26, 2, 108)
        ctx.set_source_rgba(1, 1, 1, 0.12)
        ctx.fill()
    # Slot 0 holds the block that is shot next: a warm marker under it.
    paint.stroke_path(ctx, lambda c: paint.rounded_rect(c, 26, 26, 108, 108, 14),
                      palette.AMBER + (0.55,), 3.0)


def menu_button(ctx, width, height):
    cx, cy = width / 2.0, height / 2.0
    pearl_bezel(ctx, 8, 8, width - 18, height - 18, (width - 18) / 2.0)
    disc = lambda c: paint.circle(c, cx - 1, cy - 1, 50)
    paint.fill_path(ctx, disc, paint.linear(cx - 50, cy - 50, cx + 40, cy + 50, [
        (0.0, palette.rgb('#4a5573')), (1.0, palette.rgb('#242b42'))]))
    paint.stroke_path(ctx, disc, palette.INK + (0.6,), 2.0)
    paint.gloss(ctx, cx - 51, cy - 51, 100, 100, 50, 0.35)
    for dx in (-15, 15):
        bar = lambda c, dx=dx: paint.rounded_rect(c, cx + dx - 8, cy - 24, 16, 48, 6)
        paint.soft(ctx, bar, 2.5, palette.INK, 0.5, (1.5, 2.5))
        paint.fill_path(ctx, bar, palette.WHITE)
