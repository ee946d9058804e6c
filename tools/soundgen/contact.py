"""A contact sheet of every sound: its waveform over its spectrogram, with its
figures, to look at after a change."""
import cairo
import numpy as np

from . import levels
from .synth import RATE

ROW_WIDTH = 1200
WAVE_HEIGHT = 90
SPECTRUM_HEIGHT = 110
CAPTION = 30
GAP = 16
COLUMNS = 2
TOP_HZ = 12000.0


def _spectrogram(signal, width, height):
    """Magnitudes in dB, `height` bands (low at the bottom) by `width` slices."""
    size = 1024
    padded = np.concatenate([signal, np.zeros(size)])
    hops = np.linspace(0, max(len(signal) - 1, 0), width).astype(int)
    window = np.hanning(size)
    frames = np.stack([padded[h:h + size] * window for h in hops])
    spectrum = np.abs(np.fft.rfft(frames, axis=1))
    freqs = np.fft.rfftfreq(size, 1.0 / RATE)
    bands = np.linspace(0, TOP_HZ, height + 1)
    out = np.zeros((height, width))
    for row in range(height):
        mask = (freqs >= bands[row]) & (freqs < bands[row + 1])
        if np.any(mask):
            out[height - 1 - row] = spectrum[:, mask].max(axis=1)
    return 20.0 * np.log10(np.maximum(out, 1e-6))


def _image(values, low_db, high_db):
    shade = np.clip((values - low_db) / (high_db - low_db), 0.0, 1.0)
    height, width = shade.shape
    surface = cairo.ImageSurface(cairo.FORMAT_RGB24, width, height)
    stride = surface.get_stride() // 4
    pixels = np.zeros((height, stride), dtype=np.uint32)
    red = (255 * np.sqrt(shade)).astype(np.uint32)
    green = (255 * shade ** 1.5).astype(np.uint32)
    blue = (120 * (1 - shade) * shade * 4 + 40 * shade).clip(0, 255).astype(np.uint32)
    pixels[:, :width] = (red << 16) | (green << 8) | blue
    surface.get_data()[:] = pixels.tobytes()
    surface.mark_dirty()
    return surface


def _draw(ctx, name, signal, x, y, width):
    ctx.set_source_rgb(0.2, 0.15, 0.1)
    ctx.select_font_face('sans-serif', cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_BOLD)
    ctx.set_font_size(17)
    ctx.move_to(x, y + 20)
    ctx.show_text('%s   %.2f s   peak %.1f dBFS   loud %.1f dBFS' % (
        name, len(signal) / RATE, levels.db(levels.peak(signal)), levels.db(levels.loudness(signal))))
    top = y + CAPTION
    ctx.set_source_rgb(0.97, 0.95, 0.9)
    ctx.rectangle(x, top, width, WAVE_HEIGHT)
    ctx.fill()
    columns = np.array_split(signal, width)
    middle = top + WAVE_HEIGHT / 2
    ctx.set_source_rgb(0.85, 0.4, 0.25)
    for k, part in enumerate(columns):
        if len(part):
            ctx.move_to(x + k + 0.5, middle - part.max() * WAVE_HEIGHT / 2)
            ctx.line_to(x + k + 0.5, middle - part.min() * WAVE_HEIGHT / 2 + 0.5)
    ctx.set_line_width(1.0)
    ctx.stroke()
    ctx.set_source_rgba(0.2, 0.2, 0.6, 0.5)  # full scale marks
    for edge in (top, top + WAVE_HEIGHT):
        ctx.move_to(x, edge)
        ctx.line_to(x + width, edge)
    ctx.stroke()
    ctx.set_source_surface(_image(_spectrogram(signal, width, SPECTRUM_HEIGHT), -40.0, 40.0), x, top + WAVE_HEIGHT)
    ctx.paint()


def write(sounds, path):
    """Every (name, signal) in two columns."""
    cell = CAPTION + WAVE_HEIGHT + SPECTRUM_HEIGHT + GAP
    rows = (len(sounds) + COLUMNS - 1) // COLUMNS
    width = COLUMNS * (ROW_WIDTH + GAP) + GAP
    surface = cairo.ImageSurface(cairo.FORMAT_RGB24, width, rows * cell + GAP)
    ctx = cairo.Context(surface)
    ctx.set_source_rgb(1.0, 0.99, 0.96)
    ctx.paint()
    for k, (name, signal) in enumerate(sounds):
        _draw(ctx, name, signal, GAP + (k % COLUMNS) * (ROW_WIDTH + GAP), GAP + (k // COLUMNS) * cell, ROW_WIDTH)
    surface.write_to_png(path)
