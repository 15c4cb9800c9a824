"""The sharks' noises: the snap of their jaws on a meal, and the wet burst of one blown apart."""

import numpy as np

from art.kit.assets import asset
from art.kit.synth import layer, level, low_pass, noise, resonate, struck, tone


@asset
def shark_bite():
    """Two rows of teeth meeting through water: a dull crunch and a gulp."""
    crunch = struck(resonate(noise(0.25, 31), 700, 1600, sharpness=3), 0.05)
    gulp = struck(tone(0.3, 70, (1, 0.5)), 0.1)
    return level(layer((0, low_pass(crunch, 2500)), (0.04, gulp)), 0.8)


@asset
def shark_death():
    """A shark bursting: a deep thud, a wet tearing and a patter of what falls back into the water."""
    chance = np.random.default_rng(17)
    thud = struck(tone(0.6, 45, (1, 0.6, 0.3)), 0.18)
    tear = struck(low_pass(noise(0.5, 5), 1800), 0.12)
    patter = [(start, struck(resonate(noise(0.08, 40 + n), 900, 2200, sharpness=4), 0.02) * 0.35)
              for n, start in enumerate(chance.uniform(0.15, 0.9, 9))]
    return level(layer((0, thud), (0.01, tear), *patter), 0.9)
