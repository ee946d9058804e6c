"""Every image the game loads: file name, sheet size, the cells the game cuts
from it, and the function that draws it. The sizes and cells are what the game's
code expects; the drawing inside each cell is free."""
from collections import namedtuple

from . import appicon, effects, helppages, icons, lettering, markers, panels, playfield, tile

Sheet = namedtuple('Sheet', 'name width height cells draw')


def grid(columns, rows, w, h, x0=0, y0=0):
    return [(x0 + c * w, y0 + r * h, w, h) for r in range(rows) for c in range(columns)]


def _sized(function):
    """Adapts a drawing function that takes no size."""
    return lambda ctx, width, height: function(ctx)


SHEETS = [
    Sheet('background.webp', 1080, 1920, [(0, 0, 1080, 1920)], playfield.background),
    Sheet('title.webp', 1080, 640, [(0, 0, 1080, 640)], lettering.title),
    Sheet('field.webp', 880, 1360, [(20, 20, 840, 1320)], playfield.field_frame),
    Sheet('blockbox.webp', 400, 160, grid(3, 1, 120, 120, 20, 20), playfield.box_frame),
    Sheet('btn_menu.webp', 144, 144, [(0, 0, 144, 144)], playfield.menu_button),
    Sheet('logo.webp', 960, 1024, grid(1, 4, 960, 256), _sized(lettering.banners)),
    Sheet('block.webp', 840, 120, grid(7, 1, 120, 120), _sized(tile.block_sheet)),
    # The same tiles in the colour-blind and the high-contrast palettes.
    Sheet('block_cb.webp', 840, 120, grid(7, 1, 120, 120), _sized(tile.colour_blind_sheet)),
    Sheet('block_hc.webp', 840, 120, grid(7, 1, 120, 120), _sized(tile.high_contrast_sheet)),
    Sheet('residual.webp', 240, 720, grid(2, 1, 120, 720), _sized(effects.trails)),
    Sheet('cursor.webp', 840, 504, grid(5, 2, 168, 168) + grid(2, 1, 168, 168, 0, 336),
          _sized(markers.cursors)),
    Sheet('arrow.webp', 864, 288, grid(3, 1, 288, 288), _sized(markers.slide_arrow)),
    Sheet('slarrow.webp', 360, 480, grid(3, 4, 120, 120), _sized(markers.slide_limit_arrows)),
    Sheet('power.webp', 960, 240, grid(4, 1, 240, 240), _sized(markers.power)),
    Sheet('chip.webp', 240, 120, grid(2, 1, 120, 120), _sized(effects.chips)),
    Sheet('touch.webp', 360, 360, [(0, 0, 360, 360)], _sized(effects.touch_ring)),
    Sheet('dialog.webp', 480, 720, grid(2, 3, 240, 240), _sized(panels.dialog_sheet)),
    # The window's icon; the desktop's sizes come from tools/assetgen/desktopicons.py.
    Sheet('app_icon.webp', 256, 256, [(0, 0, 256, 256)], appicon.draw),
    Sheet('icon.webp', 960, 768, [(x, y, 192, 192) for x, y in icons.CELLS], _sized(icons.icon_sheet)),
] + [
    Sheet(name + '.webp', 960, 1080, [(0, 0, 960, 1080)], _sized(page))
    for name, page in helppages.PAGES
] + [
    # The English game loads these from en/ in place of the pictures with Japanese words.
    Sheet('en/title.webp', 1080, 640, [(0, 0, 1080, 640)],
          lambda ctx, width, height: lettering.title(ctx, width, height, 'NUMBER BLOCK PUZZLE')),
] + [
    Sheet('en/' + name + '.webp', 960, 1080, [(0, 0, 960, 1080)], _sized(helppages.in_language('en', page)))
    for name, page in helppages.PAGES
]
