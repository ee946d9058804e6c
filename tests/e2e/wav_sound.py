"""Reads a 16-bit stereo WAV of the game's mixed output (48000 Hz, 800 samples a
frame) and answers questions about it, one command a call:
  wav_sound.py WAV frames                 the number of frames
  wav_sound.py WAV onset FROM TO          first frame in FROM..TO with sound, or -1
  wav_sound.py WAV silent FROM TO         exit 1 unless every sample of FROM..TO is 0
  wav_sound.py WAV tone FRAME HZ          share (0..1) of the energy of the 0.3 s from
                                          FRAME that lies at HZ
Plain Python, so the tests need nothing beyond python3."""
import array
import math
import sys
import wave

RATE = 48000
FRAME = RATE // 60
# A frame is sounding when its RMS is above -70 dBFS.
SOUNDING = 32768 * 10 ** (-70 / 20)


def samples(path):
    with wave.open(path) as wav:
        if (wav.getnchannels(), wav.getsampwidth(), wav.getframerate()) != (2, 2, RATE):
            sys.exit('%s is not 16-bit stereo at %d Hz' % (path, RATE))
        data = array.array('h', wav.readframes(wav.getnframes()))
    if sys.byteorder != 'little':
        data.byteswap()
    # Both channels carry the same mono effects; their mean is the signal.
    return [(data[i] + data[i + 1]) / 2 for i in range(0, len(data), 2)]


def frame(mono, index):
    return mono[index * FRAME:(index + 1) * FRAME]


def rms(values):
    return math.sqrt(sum(v * v for v in values) / max(len(values), 1))


def tone_share(mono, start, hz):
    """Goertzel over a Hann window: the share of the window's energy at `hz`."""
    values = mono[start * FRAME:start * FRAME + int(0.3 * RATE)]
    n = len(values)
    window = [0.5 - 0.5 * math.cos(2 * math.pi * i / (n - 1)) for i in range(n)]
    shaped = [v * w for v, w in zip(values, window)]
    coefficient = 2 * math.cos(2 * math.pi * hz / RATE)
    s1 = s2 = 0.0
    for v in shaped:
        s1, s2 = v + coefficient * s1 - s2, s1
    power = s1 * s1 + s2 * s2 - coefficient * s1 * s2
    energy = sum(v * v for v in shaped)
    # A Hann-windowed sine at the tone gives power = energy × n / 3: a pure tone reads 1.
    return power / max(energy * n / 3.0, 1e-9)


def main(argv):
    mono = samples(argv[0])
    command = argv[1]
    if command == 'frames':
        print(len(mono) // FRAME)
    elif command == 'onset':
        first, last = int(argv[2]), int(argv[3])
        print(next((f for f in range(first, last + 1) if rms(frame(mono, f)) > SOUNDING), -1))
    elif command == 'silent':
        first, last = int(argv[2]), int(argv[3])
        loud = [f for f in range(first, last + 1) if any(frame(mono, f))]
        if loud:
            sys.exit('sound in frames %d..%d where there should be none' % (loud[0], loud[-1]))
    elif command == 'tone':
        print('%.3f' % tone_share(mono, int(argv[2]), float(argv[3])))
    else:
        sys.exit('unknown command ' + command)


main(sys.argv[1:])
