"""Writes the sounds: effects as 16-bit mono WAV at the game's rate, music as Ogg
Vorbis (a fixed stream serial number, so two runs give the same bytes)."""
import os
import subprocess
import tempfile
import wave

import numpy as np

from .synth import RATE

OGG_QUALITY = '5'
OGG_SERIAL = '1361'


def pcm(signal):
    return np.clip(np.round(signal * 32767.0), -32768, 32767).astype('<i2')


def write_wav(signal, path):
    with wave.open(path, 'wb') as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(pcm(signal).tobytes())


def write_ogg(signal, path):
    with tempfile.TemporaryDirectory() as folder:
        source = os.path.join(folder, 'loop.wav')
        write_wav(signal, source)
        subprocess.run(['oggenc', '-Q', '-q', OGG_QUALITY, '-s', OGG_SERIAL, '-o', path, source], check=True)
