"""Every effect of the game. One palette throughout: C major pentatonic, bells,
mallets and soft air, nothing harsh, each short enough not to smear into the next
move. The erase sound climbs the scale with the chain."""
import numpy as np

from .synth import bell, band, decay, glide_phase, keys, mallet, midi, noise, pad, place, room, samples, times, whoosh

# C major pentatonic from C5 upwards: the erase of chain n rings step n.
PENTATONIC = (72, 74, 76, 79, 81, 84, 86, 88, 91, 93)
ERASE_STEPS = 8


def _buffer(seconds):
    return np.zeros(samples(seconds))


def catch():
    """A small rising pop: the block comes down into the box."""
    out = _buffer(0.16)
    tone = np.sin(glide_phase(midi(74), midi(81), 0.12, curve=0.6)) * decay(0.12, 0.04)
    place(out, tone, 0.0)
    place(out, 0.35 * mallet(midi(86), 0.1, 0.03), 0.012)
    return room(out, 0.4, 0.12)


def shoot():
    """Air rushing upwards and a bright flick."""
    out = _buffer(0.2)
    place(out, 0.9 * whoosh(0.14, 900.0, 4200.0, seed=11), 0.0)
    flick = np.sin(glide_phase(midi(79), midi(91), 0.08, curve=0.5)) * decay(0.08, 0.025)
    place(out, 0.45 * flick, 0.0)
    return room(out, 0.35, 0.1)


def land():
    """A soft wooden knock, a moment after the shot: the block sticks."""
    out = _buffer(0.14)
    place(out, mallet(midi(67), 0.1, 0.03) + 0.4 * mallet(midi(55), 0.1, 0.04), 0.045)
    return room(out, 0.3, 0.1)


def erase(step):
    """A glassy chime on pentatonic step `step` (1 = no chain yet) with a sparkle above."""
    root = PENTATONIC[step - 1]
    out = _buffer(0.5)
    place(out, bell(midi(root), 0.45, 0.14, brightness=1.2), 0.0)
    place(out, 0.5 * bell(midi(root + 7), 0.4, 0.12, brightness=1.0), 0.03)
    place(out, 0.25 * bell(midi(root + 12), 0.3, 0.08, brightness=0.8, ratio=2.0), 0.06)
    return room(out, 0.6, 0.2)


def drop():
    """Three mallet notes tumbling down: blocks fall off the board."""
    out = _buffer(0.42)
    for k, note in enumerate((79, 76, 72)):
        place(out, (0.9 - 0.15 * k) * mallet(midi(note), 0.2, 0.06), 0.07 * k)
    return room(out, 0.5, 0.16)


def power_ready():
    """A bright rising arpeggio: the power gauge is full."""
    out = _buffer(0.7)
    for k, note in enumerate((72, 76, 79, 84)):
        place(out, (0.6 + 0.1 * k) * bell(midi(note), 0.4, 0.12, brightness=1.0), 0.06 * k)
    return room(out, 0.7, 0.22)


def power():
    """The power move: a great breath of air under a swelling major chord."""
    out = _buffer(1.2)
    place(out, 0.7 * whoosh(0.9, 300.0, 3000.0, seed=13, width=0.9), 0.0)
    place(out, 0.8 * pad([midi(n) for n in (60, 64, 67, 71, 74)], 1.1, attack=0.08, release=0.7), 0.02)
    place(out, 0.5 * bell(midi(84), 0.9, 0.3, brightness=1.4), 0.08)
    return room(out, 1.0, 0.25)


def new_line():
    """A low, quiet wooden tock as a new line pushes in."""
    out = _buffer(0.16)
    place(out, mallet(midi(60), 0.12, 0.04), 0.0)
    place(out, 0.3 * mallet(midi(72), 0.08, 0.02), 0.0)
    return room(out, 0.3, 0.1)


def warning():
    """A gentle two-tone call, soft at its edges: a block is close to the bottom."""
    out = _buffer(0.5)
    for k, note in enumerate((81, 77)):
        t = times(0.2)
        tone = np.sin(2 * np.pi * midi(note) * t) + 0.3 * np.sin(4 * np.pi * midi(note) * t)
        tremolo = 1.0 - 0.25 * (0.5 + 0.5 * np.cos(2 * np.pi * 18.0 * t))
        place(out, tone * tremolo * decay(0.2, 0.12, attack=0.015), 0.2 * k)
    return room(out, 0.5, 0.15)


def level_up():
    """A quick climbing arpeggio to the octave."""
    out = _buffer(0.8)
    for k, note in enumerate((72, 76, 79, 84, 88)):
        place(out, 0.7 * keys(midi(note), 0.45, 0.2), 0.07 * k)
    return room(out, 0.7, 0.22)


def goal_line():
    """A clear two-bell chime: the goal line has come into the field."""
    out = _buffer(1.0)
    place(out, bell(midi(79), 0.9, 0.3, brightness=1.2), 0.0)
    place(out, 0.8 * bell(midi(86), 0.8, 0.28, brightness=1.0), 0.12)
    return room(out, 0.9, 0.25)


def ready():
    """One soft bell: get ready."""
    out = _buffer(0.6)
    place(out, bell(midi(76), 0.55, 0.18, brightness=1.0) + 0.4 * bell(midi(64), 0.55, 0.2, brightness=0.6), 0.0)
    return room(out, 0.6, 0.2)


def go():
    """A bright open chord: go."""
    out = _buffer(0.75)
    for k, note in enumerate((72, 79, 84)):
        place(out, 0.6 * bell(midi(note), 0.7, 0.22, brightness=1.3), 0.015 * k)
    place(out, 0.3 * whoosh(0.25, 1500.0, 6000.0, seed=17), 0.0)
    return room(out, 0.7, 0.22)


def clear():
    """A small fanfare: an arpeggio that blooms into a held major chord."""
    out = _buffer(2.2)
    for k, note in enumerate((72, 76, 79, 84)):
        place(out, 0.6 * keys(midi(note), 0.6, 0.25), 0.11 * k)
    place(out, 0.7 * pad([midi(n) for n in (60, 64, 67, 72, 76)], 1.6, attack=0.15, release=1.0), 0.44)
    place(out, 0.5 * bell(midi(88), 1.4, 0.4, brightness=1.2), 0.44)
    return room(out, 1.2, 0.28)


def over():
    """A gentle falling phrase that settles, not a buzzer."""
    out = _buffer(1.9)
    for k, note in enumerate((76, 72, 69, 67)):
        place(out, 0.65 * keys(midi(note), 0.7, 0.3), 0.2 * k)
    place(out, 0.55 * pad([midi(n) for n in (53, 60, 64, 69)], 1.2, attack=0.3, release=0.8), 0.6)
    return room(out, 1.2, 0.28)


def button():
    """A short soft click with a touch of pitch."""
    out = _buffer(0.08)
    t = times(0.05)
    place(out, np.sin(2 * np.pi * midi(84) * t) * decay(0.05, 0.012, attack=0.001), 0.0)
    place(out, 0.3 * band(noise(0.02, 19), 2000.0, 7000.0) * decay(0.02, 0.004, attack=0.0005), 0.0)
    return room(out, 0.2, 0.08)


def dialog_open():
    """Two notes up: a panel opens."""
    out = _buffer(0.3)
    place(out, 0.7 * mallet(midi(79), 0.16, 0.05), 0.0)
    place(out, mallet(midi(84), 0.2, 0.06), 0.06)
    return room(out, 0.4, 0.15)


def dialog_close():
    """The same two notes down: a panel closes."""
    out = _buffer(0.3)
    place(out, 0.8 * mallet(midi(84), 0.16, 0.05), 0.0)
    place(out, 0.8 * mallet(midi(79), 0.2, 0.06), 0.06)
    return room(out, 0.4, 0.15)


def exp_tick():
    """A tiny glass tick, repeated while the experience counts up."""
    out = _buffer(0.07)
    place(out, bell(midi(96), 0.05, 0.012, brightness=0.6, ratio=2.0), 0.0)
    return room(out, 0.2, 0.08)


def rank_up():
    """The player level rises: a warm major-seventh arpeggio with a bell on top."""
    out = _buffer(1.3)
    for k, note in enumerate((60, 64, 67, 71, 76)):
        place(out, 0.6 * keys(midi(note), 0.8, 0.3), 0.08 * k)
    place(out, 0.5 * bell(midi(91), 0.8, 0.25, brightness=1.2), 0.4)
    return room(out, 1.0, 0.25)


def achievement():
    """A sparkle of three high bells: an achievement is reached."""
    out = _buffer(1.1)
    for k, note in enumerate((88, 91, 96)):
        place(out, (0.7 - 0.1 * k) * bell(midi(note), 0.8, 0.22, brightness=1.4), 0.09 * k)
    place(out, 0.4 * pad([midi(n) for n in (72, 76, 79)], 0.9, attack=0.1, release=0.6), 0.1)
    return room(out, 0.9, 0.25)


def all_effects():
    """(file name, samples) of every effect, in the order of the contact sheet."""
    named = [('catch', catch()), ('shoot', shoot()), ('land', land())]
    named += [('erase_%d' % step, erase(step)) for step in range(1, ERASE_STEPS + 1)]
    named += [('drop', drop()), ('power_ready', power_ready()), ('power', power()),
              ('new_line', new_line()), ('warning', warning()), ('level_up', level_up()),
              ('goal_line', goal_line()), ('ready', ready()), ('go', go()), ('clear', clear()),
              ('over', over()), ('button', button()), ('dialog_open', dialog_open()),
              ('dialog_close', dialog_close()), ('exp_tick', exp_tick()), ('rank_up', rank_up()),
              ('achievement', achievement())]
    return [(name + '.wav', signal) for name, signal in named]
