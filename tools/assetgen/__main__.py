"""python3 -m assetgen ASSET_DIR CONTACT_PNG [NAME...]: draws the sheets (all, or the
named ones) into ASSET_DIR and lays every sheet of ASSET_DIR out on one contact page."""
import os
import sys

from . import contact, output, paint, sheets


def main(argv):
    if len(argv) < 2:
        sys.stderr.write('usage: python3 -m assetgen ASSET_DIR CONTACT_PNG [NAME...]\n')
        return 2
    asset_dir, contact_png, wanted = argv[0], argv[1], set(argv[2:])
    os.makedirs(asset_dir, exist_ok=True)
    for sheet in sheets.SHEETS:
        if wanted and sheet.name not in wanted:
            continue
        surface, ctx = paint.new_surface(sheet.width, sheet.height)
        sheet.draw(ctx, sheet.width, sheet.height)
        path = os.path.join(asset_dir, sheet.name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        output.write_webp(surface, path)
        print('drew', sheet.name)
    contact.write(sheets.SHEETS, asset_dir, contact_png)
    print('contact sheet', contact_png)
    return 0


sys.exit(main(sys.argv[1:]))
