"""Writes the sounds as 16-bit mono WAV at the game's rate, the music loops too:
a compressed loop would have to be decoded when it starts, some 30 ms of a frame
(measured with SDL_mixer's Ogg Vorbis decoder), while a WAV loads in one or two."""
import wave

import numpy as np

from .synth import RATE


def pcm(signal):
    return np.clip(np.round(signal * 32767.0), -32768, 32767).astype('<i2')


def write_wav(signal, path):
    with wave.open(path, 'wb') as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(pcm(signal).tobytes())
