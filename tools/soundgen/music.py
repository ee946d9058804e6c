"""The two music loops: a calm one for the menus and one for play, which comes in a
calm and a brisker take (from level 10) of the same tune so that the crossfade
between them sounds like the band picking up the pace. Each loop is eight bars and
seamless: what rings past its end is folded back over its start."""
import numpy as np

from .synth import band, bass, decay, fold, keys, mallet, midi, noise, pad, place, room, samples, times

BARS = 8


def _loop(seconds_per_beat, draw):
    length = samples(BARS * 4 * seconds_per_beat)
    # Room for the last notes and the room to ring out before folding them back.
    out = np.zeros(length + samples(3.0))
    draw(out, seconds_per_beat)
    return fold(room(out, 1.4, 0.3, seed=23), length)


# Menu: C major seventh, A minor nine, F major seventh, G six-nine; twice, the second
# time with the arpeggio an octave higher in its last two bars.
MENU_CHORDS = ((48, (60, 64, 67, 71)), (45, (60, 64, 67, 71, 69)), (41, (60, 64, 65, 69)), (43, (62, 64, 67, 71)))
MENU_ARPEGGIO = (0, 1, 2, 3, 2, 1, 2, 3)


def _menu(out, beat):
    for bar in range(BARS):
        root, chord = MENU_CHORDS[bar % 4]
        start = bar * 4 * beat
        place(out, 0.5 * pad([midi(n) for n in chord], 4 * beat + 0.6, attack=0.9, release=1.2), start)
        place(out, 0.55 * bass(midi(root), 2 * beat, 0.6), start)
        place(out, 0.4 * bass(midi(root + 7), 2 * beat, 0.5), start + 2 * beat)
        lift = 12 if bar >= 6 else 0
        for step, index in enumerate(MENU_ARPEGGIO):
            note = chord[index % len(chord)] + 12 + lift
            place(out, 0.22 * keys(midi(note), 1.2, 0.35), start + step * beat / 2)


# Play: A minor seven, F major seven, C, G; a mallet riff on the pentatonic scale
# that answers itself in the second four bars, a soft kick, a shaker and the bass.
PLAY_CHORDS = ((45, (57, 60, 64, 67)), (41, (57, 60, 64, 65)), (48, (55, 60, 64, 67)), (43, (55, 59, 62, 67)))
PLAY_RIFF = ((76, 79, 81, 79, 76, 74, 72, 74), (76, 79, 81, 84, 81, 79, 76, 79))


def _kick(seconds=0.25):
    t = times(seconds)
    freq = 45.0 + 75.0 * 0.5 ** (t / 0.02)
    return np.sin(2 * np.pi * np.cumsum(freq) / 48000.0) * decay(seconds, 0.06, attack=0.002)


def _shaker(seed):
    return band(noise(0.06, seed), 5000.0, 11000.0) * decay(0.06, 0.012, attack=0.003)


def _play(out, beat, brisk):
    kick = _kick()
    for bar in range(BARS):
        root, chord = PLAY_CHORDS[bar % 4]
        start = bar * 4 * beat
        place(out, 0.3 * pad([midi(n) for n in chord], 4 * beat + 0.3, attack=0.3, release=0.6), start)
        riff = PLAY_RIFF[bar // 4]
        for step, note in enumerate(riff):
            if (step + bar) % 5 == 4:
                continue  # a breath in the riff keeps it from droning
            place(out, 0.3 * mallet(midi(note), 0.4, 0.12), start + step * beat / 2)
        for b in range(4):
            at = start + b * beat
            if b % 2 == 0 or brisk:
                place(out, 0.55 * kick, at)
            place(out, 0.5 * bass(midi(root), beat, 0.25), at)
            steps = 4 if brisk else 2
            for k in range(steps):
                if k % 2 == 1 or brisk:
                    accent = 0.12 if k % 2 == 1 else 0.06
                    place(out, accent * _shaker(100 + bar * 16 + b * 4 + k), at + k * beat / steps)


def menu():
    return _loop(60.0 / 80.0, _menu)


def play_calm():
    return _loop(60.0 / 104.0, lambda out, beat: _play(out, beat, False))


def play_brisk():
    return _loop(60.0 / 136.0, lambda out, beat: _play(out, beat, True))


def all_music():
    return [('music_menu.wav', menu()), ('music_play.wav', play_calm()), ('music_play_brisk.wav', play_brisk())]
