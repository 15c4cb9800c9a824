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
