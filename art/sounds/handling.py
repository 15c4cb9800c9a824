"""Props being picked up, put down, thrown, swung and shut, and what the stall's toys make."""

import numpy as np

from art.kit.assets import asset, takes
from art.kit.synth import faded, glide, high_pass, layer, level, low_pass, noise, resonate, struck, tone, wobble


@takes(2)
def pick_up(take):
    """A quick grab: cloth on a handle and a small knock."""
    rub = struck(resonate(noise(0.12, take), 1400 + 300 * take, sharpness=1), 0.03, attack=0.02)
    tap = struck(tone(0.1, 330 + 40 * take, (1, 0.4)), 0.015)
    return level(layer((0, rub), (0.04, 0.6 * tap)), 0.45)


@takes(2)
def put_down(take):
    """A thing set down on hard ground."""
    knock = struck(tone(0.18, (150 + 30 * take) * glide(0.18, 1.2, 1), (1, 0.5, 0.2)), 0.03)
    return level(layer((0, knock), (0, 0.5 * struck(low_pass(noise(0.06, take), 2500), 0.006))), 0.55)


@takes(2)
def toss(take):
    """Air rushing past a thing thrown."""
    rush = resonate(noise(0.35, take + 4), 900 + 200 * take, sharpness=1) * glide(0.35, 0, 1, 0.2, 0)
    return level(rush, 0.4)


@takes(2)
def swoosh(take):
    """A swing through the air, rising and falling."""
    rush = resonate(noise(0.3, take + 8), 600, 1800 + 300 * take, sharpness=1.5)
    return level(rush * glide(0.3, 0, 0.6, 1, 0.3, 0), 0.5)


@asset
def snap_shut():
    """A lid or a case clicked shut."""
    click = struck(high_pass(noise(0.05, 3), 2000), 0.004)
    body = struck(tone(0.12, 480, (1, 0.3, 0.2)), 0.02)
    return level(layer((0, click), (0.01, 0.7 * body), (0.05, 0.4 * click)), 0.55)


@takes(2)
def mic_thump(take):
    """A microphone knocked: a boomy thud through a speaker."""
    boom = struck(tone(0.35, (85 + 10 * take) * glide(0.35, 1.4, 1), (1, 0.6, 0.3)), 0.08)
    hum = 0.15 * faded(tone(0.35, 50, (1, 0.5)), 0.01, 0.1)
    return level(layer((0, boom), (0, hum), (0, 0.3 * struck(low_pass(noise(0.08, take), 1500), 0.01))), 0.7)


@asset
def fuse():
    """A fuse fizzing, as a seamless loop."""
    fizz = high_pass(noise(1.0, 11), 2500) * (0.6 + 0.4 * wobble(1.0, 12, 11))
    chance = np.random.default_rng(12)
    pops = [(start, 0.5 * struck(high_pass(noise(0.02, n), 1500), 0.003)) for n, start in enumerate(chance.uniform(0, 0.95, 9))]
    return level(layer((0, 0.5 * fizz), *pops, loop=1.0), 0.4)


@asset
def hiss():
    """Gas rushing from a nozzle, as a seamless loop."""
    return level(low_pass(high_pass(noise(1.0, 21), 1200), 7000) * (0.85 + 0.15 * wobble(1.0, 6, 21)), 0.45)


@takes(2)
def inflate(take):
    """Helium into a balloon: a hiss that rises as the rubber stretches."""
    squeak = struck(tone(0.4, glide(0.4, 500 + 80 * take, 900 + 120 * take)), 0.25, attack=0.05)
    rush = low_pass(high_pass(noise(0.4, take + 30), 1500), 6000) * glide(0.4, 0, 1, 0.6)
    return level(layer((0, 0.5 * rush), (0.05, 0.3 * squeak)), 0.4)


@takes(2)
def balloon_free(take):
    """A balloon's knot slipping free."""
    squeal = struck(tone(0.25, glide(0.25, 900 + 100 * take, 600)), 0.1, attack=0.01)
    return level(layer((0, squeal), (0, 0.3 * struck(high_pass(noise(0.05, take + 40), 3000), 0.01))), 0.4)


@asset
def torch_click():
    return level(struck(high_pass(noise(0.05, 50), 2500), 0.003) + 0.5 * struck(tone(0.05, 1800), 0.006), 0.5)
