"""The one palette of the game. Every sheet takes its colours from here, so the
tiles, the trails the game tints by number and the menus stay one family."""


def rgb(hex_code):
    """'#rrggbb' -> (r, g, b) floats in 0..1."""
    value = hex_code.lstrip('#')
    return tuple(int(value[i:i + 2], 16) / 255.0 for i in (0, 2, 4))


def mix(a, b, t):
    return tuple(x + (y - x) * t for x, y in zip(a, b))


def lighter(colour, t):
    return mix(colour, (1.0, 1.0, 1.0), t)


def darker(colour, t):
    return mix(colour, (0.0, 0.0, 0.0), t)


# Block hues follow the trail tints the game applies per number (1 blue, 2 red,
# 3 magenta, 4 green, 5 cyan, 6 yellow), so a trail always matches its tile.
BLOCK = {
    1: rgb('#3f7ef0'),
    2: rgb('#ef4b5c'),
    3: rgb('#b257dc'),
    4: rgb('#3fbf5a'),
    5: rgb('#1fb5c8'),
    6: rgb('#f4b421'),
}
# For colour-blind eyes: six colours chosen (by a search over the three kinds'
# simulations, tools/colour_vision.py) to stay far apart in hue and lightness for
# normal vision, protanopia, deuteranopia and tritanopia alike, and from the 7.
BLOCK_COLOUR_BLIND = {
    1: rgb('#9f06ff'),
    2: rgb('#d64f10'),
    3: rgb('#ff77ec'),
    4: rgb('#007b63'),
    5: rgb('#44f7c1'),
    6: rgb('#ffed1b'),
}
# High contrast: found the same way, drawn flat with a black rim and
# black-outlined white numerals.
BLOCK_HIGH_CONTRAST = {
    1: rgb('#b854f2'),
    2: rgb('#5c0300'),
    3: rgb('#db607e'),
    4: rgb('#549d00'),
    5: rgb('#0bf6ff'),
    6: rgb('#ffff4c'),
}
BLOCK_PALETTES = {'standard': BLOCK, 'colour-blind': BLOCK_COLOUR_BLIND, 'high-contrast': BLOCK_HIGH_CONTRAST}
SEVEN_BODY = rgb('#33245e')
GOLD = rgb('#ffd34d')
GOLD_DEEP = rgb('#c98a10')

# The warm menu colours: the game writes brown text with an orange glow on cream.
CREAM = rgb('#fff7e8')
BROWN = rgb('#663300')
ORANGE = rgb('#ff7f00')
AMBER = rgb('#ffa526')
GREEN = rgb('#43b55a')
BLUE = rgb('#3a78c9')
RED = rgb('#e4484f')
PURPLE = rgb('#8e5bd6')
TEAL = rgb('#20a7a4')
INK = rgb('#1d2233')
WHITE = (1.0, 1.0, 1.0)

# Box fullness, as the play screen colours the player's strip: empty, one, two, full.
FULLNESS = {
    0: rgb('#ffffff'),
    1: rgb('#4f8dff'),
    2: rgb('#45d66a'),
    3: rgb('#ff5a5a'),
    4: rgb('#a6a6a6'),
}

# One light for everything: from the upper left, shadows fall down and right.
SHADOW_OFFSET = (3.0, 5.0)
