"""Levels: every effect is brought to the same short-term loudness (the RMS of its
loudest 100 ms), the music a good way below it, and nothing may come near full
scale. The figures printed here are the listening check's numbers."""
import numpy as np

from .synth import RATE

EFFECT_LOUDNESS_DB = -17.0
MUSIC_LOUDNESS_DB = -25.0
PEAK_CEILING_DB = -1.5


def db(value):
    return 20.0 * np.log10(max(value, 1e-9))


def peak(signal):
    return float(np.max(np.abs(signal)))


def loudness(signal, window=0.1):
    """RMS of the loudest `window` seconds (or of all of a shorter sound)."""
    size = min(len(signal), int(window * RATE))
    energy = np.convolve(signal ** 2, np.ones(size) / size, mode='valid')
    return float(np.sqrt(np.max(energy)))


def whole_rms(signal):
    return float(np.sqrt(np.mean(signal ** 2)))


def normalised(signal, target_db, measure):
    """`signal` scaled to `target_db` by `measure`, then down again if its peak
    would pass the ceiling."""
    scaled = signal * (10.0 ** (target_db / 20.0) / measure(signal))
    ceiling = 10.0 ** (PEAK_CEILING_DB / 20.0)
    if peak(scaled) > ceiling:
        scaled *= ceiling / peak(scaled)
    return scaled


def trimmed(signal, floor_db=-54.0, fade=0.005):
    """`signal` without the tail in which it has fallen `floor_db` below its peak,
    ending in a short fade."""
    loud = np.nonzero(np.abs(signal) > peak(signal) * 10.0 ** (floor_db / 20.0))[0]
    end = min(len(signal), int(loud[-1]) + 1 + int(fade * RATE))
    out = signal[:end].copy()
    size = min(int(fade * RATE), end)
    out[end - size:] *= np.linspace(1.0, 0.0, size)
    return out


def effect(signal):
    return normalised(trimmed(signal), EFFECT_LOUDNESS_DB, loudness)


def music(signal):
    return normalised(signal, MUSIC_LOUDNESS_DB, whole_rms)


def centroid(signal):
    """Where the sound's energy sits, in Hz."""
    spectrum = np.abs(np.fft.rfft(signal)) ** 2
    freqs = np.fft.rfftfreq(len(signal), 1.0 / RATE)
    return float(np.sum(freqs * spectrum) / max(np.sum(spectrum), 1e-12))


def report(name, signal):
    return '%-22s %5.2f s  peak %6.1f dBFS  loud %6.1f dBFS  rms %6.1f dBFS  centre %5.0f Hz' % (
        name, len(signal) / RATE, db(peak(signal)), db(loudness(signal)), db(whole_rms(signal)), centroid(signal))
