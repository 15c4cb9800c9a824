"""The bicycle, the moped and the segway: tyres rolling, a small two-stroke, an electric whine, and a rider bailing."""

import numpy as np

from art.kit.assets import asset, takes
from art.kit.synth import buzz, glide, high_pass, layer, level, low_pass, noise, resonate, struck, tone, wobble


@asset
def tyre_roll_loop():
    """Knobbly tyres on gravel and grass: its pitch follows the speed."""
    seconds = 1.0
    crunch = resonate(noise(seconds, 21), 300, 900, sharpness=2) * (1 + 0.4 * wobble(seconds, 9, 4))
    return level(layer((0, low_pass(crunch, 1600)), loop=seconds), 0.35)


@asset
def moped_loop():
    """A buzzing little two-stroke; its pitch follows the revs."""
    seconds = 1.0
    body = low_pass(buzz(seconds, 92, harmonics=16), 1900) * (1 + 0.3 * wobble(seconds, 23, 7))
    rasp = level(high_pass(noise(seconds, 5), 2500), 0.06)
    return level(layer((0, body), (0, rasp), loop=seconds), 0.45)


@asset
def segway_whine_loop():
    """An electric motor's hum with a thin whine over it."""
    seconds = 1.0
    hum = tone(seconds, 180, (1, 0.3, 0.1))
    whine = 0.25 * tone(seconds, 1450, (1, 0.2))
    return level(layer((0, low_pass(hum + whine, 4000)), loop=seconds), 0.35)


@takes(3)
def bail(take):
    """A rider thrown off: a grunt of air, a scrape and the frame's clatter."""
    chance = np.random.default_rng(40 + take)
    thud = struck(tone(0.3, (90 + 12 * take) * glide(0.3, 1.4, 0.8)), 0.05)
    scrape = struck(resonate(noise(0.4, take + 30), 700 + 90 * take, 2200, sharpness=3), 0.15)
    clatter = [(start, struck(high_pass(noise(0.04, take + 7), 3000), 0.01) * 0.4) for start in chance.uniform(0.05, 0.3, 6)]
    return level(layer((0, thud), (0.02, 0.6 * scrape), *clatter), 0.8)
