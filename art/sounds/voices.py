"""The noises that come out of frogs, at either end."""

import numpy as np

from art.kit.assets import asset, takes
from art.kit.synth import buzz, faded, glide, layer, level, low_pass, noise, resonate, struck, tone, wobble

# The length of each, and the pitches that it passes through.
FARTS = [(0.3, (120, 85, 60)), (0.55, (70, 95, 80, 48)), (0.45, (130, 150, 260)), (1.1, (95, 70, 78, 55, 32))]


def _syllable(seconds, hertz, vowel, rattle):
    """A throaty note, chopped `rattle` times a second."""
    voice = resonate(buzz(seconds, hertz), *vowel) * (0.55 + 0.45 * tone(seconds, rattle)) ** 2
    return faded(voice, attack=0.015, release=0.05)


@takes(4)
def croak(take):
    hertz = 105 + 22 * take
    first = _syllable(0.13 + 0.02 * take, hertz * glide(0.13 + 0.02 * take, 0.85, 1.1, 1), (520, 1300), 38)
    second = _syllable(0.13, hertz * glide(0.13, 1.1, 1.5, 1.3), (700, 1900), 52)
    return level(layer((0, first), (0.17 + 0.02 * take, second)), 0.65)


@takes(3)
def oof(take):
    return level(_syllable(0.26, (190 + 30 * take) * glide(0.26, 1.25, 1, 0.6), (430, 880), 45), 0.6)


@takes(len(FARTS))
def fart(take):
    seconds, contour = FARTS[take - 1]
    hertz = glide(seconds, *contour) * (1 + 0.14 * wobble(seconds, 45, take))
    rasp = buzz(seconds, hertz, harmonics=40) * (1 + 0.35 * wobble(seconds, 28, take + 10))
    body = resonate(rasp + 0.4 * noise(seconds, take), 210, 560, sharpness=2)
    return level(faded(low_pass(body, 2200), attack=0.01, release=seconds / 4), 0.7)


@asset
def cheer():
    """A small crowd, whooping and clapping."""
    chance = np.random.default_rng(1)
    parts = []
    for voice in range(18):
        seconds = chance.uniform(0.9, 1.7)
        hertz = chance.uniform(190, 430) * glide(seconds, 0.8, 1.15, 1.2, 1.1, 0.85)
        hertz *= 1 + 0.025 * wobble(seconds, 12, voice)
        whoop = resonate(buzz(seconds, hertz, harmonics=12), chance.uniform(600, 850), chance.uniform(1400, 2100))
        parts.append((chance.uniform(0, 0.35), faded(whoop, attack=0.12, release=0.6)))
    for clap, start in enumerate(chance.uniform(0.2, 2.3, 80)):
        parts.append((start, struck(resonate(noise(0.06, clap), 1500, sharpness=1), 0.008) * 1.6 * (2.5 - start)))
    return level(layer(*parts), 0.7)
