"""White effect sprites the game tints: block trails, burst chips, touch ripple."""
import math

import cairo

from . import paint, palette

WHITE = palette.WHITE


def _trail(ctx):
    """A beam 120 x 720, brightest at the top where the block sits, fading away.
    Drawn row by row, so its width and its brightness both ease along its length."""
    for y in range(720):
        t = y / 719.0
        width = 108 - 84 * t ** 0.7
        alpha = (1.0 - t) ** 1.2 * min(1.0, y / 16.0)
        core = paint.linear(60 - width / 2, 0, 60 + width / 2, 0, [
            (0.0, WHITE, 0.0), (0.25, WHITE, alpha * 0.6), (0.5, WHITE, alpha),
            (0.75, WHITE, alpha * 0.6), (1.0, WHITE, 0.0)])
        ctx.rectangle(60 - width / 2, y, width, 1)
        ctx.set_source(core)
        ctx.fill()
    fade = paint.linear(0, 0, 0, 720, [(0.0, WHITE, 0.4), (0.6, WHITE, 0.1), (1.0, WHITE, 0.0)])
    for x, length in ((30, 420), (90, 360), (44, 560), (76, 500)):
        ctx.move_to(x, 30)
        ctx.line_to(x + (60 - x) * 0.55, length)
        ctx.set_source(fade)
        ctx.set_line_width(2.5)
        ctx.set_line_cap(cairo.LINE_CAP_ROUND)
        ctx.stroke()


def trails(ctx):
    _trail(ctx)
    # The catch trail reaches up from the block: the same beam, upside down.
    ctx.save()
    ctx.translate(120, 720)
    ctx.scale(1, -1)
    _trail(ctx)
    ctx.restore()


def _star(ctx, cx, cy, r, inner):
    points = []
    for i in range(8):
        radius = r if i % 2 == 0 else inner
        angle = -math.pi / 2 + i * math.pi / 4
        points.append((cx + radius * math.cos(angle), cy + radius * math.sin(angle)))
    paint.rounded_polygon(ctx, points, 3)


def chips(ctx):
    shard = lambda c: _star(c, 60, 60, 50, 15)
    paint.soft(ctx, shard, 8.0, WHITE, 0.45)
    paint.fill_path(ctx, shard, paint.linear(20, 10, 100, 110, [
        (0.0, WHITE), (1.0, palette.rgb('#e8e8ee'))]))
    paint.fill_path(ctx, lambda c: paint.circle(c, 60, 60, 10), WHITE)
    chevron = lambda c: paint.rounded_polygon(c, [
        (150, 18), (206, 60), (150, 102), (136, 84), (168, 60), (136, 36)], 8)
    paint.soft(ctx, chevron, 4.0, palette.INK, 0.25, (1.5, 2.5))
    paint.fill_path(ctx, chevron, paint.linear(0, 18, 0, 102, [
        (0.0, WHITE), (1.0, palette.rgb('#dcdce4'))]))


def touch_ring(ctx):
    ring = lambda c: paint.circle(c, 180, 180, 148)
    paint.fill_path(ctx, lambda c: paint.circle(c, 180, 180, 160), paint.radial(180, 180, 0, 160, [
        (0.0, WHITE, 0.0), (0.7, WHITE, 0.08), (0.92, WHITE, 0.3), (1.0, WHITE, 0.0)]))
    for width, alpha in ((44, 0.15), (30, 0.3), (18, 0.6), (10, 1.0)):
        paint.stroke_path(ctx, ring, WHITE + (alpha,), width)
