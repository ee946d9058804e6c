"""python3 -m soundgen SOUND_DIR CONTACT_PNG: synthesises every effect and music loop
into SOUND_DIR, prints their levels and draws them on one contact page."""
import os
import sys

from . import contact, effects, levels, music, output


def main(argv):
    if len(argv) != 2:
        sys.stderr.write('usage: python3 -m soundgen SOUND_DIR CONTACT_PNG\n')
        return 2
    sound_dir, contact_png = argv
    os.makedirs(sound_dir, exist_ok=True)
    sounds = []
    for name, signal in effects.all_effects():
        signal = levels.effect(signal)
        output.write_wav(signal, os.path.join(sound_dir, name))
        sounds.append((name, signal))
    for name, signal in music.all_music():
        signal = levels.music(signal)
        output.write_wav(signal, os.path.join(sound_dir, name))
        sounds.append((name, signal))
    for name, signal in sounds:
        print(levels.report(name, signal))
    contact.write(sounds, contact_png)
    print('contact sheet', contact_png)
    return 0


sys.exit(main(sys.argv[1:]))
