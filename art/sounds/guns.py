"""Shots, clicks and the clatter of casings."""

import numpy as np

from art.kit.synth import glide, high_pass, layer, level, low_pass, noise, resonate, struck, tone
from art.kit.assets import takes


def _pop(seconds, take, body_hertz, crack_cutoff, loudness):
    """A soft, cartoonish bang: a puff of noise over a falling thump."""
    crack = struck(low_pass(noise(seconds, take), crack_cutoff), seconds / 9)
    thump = struck(tone(seconds, body_hertz * glide(seconds, 1.6, 1, 0.7), (1, 0.5, 0.2)), seconds / 6)
    return level(layer((0, thump), (0.002, 0.8 * crack)), loudness)


@takes(3)
def pistol_shot(take):
    return _pop(0.22, take, 150 + 12 * take, 3800, 0.6)


@takes(3)
def rifle_shot(take):
    return _pop(0.18, 10 + take, 120 + 10 * take, 5200, 0.62)


@takes(3)
def shotgun_shot(take):
    boom = _pop(0.45, 20 + take, 80 + 6 * take, 2600, 0.7)
    return level(layer((0, boom), (0.01, 0.3 * struck(resonate(noise(0.3, 30 + take), 600), 0.08))), 0.7)


@takes(2)
def dry_click(take):
    click = struck(high_pass(noise(0.04, 40 + take), 2500), 0.004)
    return level(layer((0, click), (0.05, 0.6 * click)), 0.35)


@takes(2)
def reload(take):
    """A magazine out, a magazine in, a slide let go."""
    clack = struck(resonate(noise(0.08, 50 + take), 1400 + 200 * take, 3200, sharpness=2), 0.012)
    ring = struck(tone(0.2, 900 + 80 * take, (1, 0.4)), 0.03)
    return level(layer((0, clack), (0.25, 0.8 * clack), (0.45, clack), (0.46, 0.4 * ring)), 0.4)


@takes(3)
def casing_drop(take):
    chance = np.random.default_rng(60 + take)
    tinks = [(start, struck(tone(0.12, chance.uniform(3800, 5200), (1, 0.5)), 0.015) * (0.5 - start))
             for start in (0, 0.09, 0.15)]  # fmt: skip
    return level(layer(*tinks), 0.25)


@takes(1)
def bow_twang(take):
    """A string let go: a low twang that falls and dies."""
    seconds = 0.35
    twang = struck(tone(seconds, 180 * glide(seconds, 1.15, 1, 0.9), (1, 0.6, 0.3)), seconds / 5)
    return level(layer((0, twang), (0, 0.3 * struck(high_pass(noise(0.05, 70 + take), 2000), 0.01))), 0.45)


@takes(1)
def rocket_launch(take):
    """A rocket leaving its tube: a thump and a rushing hiss."""
    thump = _pop(0.25, 80 + take, 70, 1800, 0.6)
    hiss = struck(low_pass(noise(0.8, 90 + take), 3000), 0.3)
    return level(layer((0, thump), (0.03, 0.5 * hiss)), 0.6)


@takes(1)
def dart_pop(take):
    """The puff of a foam dart."""
    return _pop(0.12, 100 + take, 320, 2400, 0.35)
