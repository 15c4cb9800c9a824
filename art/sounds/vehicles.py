"""A small car: its engine, its tyres, its horn and its knocks."""

import numpy as np

from art.kit.assets import asset, takes
from art.kit.synth import buzz, faded, glide, high_pass, layer, level, low_pass, noise, resonate, struck, tone, wobble


@asset
def engine_loop():
    """A putter at idle: the engine's pitch follows its revs, so one loop serves the whole range."""
    seconds = 1.0
    body = low_pass(buzz(seconds, 55, harmonics=12), 700) * (1 + 0.25 * wobble(seconds, 11, 5))
    rumble = level(low_pass(noise(seconds, 7), 180), 0.3)
    return level(layer((0, body), (0, rumble), loop=seconds), 0.5)


@asset
def skid_loop():
    """Rubber squealing on the road."""
    seconds = 1.0
    squeal = resonate(noise(seconds, 11), 1500, 2300, sharpness=6) * (1 + 0.3 * wobble(seconds, 7, 3))
    return level(layer((0, high_pass(squeal, 600)), loop=seconds), 0.45)


@asset
def wind_loop():
    seconds = 2.0
    return level(layer((0, high_pass(low_pass(noise(seconds, 13), 900), 200)), loop=seconds), 0.3)


@asset
def engine_start():
    """A cough, a churn and a catch."""
    churn = [(0.09 * n, struck(low_pass(noise(0.1, n), 500), 0.03)) for n in range(4)]
    catch = faded(low_pass(buzz(0.45, 55 * glide(0.45, 0.8, 1.3, 1)), 800), 0.02, 0.15)
    return level(layer(*churn, (0.36, catch)), 0.6)


@asset
def engine_stop():
    return level(faded(low_pass(buzz(0.5, 55 * glide(0.5, 1, 0.6)), 600), 0.005, 0.3), 0.5)


@takes(2)
def horn(take):
    """A round, silly two-note honk."""
    hertz = 330 if take == 1 else 262
    note = faded(tone(0.35, hertz, (1, 0.6, 0.4, 0.25, 0.15)), 0.01, 0.06)
    return level(layer((0, note), (0, 0.8 * faded(tone(0.35, hertz * 1.26, (1, 0.5, 0.3)), 0.01, 0.06))), 0.6)


@takes(3)
def crash(take):
    """Bodywork meeting a wall: a low thump and a short tinny rattle."""
    chance = np.random.default_rng(take)
    thump = struck(tone(0.4, (65 + 8 * take) * glide(0.4, 1.6, 1, 0.8)), 0.07)
    panel = struck(resonate(noise(0.5, take), 420 + 60 * take, 1300, sharpness=3), 0.09)
    rattle = [(start, struck(high_pass(noise(0.05, take + 5), 2500), 0.01) * 0.3) for start in chance.uniform(0.03, 0.3, 5)]
    return level(layer((0, thump), (0.005, 0.8 * panel), *rattle), 0.8)


@asset
def wail():
    """A siren rising and falling twice over its loop."""
    seconds = 2.0
    sweep = tone(seconds, glide(seconds, 650, 1250, 650, 1250, 650), (1, 0.35, 0.15))
    return level(layer((0, low_pass(sweep, 3000)), loop=seconds), 0.5)
