"""Feet, bodies and things meeting the world."""

import numpy as np

from art.kit.assets import takes
from art.kit.synth import glide, high_pass, layer, level, low_pass, noise, resonate, struck, tone


def _thump(seconds, hertz):
    return struck(tone(seconds, hertz * glide(seconds, 1.8, 1, 0.8, 0.7), (1, 0.4, 0.15)), seconds / 7)


@takes(4)
def footstep(take):
    """The slap of a wet, flat foot."""
    slap = struck(resonate(noise(0.1, take), 800 + 130 * take, 2100, sharpness=2), 0.012)
    return level(layer((0, _thump(0.12, 120 + 9 * take)), (0.008, level(slap, 0.9))), 0.4)


@takes(3)
def footstep_grass(take):
    rustle = struck(resonate(noise(0.18, take), 2600 + 300 * take, sharpness=1), 0.03, attack=0.015)
    return level(layer((0, _thump(0.12, 95 + 8 * take)), (0, level(rustle, 0.45))), 0.3)


@takes(4)
def thud(take):
    """A soft body landing, with a rubbery wobble after it."""
    smack = struck(low_pass(noise(0.15, take), 900 + 150 * take), 0.02)
    rubber = struck(tone(0.3, (150 + 20 * take) * glide(0.3, 1, 1.3, 0.9, 1.15, 0.9, 1)), 0.05, attack=0.02)
    return level(layer((0, _thump(0.35, 72 + 8 * take)), (0, level(smack, 0.8)), (0.03, 0.25 * rubber)), 0.8)


@takes(3)
def knock(take):
    """Wood."""
    modes = [(0, struck(tone(0.22, (170 + 35 * take) * ratio), 0.03 / ratio**0.5) / ratio) for ratio in (1, 2.3, 3.9)]
    return level(layer(*modes, (0, struck(low_pass(noise(0.05, take), 3000), 0.005))), 0.65)


@takes(3)
def clang(take):
    """Thin metal."""
    hertz = 240 + 45 * take
    modes = [(0, struck(tone(0.7, hertz * ratio), 0.12 / ratio) / ratio) for ratio in (1, 1.6, 2.76, 4.1, 5.4)]
    return level(layer(*modes, (0, struck(noise(0.05, take), 0.005))), 0.6)


@takes(3)
def splash(take):
    chance = np.random.default_rng(take)
    spray = level(struck(resonate(noise(0.9, take), 1200, 3400, sharpness=1), 0.12, attack=0.02), 1)
    bubbles = [
        (start, struck(tone(0.09, chance.uniform(350, 1100) * glide(0.09, 1, 1.9)), 0.02) * 0.5 * (0.9 - start))
        for start in chance.uniform(0.06, 0.75, 16)
    ]
    return level(layer((0, 0.7 * _thump(0.25, 110)), (0.01, spray), *bubbles), 0.7)


@takes(3)
def smash(take):
    chance = np.random.default_rng(take)
    crack = struck(high_pass(low_pass(noise(0.4, take), 6000), 700), 0.04)
    shards = [
        (start, struck(tone(0.2, chance.uniform(1500, 5200), (1, 0.3)), 0.025) * 0.4 * (0.7 - start))
        for start in chance.uniform(0.1, 0.75, 26) ** 2
    ]
    return level(layer((0, 0.7 * _thump(0.2, 130)), (0, crack), *shards), 0.75)
