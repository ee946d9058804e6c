"""The instruments: a few soft voices built from sines, all deterministic (noise
comes from seeded Mersenne Twisters), at the game's output rate."""
import numpy as np

RATE = 48000


def samples(seconds):
    return int(round(seconds * RATE))


def times(seconds):
    return np.arange(samples(seconds)) / RATE


def midi(note):
    """Frequency of a MIDI note number (69 = A4 = 440 Hz)."""
    return 440.0 * 2.0 ** ((note - 69) / 12.0)


def decay(seconds, half_life, attack=0.004):
    """A struck envelope: a short linear rise, then halving every `half_life` seconds."""
    t = times(seconds)
    rise = np.clip(t / attack, 0.0, 1.0)
    fade = np.clip((seconds - t) / 0.01, 0.0, 1.0)  # no click at the very end
    return rise * 0.5 ** (t / half_life) * fade


def swell(seconds, attack, release):
    """A held envelope: a smooth rise and a smooth fall."""
    t = times(seconds)
    rise = np.sin(0.5 * np.pi * np.clip(t / attack, 0.0, 1.0)) ** 2
    fall = np.sin(0.5 * np.pi * np.clip((seconds - t) / release, 0.0, 1.0)) ** 2
    return rise * fall


def glide_phase(f0, f1, seconds, curve=1.0):
    """Phase of a tone gliding from f0 to f1 (curve > 1 lingers at f0)."""
    t = times(seconds)
    ramp = (t / max(seconds, 1e-9)) ** curve
    freq = f0 * (f1 / f0) ** ramp
    return 2.0 * np.pi * np.cumsum(freq) / RATE


def bell(freq, seconds, half_life=0.25, brightness=1.6, ratio=3.5):
    """A soft glassy bell: two-operator FM whose brightness fades faster than the tone."""
    t = times(seconds)
    index = brightness * 0.5 ** (t / (half_life * 0.4))
    tone = np.sin(2 * np.pi * freq * t + index * np.sin(2 * np.pi * freq * ratio * t))
    return tone * decay(seconds, half_life)


def mallet(freq, seconds, half_life=0.12):
    """A wooden mallet: the marimba's partials, the upper ones dying first."""
    t = times(seconds)
    body = np.sin(2 * np.pi * freq * t) * decay(seconds, half_life)
    knock = 0.25 * np.sin(2 * np.pi * freq * 3.93 * t) * decay(seconds, half_life * 0.18)
    return body + knock


def keys(freq, seconds, half_life=0.5):
    """An electric-piano voice: FM at ratio 1 with a gentle tine."""
    t = times(seconds)
    index = 1.1 * 0.5 ** (t / 0.18)
    tone = np.sin(2 * np.pi * freq * t + index * np.sin(2 * np.pi * freq * t))
    tine = 0.12 * np.sin(2 * np.pi * freq * 7.0 * t) * decay(seconds, 0.03)
    return (tone + tine) * decay(seconds, half_life, attack=0.006)


def pad(freqs, seconds, attack=0.6, release=0.8):
    """A warm held chord: three slightly detuned sines per note and a soft octave."""
    t = times(seconds)
    out = np.zeros_like(t)
    for f in freqs:
        for cents in (-6.0, 0.0, 6.0):
            g = f * 2.0 ** (cents / 1200.0)
            out += np.sin(2 * np.pi * g * t) + 0.15 * np.sin(4 * np.pi * g * t)
    return out / (3.0 * len(freqs)) * swell(seconds, attack, release)


def bass(freq, seconds, half_life=0.35):
    """A round sine bass with a touch of its second harmonic."""
    t = times(seconds)
    tone = np.sin(2 * np.pi * freq * t) + 0.2 * np.sin(4 * np.pi * freq * t)
    return tone * decay(seconds, half_life, attack=0.01)


def noise(seconds, seed):
    return np.random.RandomState(seed).standard_normal(samples(seconds))


def band(signal, low, high, slope=4):
    """The part of `signal` between two frequencies, with gently sloped edges."""
    spectrum = np.fft.rfft(signal)
    freqs = np.maximum(np.fft.rfftfreq(len(signal), 1.0 / RATE), 1e-3)
    gain = 1.0 / (1.0 + (low / freqs) ** slope) / (1.0 + (freqs / high) ** slope)
    return np.fft.irfft(spectrum * gain, len(signal))


def whoosh(seconds, f0, f1, seed, width=0.6):
    """Breathy noise whose band sweeps from f0 to f1."""
    source = noise(seconds, seed)
    pieces = 12
    out = np.zeros_like(source)
    edges = np.linspace(0, len(source), pieces + 1).astype(int)
    window = np.zeros_like(source)
    for k in range(pieces):
        centre = f0 * (f1 / f0) ** ((k + 0.5) / pieces)
        part = band(source, centre * (1 - width / 2), centre * (1 + width / 2))
        shape = np.zeros_like(source)
        lo, hi = edges[max(k - 1, 0)], edges[min(k + 2, pieces)]
        shape[lo:hi] = np.hanning(hi - lo)
        out += part * shape
        window += shape
    return out / np.maximum(window, 1e-6) * swell(seconds, seconds * 0.3, seconds * 0.6)


def place(buffer, signal, at):
    """Adds `signal` into `buffer` from `at` seconds; what runs past the end is cut."""
    start = samples(at)
    end = min(len(buffer), start + len(signal))
    if end > start:
        buffer[start:end] += signal[:end - start]
    return buffer


def room(signal, seconds=0.9, wet=0.22, seed=7):
    """A small soft room: the signal convolved with a decaying, darkened noise tail."""
    tail = noise(seconds, seed) * 0.5 ** (times(seconds) / (seconds * 0.18))
    tail = band(tail, 200.0, 5000.0)
    tail /= np.sqrt(np.sum(tail ** 2))
    size = len(signal) + len(tail)
    reverb = np.fft.irfft(np.fft.rfft(signal, size) * np.fft.rfft(tail, size), size)
    dry = np.zeros(size)
    dry[:len(signal)] = signal
    return dry * (1.0 - wet) + reverb * wet * 4.0


def fold(signal, length):
    """A seamless loop of `length` samples: whatever rings past the end sounds again
    over the start, as it would when the loop repeats."""
    out = np.zeros(length)
    for start in range(0, len(signal), length):
        piece = signal[start:start + length]
        out[:len(piece)] += piece
    return out
