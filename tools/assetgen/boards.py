"""Small boards for the help pages, drawn with the real tiles. Which blocks glow
as erased or drop away is worked out by the game's own rules, so a picture can
never teach a move that the game would not make."""
from . import paint, palette, playfield, tile

WHITE = palette.WHITE
PAD = 10


def parse(rows):
    """['34.', ...] (top row first, '.' empty) -> {(column, row): number}."""
    return {(c, r): int(ch) for r, line in enumerate(rows) for c, ch in enumerate(line) if ch != '.'}


def erased(cells):
    """The blocks the erase step removes: straight runs summing to 7, runs of three 7s."""
    marked = set()
    for (c, r), n in cells.items():
        for dc, dr in ((1, 0), (0, 1)):
            run = [(c, r)]
            if n == 7:
                while cells.get((run[-1][0] + dc, run[-1][1] + dr)) == 7:
                    run.append((run[-1][0] + dc, run[-1][1] + dr))
                if len(run) >= 3:
                    marked.update(run)
                continue
            total = n
            while True:
                nxt = (run[-1][0] + dc, run[-1][1] + dr)
                if nxt not in cells:
                    break
                total += cells[nxt]
                run.append(nxt)
                if total >= 7:
                    if total == 7 and 7 not in (cells[p] for p in run):
                        marked.update(run)
                    break
    return marked


def dropped(cells):
    """The blocks no longer linked through neighbours to a block of the top row."""
    reached = {p for p in cells if p[1] == 0}
    frontier = list(reached)
    while frontier:
        c, r = frontier.pop()
        for p in ((c + 1, r), (c - 1, r), (c, r + 1), (c, r - 1)):
            if p in cells and p not in reached:
                reached.add(p)
                frontier.append(p)
    return set(cells) - reached


def power_target(cells):
    """The number the power move removes: the most common of 2 to 6, ties to the
    larger; 1 never, 7 only when no 2 to 6 is left."""
    counts = {n: sum(1 for v in cells.values() if v == n) for n in range(2, 7)}
    best = max(range(2, 7), key=lambda n: (counts[n], n))
    return best if counts[best] > 0 else 7


class Board:
    """A board picture: a dark well of columns x rows cells at (x, y)."""

    def __init__(self, x, y, columns, rows, cell):
        self.x, self.y, self.columns, self.rows, self.cell = x, y, columns, rows, cell

    def width(self):
        return self.columns * self.cell + 2 * PAD

    def height(self):
        return self.rows * self.cell + 2 * PAD

    def centre(self, column, row):
        return (self.x + PAD + (column + 0.5) * self.cell, self.y + PAD + (row + 0.5) * self.cell)

    def draw_well(self, ctx, player_row=False):
        playfield.pearl_bezel(ctx, self.x - 12, self.y - 12, self.width() + 24, self.height() + 24, 26)
        playfield.well(ctx, self.x, self.y, self.width(), self.height(), 14, 0.92)
        if player_row:
            ctx.rectangle(self.x + PAD, self.y + PAD + (self.rows - 1) * self.cell,
                          self.columns * self.cell, self.cell)
            ctx.set_source_rgba(1, 1, 1, 0.08)
            ctx.fill()

    def draw_tile(self, ctx, column, row, number, alpha=1.0):
        cx, cy = self.centre(column, row)
        size = self.cell
        if alpha >= 1.0:
            tile.draw_tile(ctx, cx - size / 2, cy - size / 2, size, number)
            return
        ctx.push_group()
        tile.draw_tile(ctx, cx - size / 2, cy - size / 2, size, number)
        ctx.pop_group_to_source()
        ctx.paint_with_alpha(alpha)

    def draw_cells(self, ctx, cells, faded=()):
        for (c, r), n in sorted(cells.items()):
            self.draw_tile(ctx, c, r, n, 0.35 if (c, r) in faded else 1.0)

    def glow(self, ctx, positions, colour=palette.GOLD):
        """A glowing ring around each of the given cells: these go."""
        for c, r in sorted(positions):
            cx, cy = self.centre(c, r)
            half = self.cell / 2
            ring = lambda k, cx=cx, cy=cy: paint.rounded_rect(k, cx - half + 2, cy - half + 2,
                                                              2 * half - 4, 2 * half - 4, half * 0.4)
            paint.halo(ctx, ring, self.cell * 0.14, colour, 0.7)
        for c, r in sorted(positions):
            cx, cy = self.centre(c, r)
            half = self.cell / 2
            paint.stroke_path(ctx, lambda k, cx=cx, cy=cy: paint.rounded_rect(
                k, cx - half + 3, cy - half + 3, 2 * half - 6, 2 * half - 6, half * 0.38), WHITE, 4)

    def draw_dropping(self, ctx, cells):
        """The board right after a removal: blocks still linked to the top row stay,
        the others are caught falling, a row lower with speed lines above them."""
        falling = dropped(cells)
        self.draw_well(ctx)
        self.draw_cells(ctx, {p: n for p, n in cells.items() if p not in falling})
        unit = self.cell / 84.0
        ctx.save()
        # Blocks falling past the bottom edge slip out of sight.
        ctx.rectangle(self.x + 4, self.y + 4, self.width() - 8, self.height() - 8)
        ctx.clip()
        for c, r in sorted(falling):
            cx, cy = self.centre(c, r + 1)
            for k in range(3):
                ctx.rectangle(cx + (k * 25 - 28) * unit, cy - 92 * unit, 6 * unit, (40 - 8 * (k % 2)) * unit)
        ctx.set_source_rgba(1, 1, 1, 0.45)
        ctx.fill()
        for c, r in sorted(falling):
            self.draw_tile(ctx, c, r + 1, cells[(c, r)])
        ctx.restore()

    def draw(self, ctx, rows, show_erased=True, player_row=False):
        """The well, the blocks of `rows` and a glow on the ones the rules erase."""
        cells = parse(rows)
        self.draw_well(ctx, player_row)
        self.draw_cells(ctx, cells)
        runs = erased(cells)
        if show_erased:
            self.glow(ctx, runs)
        elif runs:
            raise ValueError('board %r would erase %r' % (rows, sorted(runs)))
        return cells
