"""The nine help pages, 960 x 1080: the rules and the controls shown on real
boards with the game's own tiles, markers and arrows, and only a few words.
They sit on the cream help panel, so the page itself stays transparent."""
import functools
import math

from . import boards, markers, paint, palette, playfield, tile

WHITE = palette.WHITE
W, H = 960, 1080

# The pages are drawn once in each language from the same boards; only the words
# (and, where English runs longer, a size or a place) differ.
LANGUAGE = 'ja'


def tr(japanese, english):
    return japanese if LANGUAGE == 'ja' else english


def in_language(language, page):
    """page, drawn with the words of `language`."""
    def draw(ctx):
        global LANGUAGE
        LANGUAGE = language
        try:
            page(ctx)
        finally:
            LANGUAGE = 'ja'
    return draw


# ------------------------------------------------------------------ page furniture

def say(ctx, string, cx, cy, size=44, colour=palette.BROWN):
    paint.text(ctx, string, cx, cy, paint.FONT_BOLD, size, colour, outline=WHITE + (0.85,),
               outline_width=size * 0.22)


def heading(ctx, string, cy=58):
    """The page's one-line headline on a soft orange band."""
    band = lambda c: paint.rounded_rect(c, 40, cy - 42, W - 80, 84, 42)
    paint.fill_path(ctx, band, palette.ORANGE + (0.14,))
    paint.text(ctx, string, W / 2, cy, paint.FONT_HEAVY, 48, palette.BROWN)


def arrow(ctx, x0, y0, x1, y1, colour=palette.ORANGE, width=26):
    """A bold straight arrow from (x0, y0) to its tip at (x1, y1)."""
    length = math.hypot(x1 - x0, y1 - y0)
    ux, uy = (x1 - x0) / length, (y1 - y0) / length
    px, py = -uy, ux
    head = width * 1.6
    neck = length - head
    half = width / 2
    points = [(x0 + px * half, y0 + py * half), (x0 + ux * neck + px * half, y0 + uy * neck + py * half),
              (x0 + ux * neck + px * head * 0.8, y0 + uy * neck + py * head * 0.8), (x1, y1),
              (x0 + ux * neck - px * head * 0.8, y0 + uy * neck - py * head * 0.8),
              (x0 + ux * neck - px * half, y0 + uy * neck - py * half),
              (x0 - px * half, y0 - py * half)]
    shape = lambda c: paint.rounded_polygon(c, points, 4)
    paint.soft(ctx, shape, 4, palette.INK, 0.35, (2, 3))
    paint.stroke_path(ctx, shape, WHITE, 8)
    paint.fill_path(ctx, shape, paint.linear(x0, y0, x1, y1, [
        (0.0, palette.lighter(colour, 0.3)), (1.0, colour)]))


def equation(ctx, items, cx, cy, size):
    """A row of tiles and signs, e.g. (3, '+', 4, '=', 7), centred on (cx, cy)."""
    sign = size * 0.62
    total = sum(size if isinstance(i, int) else sign for i in items) + 8 * (len(items) - 1)
    x = cx - total / 2
    for item in items:
        if isinstance(item, int):
            tile.draw_tile(ctx, x, cy - size / 2, size, item)
            x += size + 8
        else:
            paint.text(ctx, item, x + sign / 2, cy, paint.FONT_HEAVY, size * 0.62, palette.BROWN,
                       outline=WHITE, outline_width=size * 0.12)
            x += sign + 8


def verdict(ctx, cx, cy, good):
    """A round green tick or red cross."""
    hue = palette.GREEN if good else palette.RED
    disc = lambda c: paint.circle(c, cx, cy, 30)
    paint.soft(ctx, disc, 4, palette.INK, 0.3, (2, 3))
    paint.fill_path(ctx, disc, hue)
    paint.stroke_path(ctx, disc, WHITE, 5)
    if good:
        mark = lambda c: (c.move_to(cx - 14, cy + 1), c.line_to(cx - 4, cy + 12), c.line_to(cx + 15, cy - 12))
    else:
        mark = lambda c: (c.move_to(cx - 12, cy - 12), c.line_to(cx + 12, cy + 12),
                          c.move_to(cx + 12, cy - 12), c.line_to(cx - 12, cy + 12))
    paint.stroke_path(ctx, mark, WHITE, 8)


def finger(ctx, cx, cy, ripple=True):
    """A fingertip touching the screen."""
    if ripple:
        for r, alpha in ((58, 0.25), (42, 0.45)):
            paint.stroke_path(ctx, lambda c, r=r: paint.circle(c, cx, cy, r), palette.ORANGE + (alpha,), 5)
    tip = lambda c: paint.circle(c, cx, cy, 26)
    paint.soft(ctx, tip, 5, palette.INK, 0.35, (2, 4))
    paint.fill_path(ctx, tip, paint.radial(cx - 8, cy - 8, 0, 30, [
        (0.0, WHITE), (1.0, palette.rgb('#ffd9b8'))]))
    paint.stroke_path(ctx, tip, palette.BROWN, 4)


@functools.lru_cache(maxsize=None)
def _sheet(draw, sheet_size):
    surface, sub = paint.new_surface(*sheet_size)
    draw(sub)
    return surface


def sheet_cell(ctx, draw, sheet_size, cell, x, y, scale=1.0, alpha=1.0):
    """Pastes one cell of another sheet at (x, y)."""
    surface = _sheet(draw, sheet_size)
    ctx.save()
    ctx.translate(x, y)
    ctx.scale(scale, scale)
    ctx.rectangle(0, 0, cell[2], cell[3])
    ctx.clip()
    ctx.set_source_surface(surface, -cell[0], -cell[1])
    ctx.paint_with_alpha(alpha)
    ctx.restore()


def cursor_cell(ctx, cell, cx, cy, scale):
    sheet_cell(ctx, markers.cursors, (840, 504), cell, cx - 84 * scale, cy - 84 * scale, scale)


def player(ctx, board, column, held):
    """The player under a column, on a strip coloured by how full the box is, holding
    the box's newest block."""
    cx, cy = board.centre(column, board.rows - 1)
    half = board.cell / 2
    fullness = 1 + sum(1 for n in held if n)
    paint.fill_path(ctx, lambda c: paint.rounded_rect(c, cx - half, cy - half, 2 * half, 2 * half, 10),
                    palette.FULLNESS[fullness] + (0.35,))
    if held[0]:
        board.draw_tile(ctx, column, board.rows - 1, held[0])


def box(ctx, cx, cy, cell, numbers):
    """The three-slot box with its blocks, newest (the next shot) on the left."""
    w = 3 * cell + 28
    playfield.pearl_bezel(ctx, cx - w / 2 - 10, cy - cell / 2 - 24, w + 20, cell + 48, 22)
    playfield.well(ctx, cx - w / 2, cy - cell / 2 - 14, w, cell + 28, 12, 0.92)
    for i, n in enumerate(numbers):
        if n:
            tile.draw_tile(ctx, cx - 1.5 * cell + i * cell, cy - cell / 2, cell, n)


# ------------------------------------------------------------------ pages

def summary_1(ctx):
    """The board and sums of 7."""
    heading(ctx, tr('たて・よこの合計が 7 で消える！', 'Add up to 7 across or down!'))
    board = boards.Board(165, 140, 6, 5, 100)
    board.draw(ctx, ['656366',
                     '234623',
                     '6.5.1.',
                     '..6.4.',
                     '....5.'])
    equation(ctx, (3, '+', 4, '=', 7), W / 2 - 10, 770, 92)
    equation(ctx, (2, '+', 1, '+', 4, '=', 7), W / 2 - 10, 885, 92)
    say(ctx, tr('ななめは数えない', 'Diagonals don\'t count'), 380, 995, 40)
    tile.draw_tile(ctx, 640, 942, 56, 3)
    tile.draw_tile(ctx, 696, 992, 56, 4)
    verdict(ctx, 810, 995, False)


def summary_2(ctx):
    """Catching and shooting."""
    heading(ctx, tr('吸い込んで、発射！', 'Catch it, then shoot!'))
    left = boards.Board(40, 130, 4, 6, 96)
    right = boards.Board(504, 130, 4, 6, 96)
    for board, rows in ((left, ['3635', '56.1', '.4..', '....', '....', '....']),
                        (right, ['3635', '56.1', '....', '....', '....', '....'])):
        board.draw(ctx, rows, show_erased=False, player_row=True)
    # Left: the lowest block of a column goes into the box.
    cx, cy = left.centre(1, 2)
    cursor_cell(ctx, (168, 0, 168, 168), cx, cy, 96 / 120)
    player(ctx, left, 1, (0, 0, 0))
    arrow(ctx, cx, cy + 58, cx, left.centre(1, 5)[1] - 10, palette.BLUE)
    box(ctx, left.x + left.width() / 2, 860, 84, (4, 0, 0))
    say(ctx, tr('下のブロックを吸い込む', 'Catch the lowest block'), left.x + left.width() / 2, 990, tr(38, 34))
    # Right: the newest block in the box is shot up under the lowest block.
    player(ctx, right, 2, (2, 4, 0))
    tx, ty = right.centre(2, 1)
    right.glow(ctx, [(2, 1)], palette.rgb('#8fd3ff'))
    arrow(ctx, tx, right.centre(2, 5)[1] - 52, tx, ty + 10, palette.ORANGE)
    box(ctx, right.x + right.width() / 2, 860, 84, (2, 4, 0))
    say(ctx, tr('上へ発射してくっつける', 'Shoot it up to stick'), right.x + right.width() / 2, 990, tr(38, 34))
    say(ctx, tr('ボックスには 3つまで', 'The box holds up to 3'), W / 2, 1046, 34, palette.ORANGE)


def summary_3(ctx):
    """Runs of 7s."""
    heading(ctx, tr('7 は 3つ以上ならべて消す', '7s vanish in rows of 3 or more'))
    rows = ((('7', '7', '7'), True, tr('3つで消える', 'Three vanish')),
            (('7', '7'), False, tr('2つでは消えない', 'Two stay')),
            (('3', '7', '4'), False, tr('7 は合計に入らない', '7s don\'t add up')))
    for i, (numbers, good, caption) in enumerate(rows):
        y = 190 + i * 230
        board = boards.Board(100, y - 60, len(numbers), 1, 100)
        board.draw(ctx, [''.join(numbers)])
        verdict(ctx, 500, y + 10, good)
        say(ctx, caption, 720, y + 10, 40)
    board = boards.Board(120, 830, 7, 1, 96)
    board.draw(ctx, ['2777714'])
    say(ctx, tr('4つ以上でもまとめて消える', 'Four or more vanish together'), W / 2, 1040, 38)


def summary_4(ctx):
    """Drops and chains."""
    heading(ctx, tr('つながりが切れると落ちる', 'Cut-off blocks fall'))
    before = boards.Board(40, 130, 4, 5, 84)
    after = boards.Board(560, 130, 4, 5, 84)
    rows = ['6536', '23.2', '641.', '..5.', '....']
    cells = before.draw(ctx, rows)
    gone = boards.erased(cells)
    after.draw_dropping(ctx, {p: n for p, n in cells.items() if p not in gone})
    arrow(ctx, 430, 340, 530, 340)
    say(ctx, tr('消えたあと、上の段と', 'After an erase, blocks no longer'), W / 2, 640, 40)
    say(ctx, tr('つながっていないブロックが落ちる', 'linked to the top row fall'), W / 2, 700, 40)
    paint.text(ctx, '3', 330, 850, paint.FONT_HEAVY, 150, WHITE, outline=palette.ORANGE,
               outline_width=22, shadow=palette.INK + (0.3,))
    paint.text(ctx, 'CHAIN', 560, 870, paint.FONT_HEAVY, 92, WHITE, outline=palette.ORANGE,
               outline_width=18, shadow=palette.INK + (0.3,))
    say(ctx, tr('発射するたびに消し続けると', 'Erase with shot after shot'), W / 2, 980, 38)
    say(ctx, tr('チェインで得点アップ！', 'and the chain raises your points!'), W / 2, 1036, 38, palette.ORANGE)


def summary_5(ctx):
    """New lines and the bottom row."""
    heading(ctx, tr('上から新しい列が押してくる', 'New lines keep pushing in'))
    board = boards.Board(50, 220, 7, 7, 72)
    board.draw(ctx, ['5636536', '32.5..2', '.6.1..4', '...3...', '...6...', '...2...', '.......'],
               show_erased=False, player_row=True)
    # The next line peeks in above the top row while it slides down.
    ctx.save()
    ctx.rectangle(board.x, board.y - 60, board.width(), 60)
    ctx.clip()
    for c, n in enumerate((2, 4, 1, 5, 3, 1, 6)):
        cx, _ = board.centre(c, 0)
        tile.draw_tile(ctx, cx - 36, board.y - 82, 72, n)
    ctx.rectangle(board.x, board.y - 60, board.width(), 60)
    ctx.set_source(paint.linear(0, board.y - 60, 0, board.y, [(0.0, palette.CREAM, 1.0),
                                                              (1.0, palette.CREAM, 0.0)]))
    ctx.fill()
    ctx.restore()
    say(ctx, tr('1列ずつ', 'Line by line,'), 770, 290, 40)
    say(ctx, tr('下へ押される', 'all move down'), 770, 345, 40)
    arrow(ctx, 770, 390, 770, 500, palette.ORANGE, 24)
    sheet_cell(ctx, markers.slide_arrow, (864, 288), (288, 0, 288, 288), 698, 540, 0.5)
    say(ctx, tr('長押しで', 'Hold to'), 770, 720, 36)
    say(ctx, tr('早送り', 'fast-forward'), 770, 770, 36)
    # The danger line above the bottom row: a block that reaches it ends the game.
    y = board.y + 10 + 6 * 72
    ctx.rectangle(board.x + 10, y - 4, 7 * 72, 8)
    ctx.set_source_rgb(*palette.RED)
    ctx.fill()
    cx, cy = board.centre(3, 6)
    arrow(ctx, cx, cy - 40, cx, cy + 24, palette.RED, 20)
    say(ctx, tr('いちばん下の段に届くと', 'A block on the bottom row means'), W / 2, 850, 42)
    say(ctx, tr('ゲームオーバー', 'GAME OVER'), W / 2, 920, 56, palette.RED)
    say(ctx, tr('どんどん消して押し返そう！', 'Keep erasing to push back!'), W / 2, 1020, 38)


def special(ctx):
    """The power move."""
    heading(ctx, tr('必殺技：パワー', 'Special Move: Power'))
    for cell in ((0, 0, 240, 240), (240, 0, 240, 240), (480, 0, 240, 240)):
        sheet_cell(ctx, markers.power, (960, 240), cell, 60, 110)
    paint.text(ctx, '100%', 180, 230, paint.FONT_HEAVY, 54, WHITE, outline=palette.rgb('#996633'),
               outline_width=10)
    finger(ctx, 250, 300)
    say(ctx, tr('ゲージが満タンで', 'Gauge full?'), 640, 170, 44)
    say(ctx, tr('タップして発動！', 'Tap to unleash!'), 640, 235, 52, palette.ORANGE)
    say(ctx, tr('ブロックを消すとたまる', 'Erasing blocks fills it'), 640, 305, 32)
    say(ctx, tr('7 なら一気にたまる', '7s fill it fast'), 640, 350, 32)
    rows = ['5653565', '1565.53', '.4.5.6.', '.5.1...']
    before = boards.Board(40, 410, 7, 4, 64)
    cells = before.draw(ctx, rows, show_erased=False)
    target = boards.power_target(cells)
    before.glow(ctx, [p for p, n in cells.items() if n == target], palette.rgb('#8ff0ff'))
    say(ctx, tr('いちばん多い', 'The most common'), 730, 480, 40)
    tile.draw_tile(ctx, 590, 520, 76, target)
    say(ctx, tr('を全部消す', 'all vanish'), 780, 560, 40)
    arrow(ctx, 274, 694, 274, 756, palette.ORANGE, 24)
    after = boards.Board(40, 770, 7, 4, 64)
    after.draw_dropping(ctx, {p: n for p, n in cells.items() if n != target})
    say(ctx, tr('支えを失った', 'Blocks left hanging'), 740, 860, 40)
    say(ctx, tr('ブロックも落ちる！', 'fall too!'), 740, 925, 44, palette.ORANGE)


def _scheme_card(ctx, x, title, hue, draw):
    card = lambda c: paint.rounded_rect(c, x, 130, 420, 700, 40)
    paint.soft(ctx, card, 6, palette.INK, 0.25, (2, 4))
    paint.fill_path(ctx, card, palette.lighter(hue, 0.82))
    paint.stroke_path(ctx, card, hue, 5)
    paint.fill_path(ctx, lambda c: paint.rounded_rect(c, x, 130, 420, 110, 40), hue)
    paint.fill_path(ctx, lambda c: c.rectangle(x, 200, 420, 40), hue)
    paint.text(ctx, title, x + 210, 186, paint.FONT_HEAVY, 58, WHITE,
               outline=palette.darker(hue, 0.4), outline_width=8)
    draw(x + 210)


def operation(ctx):
    """The two control schemes."""
    heading(ctx, tr('2つの操作方法', 'Two Ways to Play'))

    def swipe(cx):
        finger(ctx, cx, 470, ripple=False)
        for dx, dy, hue in ((0, -150, palette.ORANGE), (0, 150, palette.BLUE), (-150, 0, palette.GREEN),
                            (150, 0, palette.GREEN)):
            arrow(ctx, cx + dx * 0.3, 470 + dy * 0.3, cx + dx, 470 + dy, hue, 22)
        say(ctx, tr('なぞって動かす', 'Slide and flick'), cx, 720, 38)
        say(ctx, tr('はじめての人に', 'Best for beginners'), cx, 780, 32, palette.BLUE)

    def touch(cx):
        board = boards.Board(cx - 157, 330, 3, 2, 88)
        board.draw(ctx, ['356', '2.6'], show_erased=False)
        bx, by = board.centre(1, 0)
        cursor_cell(ctx, (168, 168, 168, 168), bx, by, 88 / 120)
        finger(ctx, bx + 26, by + 34)
        board2 = boards.Board(cx - 157, 574, 3, 1, 88)
        board2.draw_well(ctx)
        tx, ty = board2.centre(1, 0)
        cursor_cell(ctx, (0, 168, 168, 168), tx, ty, 88 / 120)
        say(ctx, tr('直接タップする', 'Tap directly'), cx, 720, 38)
        say(ctx, tr('慣れた人にオススメ', 'For seasoned players'), cx, 780, 32, palette.GREEN)

    _scheme_card(ctx, 40, tr('スワイプ', 'Swipe'), palette.rgb('#2f6fb8'), swipe)
    _scheme_card(ctx, 500, tr('タッチ', 'Touch'), palette.rgb('#3d9a4f'), touch)
    say(ctx, tr('キーボードやゲームパッドでも遊べる', 'Keyboards and gamepads work too'), W / 2, 920, 42,
        palette.ORANGE)
    say(ctx, tr('切り替えはホームの「操作設定」で', 'Switch with “Controls” on the home screen'), W / 2, 985, 42)


def _gesture_row(ctx, y, dx, dy, caption, hue, result, hold=False):
    """One gesture: the finger's stroke, what it is called, and what it does on the board."""
    row = lambda c: paint.rounded_rect(c, 40, y - 95, W - 80, 190, 36)
    paint.fill_path(ctx, row, palette.lighter(hue, 0.85))
    paint.stroke_path(ctx, row, palette.lighter(hue, 0.3), 4)
    cx = 150
    if hold:
        finger(ctx, cx, y)
        paint.stroke_path(ctx, lambda c: c.arc(cx, y, 66, -math.pi / 2, math.pi * 0.9), hue, 10)
    else:
        sx, sy = cx - dx * 60, y - dy * 60
        arrow(ctx, sx, sy, cx + dx * 80, y + dy * 70, hue, 24)
        finger(ctx, sx, sy, ripple=False)
    say(ctx, caption, 475, y, 36)
    result(820, y)


def swipe(ctx):
    """Swipe gestures."""
    heading(ctx, tr('スワイプ操作', 'Swipe Controls'))
    cell = 48

    def strip(x, y, columns, rows):
        board = boards.Board(x - columns * cell / 2 - boards.PAD, y - rows * cell / 2 - boards.PAD,
                             columns, rows, cell)
        board.draw_well(ctx)
        return board

    def move(x, y):
        board = strip(x, y, 3, 1)
        board.draw_tile(ctx, 0, 0, 2, 0.35)
        board.draw_tile(ctx, 1, 0, 2)
        arrow(ctx, board.centre(2, 0)[0] - 16, y, board.centre(2, 0)[0] + 18, y, palette.GREEN, 12)

    def catch(x, y):
        board = strip(x, y - 20, 1, 2)
        board.draw_tile(ctx, 0, 0, 4, 0.35)
        arrow(ctx, x, y - 30, x, y + 62, palette.BLUE, 14)

    def shoot(x, y):
        board = strip(x, y - 20, 1, 2)
        board.draw_tile(ctx, 0, 0, 6)
        board.draw_tile(ctx, 0, 1, 4)
        arrow(ctx, x, y + 78, x, y + 34, palette.ORANGE, 14)

    def slide(x, y):
        sheet_cell(ctx, markers.slide_arrow, (864, 288), (288, 0, 288, 288), x - 58, y - 58, 0.4)

    _gesture_row(ctx, 215, 1, 0, tr('左右になぞって移動', 'Slide sideways to move'), palette.GREEN, move)
    _gesture_row(ctx, 430, 0, 1, tr('下へはらって吸い込み', 'Flick down to catch'), palette.BLUE, catch)
    _gesture_row(ctx, 645, 0, -1, tr('上へはらって発射', 'Flick up to shoot'), palette.ORANGE, shoot)
    _gesture_row(ctx, 860, 0, 0, tr('長押しでスライド', 'Hold still to slide'), palette.PURPLE, slide, hold=True)
    say(ctx, tr('1回はらうごとに指をはなす', 'Lift your finger after each flick'), W / 2, 1030, 36)


def _touch_marker(ctx, cx, cy, size, shot):
    """A touch-mode marker with one chevron: catch markers point down, shot markers up."""
    ctx.save()
    ctx.translate(cx, cy)
    ctx.scale(size / 120, size / 120)
    if shot:
        ctx.rotate(math.pi)
    cell = (0, 168, 168, 168) if shot else (168, 168, 168, 168)
    sheet_cell(ctx, markers.cursors, (840, 504), cell, -84, -84)
    sheet_cell(ctx, markers.cursors, (840, 504), (0, 336, 168, 168), -84, -54, alpha=0.85)
    ctx.restore()


def touch(ctx):
    """Taps."""
    heading(ctx, tr('タッチ操作', 'Touch Controls'))
    left = boards.Board(40, 130, 4, 4, 96)
    right = boards.Board(504, 130, 4, 4, 96)
    rows = ['3635', '56.1', '.4..', '....']
    caught = ['3635', '56.1', '....', '....']
    left.draw(ctx, rows, show_erased=False, player_row=True)
    right.draw(ctx, caught, show_erased=False, player_row=True)
    for board, cells, shot in ((left, boards.parse(rows), False), (right, boards.parse(caught), True)):
        for c in range(4):
            lowest = max((r for (cc, r) in cells if cc == c), default=-1)
            row = lowest + 1 if shot else lowest
            if row >= 0:
                _touch_marker(ctx, *board.centre(c, row), 96, shot)
    finger(ctx, *left.centre(1, 2))
    finger(ctx, *right.centre(1, 2))
    say(ctx, tr('ブロックをタップで吸い込み', 'Tap a block to catch it'), left.x + left.width() / 2, 590, 32)
    say(ctx, tr('置く場所をタップで発射', 'Tap a spot to shoot there'), right.x + right.width() / 2, 590, 32)
    def mode(shot):
        def draw(x, y):
            cell = boards.Board(x - 48 - boards.PAD, y - 48 - boards.PAD, 1, 1, 96)
            cell.draw_well(ctx)
            if not shot:
                cell.draw_tile(ctx, 0, 0, 4)
            _touch_marker(ctx, x, y, 96, shot)
        return draw

    _gesture_row(ctx, 745, 0, 1, tr('下スワイプで吸い込みモード', 'Swipe down: catch mode'), palette.BLUE, mode(False))
    _gesture_row(ctx, 960, 0, -1, tr('上スワイプで発射モード', 'Swipe up: shoot mode'), palette.ORANGE, mode(True))


PAGES = [
    ('help_summary_1', summary_1),
    ('help_summary_2', summary_2),
    ('help_summary_3', summary_3),
    ('help_summary_4', summary_4),
    ('help_summary_5', summary_5),
    ('help_special', special),
    ('help_operation', operation),
    ('help_swipe', swipe),
    ('help_touch', touch),
]

