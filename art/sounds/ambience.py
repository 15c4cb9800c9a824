"""Seamless loops of what a place sounds like."""

import numpy as np

from art.kit.assets import asset
from art.kit.synth import faded, glide, high_pass, layer, level, low_pass, noise, tone, wobble


def _birdsong(start, chance):
    hertz, loudness, gap = chance.uniform(2300, 3800), chance.uniform(0.08, 0.3), chance.uniform(0.1, 0.17)
    contour = chance.uniform(0.8, 1.25, 3)
    return [
        (start + n * gap, loudness * faded(tone(0.08, hertz * (1 - 0.03 * n) * glide(0.08, *contour)), 0.02, 0.04))
        for n in range(chance.integers(2, 6))
    ]


@asset
def town():
    """A breeze, far traffic and birds."""
    seconds, chance = 20, np.random.default_rng(3)
    breeze = level(high_pass(low_pass(noise(seconds, 1), 700), 150), 0.3) * (1 + 0.5 * wobble(seconds, 0.5, 2))
    traffic = level(high_pass(low_pass(noise(seconds, 3), 140), 50), 0.25) * (1 + 0.6 * wobble(seconds, 0.25, 4))
    birds = [chirp for start in chance.uniform(0, seconds, 13) for chirp in _birdsong(start, chance)]
    return level(layer((0, breeze), (0, traffic), *birds, loop=seconds), 0.35)


def _voices(seconds, chance):
    """Noise in the band of voices, which many people talking at once make."""
    babble = high_pass(low_pass(noise(seconds, 7), 1100), 220)
    return babble * (1 + 0.8 * wobble(seconds, 3.1, int(chance.integers(100))))


@asset
def street():
    """Footsteps and far voices in a busy street, a shop bell now and then."""
    seconds, chance = 20, np.random.default_rng(5)
    hubbub = level(_voices(seconds, chance), 0.3) * (1 + 0.4 * wobble(seconds, 0.6, 8))
    steps = [(start, 0.12 * faded(low_pass(noise(0.05, n), 900), 0.002, 0.03)) for n, start in
             enumerate(np.cumsum(chance.uniform(0.25, 0.6, 50)) % seconds)]
    bells = [(start, 0.1 * faded(tone(0.6, 1320, (1, 0.4, 0.2)) * glide(0.6, 1, 0), 0.002, 0.2)) for start in (3.5, 13.2)]
    return level(layer((0, hubbub), *steps, *bells, loop=seconds), 0.35)


@asset
def park():
    """Leaves in the wind and a lot of birds."""
    seconds, chance = 20, np.random.default_rng(9)
    leaves = level(high_pass(low_pass(noise(seconds, 11), 2400), 500), 0.22) * (1 + 0.7 * wobble(seconds, 0.3, 12))
    birds = [chirp for start in chance.uniform(0, seconds, 30) for chirp in _birdsong(start, chance)]
    return level(layer((0, leaves), *birds, loop=seconds), 0.4)


@asset
def sea():
    """Waves that break and draw back over the sand, and a gull."""
    seconds, chance = 24, np.random.default_rng(13)
    surf = low_pass(noise(seconds, 17), 1400)
    swell = np.clip(0.25 + wobble(seconds, 1 / 6, 18), 0.05, 1.5) ** 2
    gulls = [(start, 0.1 * faded(tone(0.35, 1500 * glide(0.35, 1, 1.3, 0.8), (1, 0.3)), 0.01, 0.1))
             for start in chance.uniform(0, seconds - 1, 3)]
    return level(layer((0, level(surf * swell, 0.5)), *gulls, loop=seconds), 0.4)


@asset
def works():
    """A works yard: a far compressor, clanks and knocks, a reversing beeper now and then."""
    seconds, chance = 20, np.random.default_rng(23)
    compressor = level(low_pass(noise(seconds, 29), 160), 0.25) * (1 + 0.5 * wobble(seconds, 0.4, 30))
    clanks = [(start, chance.uniform(0.05, 0.12) * faded(tone(0.25, chance.uniform(500, 900), (1, 0.6, 0.4, 0.3))
                                                       * glide(0.25, 1, 0), 0.002, 0.15))
              for start in chance.uniform(0, seconds, 9)]
    beeper = [(7 + 0.8 * n, 0.06 * faded(tone(0.4, 1050), 0.01, 0.05)) for n in range(5)]
    return level(layer((0, compressor), *clanks, *beeper, loop=seconds), 0.3)
