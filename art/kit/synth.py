"""A small synthesiser. A sound is an array of samples from -1 to 1; times are in seconds and pitches in hertz."""

import io
import wave

import numpy as np

RATE = 32000
SEMITONES = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}


def clock(seconds):
    """The time of each sample."""
    return np.arange(round(seconds * RATE)) / RATE


def glide(seconds, *values):
    """A curve through evenly spaced values, for a pitch or a loudness."""
    return np.interp(clock(seconds), np.linspace(0, seconds, len(values)), values)


def pitch(note):
    """The pitch of a note such as "A4" or "F#3"."""
    return 440 * 2 ** ((SEMITONES[note[0]] + note.count("#")) / 12 + int(note[-1]) - 4)


def tone(seconds, hertz, harmonics=(1,)):
    """A note of one pitch or of a curve of pitches, with the strength of each harmonic."""
    hertz = np.broadcast_to(hertz, len(clock(seconds)))
    phase = 2 * np.pi * np.cumsum(hertz) / RATE
    return sum(level * np.sin(n * phase) * (n * hertz < RATE / 2) for n, level in enumerate(harmonics, start=1))


def buzz(seconds, hertz, harmonics=24):
    """A rasping note, the raw stuff of voices and engines."""
    return tone(seconds, hertz, 1 / np.arange(1, harmonics + 1))


def noise(seconds, seed):
    return np.random.default_rng(seed).uniform(-1, 1, len(clock(seconds)))


def wobble(seconds, rate, seed):
    """A curve that wanders between -1 and 1, turning `rate` times a second, and ends where it began."""
    values = np.random.default_rng(seed).uniform(-1, 1, max(2, round(seconds * rate)))
    return glide(seconds, *values, values[0])


def _filtered(sound, response):
    """The filters treat a sound as a ring, so a loop stays seamless. Filter first, and shape afterwards."""
    hertz = np.maximum(np.fft.rfftfreq(len(sound), 1 / RATE), 1e-3)
    return np.fft.irfft(np.fft.rfft(sound) * response(hertz), len(sound))


def low_pass(sound, cutoff):
    return _filtered(sound, lambda hertz: 1 / np.sqrt(1 + (hertz / cutoff) ** 4))


def high_pass(sound, cutoff):
    return _filtered(sound, lambda hertz: 1 / np.sqrt(1 + (cutoff / hertz) ** 4))


def resonate(sound, *centres, sharpness=4.0):
    """Keeps the bands about some pitches: two or three make a vowel."""
    return _filtered(sound, lambda hertz: sum(1 / (1 + 1j * sharpness * (hertz / c - c / hertz)) for c in centres))


def faded(sound, attack=0.002, release=0.01):
    """Rising from silence and returning to it, so that neither end clicks."""
    time = np.arange(len(sound)) / RATE
    return sound * np.minimum(time / attack, 1) * np.minimum(time[::-1] / release, 1)


def struck(sound, half_life, attack=0.002):
    """Dying away like something hit."""
    return faded(sound * 0.5 ** (np.arange(len(sound)) / RATE / half_life), attack)


def level(sound, peak):
    """Scaled so that its loudest sample is `peak`."""
    return sound * (peak / np.abs(sound).max())


def layer(*parts, loop=None):
    """The sum of (start, sound) pairs. Given the length of a `loop`, what runs past its end comes round again."""
    placed = [(round(start * RATE), sound) for start, sound in parts]
    total = np.zeros(len(clock(loop)) if loop else max(start + len(sound) for start, sound in placed))
    for start, sound in placed:
        np.add.at(total, (start + np.arange(len(sound))) % len(total), sound)
    return total


def melody(score, beat, instrument):
    """(start, sound) pairs for `layer`, from notes a beat apart: "C4 - E4 ." holds the C and ends in a rest.

    `instrument` is a function of (seconds, hertz).
    """
    steps, parts = score.split(), []
    for index, step in enumerate(steps):
        if step not in "-.":
            held = next((n for n, later in enumerate(steps[index + 1 :]) if later != "-"), len(steps) - index - 1)
            parts.append((index * beat, instrument((1 + held) * beat, pitch(step))))
    return parts


def encode(sound):
    """The bytes of a sound as 16-bit mono WAV."""
    if not np.abs(sound).max() <= 1:
        raise ValueError("the sound clips: pass it through `level`")
    file = io.BytesIO()
    with wave.open(file, "wb") as writer:
        writer.setparams((1, 2, RATE, len(sound), "NONE", ""))
        writer.writeframes(np.round(sound * 32767).astype("<i2").tobytes())
    return file.getvalue()
