"""The game's own icon: the launcher, the window and the package show it. A slab
of the dark board with the sum the whole game is about, 3 and 4 above their 7,
hanging from the top edge as the blocks do. Drawn on a 512 unit square."""
from . import paint, palette, playfield, tile

SIZE = 512.0
SLAB = (24, 24, 464, 464, 104)
# Tiles as (number, x, y, size) on the 512 square.
TILES = ((3, 62, 58, 186), (4, 264, 58, 186), (7, 148, 262, 216))


def _slab(c):
    paint.rounded_rect(c, *SLAB)


def draw(ctx, width, height):
    """The icon filling a width x height surface (square)."""
    ctx.save()
    ctx.scale(width / SIZE, height / SIZE)
    x, y, w, h, r = SLAB
    paint.soft(ctx, _slab, 10, palette.INK, 0.45, (3, 6))
    paint.fill_path(ctx, _slab, paint.linear(0, y, 0, y + h, [
        (0.0, playfield.WELL_TOP), (1.0, playfield.WELL_BOTTOM)]))
    paint.stroke_path(ctx, _slab, palette.lighter(playfield.WELL_BOTTOM, 0.25), 6)
    paint.gloss(ctx, x, y, w, h, r, 0.16)
    for number, tx, ty, size in TILES:
        tile.draw_tile(ctx, tx, ty, size, number)
    ctx.restore()
