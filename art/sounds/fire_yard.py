"""The works yard's fire: a flame catching, and the generator that sputters beside it."""

import numpy as np

from art.kit.assets import asset, takes
from art.kit.synth import buzz, clock, faded, high_pass, layer, level, low_pass, noise, resonate, struck


@asset
def whoosh():
    """A flame catching: a rush of air that swells and dies, over a soft thump."""
    seconds = 0.9
    rush = resonate(noise(seconds, 61), 450, 1300, sharpness=1.5)
    swell = np.minimum(clock(seconds) / 0.12, 1) * np.exp(-np.maximum(clock(seconds) - 0.12, 0) / 0.25)
    thump = struck(low_pass(noise(0.3, 62), 180), 0.08, attack=0.01)
    return level(layer((0, rush * swell), (0, level(thump, 0.6))), 0.6)


@takes(3)
def generator(take):
    """A small engine's putter, a second of it, each take a little faster."""
    seconds = 1.2
    firing = 11 + 1.5 * take
    engine = low_pass(buzz(seconds, firing * 2, 12), 500)
    knock = 0.6 + 0.4 * np.sign(np.sin(2 * np.pi * firing * clock(seconds)))
    rattle = high_pass(noise(seconds, 70 + take), 2000) * 0.08
    return level(faded(engine * knock + rattle, 0.05, 0.15), 0.35)
