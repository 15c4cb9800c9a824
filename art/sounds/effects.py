"""What the emitters play beside their particles."""

import numpy as np

from art.kit.assets import asset, takes
from art.kit.synth import clock, faded, glide, high_pass, layer, level, low_pass, noise, resonate, struck, tone


@takes(2)
def crackle(take):
    """Sparks, fuses and flames."""
    chance = np.random.default_rng(take)
    snaps = [
        (start, struck(high_pass(noise(0.03, seed), 1800), 0.004) * chance.uniform(0.3, 1))
        for seed, start in enumerate(chance.uniform(0, 0.35, 14))
    ]
    return level(layer((0, 0.25 * faded(low_pass(noise(0.4, take), 900), 0.05, 0.2)), *snaps), 0.45)


@takes(2)
def ricochet(take):
    whine = struck(tone(0.3, glide(0.3, 2600 + 500 * take, 900)), 0.06)
    return level(layer((0, struck(noise(0.06, take), 0.008)), (0.01, 0.4 * whine)), 0.5)


@takes(2)
def crunch(take):
    """A step on sand or snow."""
    return level(struck(resonate(noise(0.2, take), 900 + 200 * take, 3000, sharpness=1), 0.04, attack=0.03), 0.3)


@takes(2)
def trotter(take):
    return level(struck(tone(0.08, 520 + 90 * take, (1, 0.5, 0.3)), 0.012), 0.35)


@asset
def flutter():
    flap = struck(resonate(noise(0.09, 1), 700, sharpness=1), 0.02, attack=0.015)
    return level(layer(*[(n * 0.075, flap * 0.8**n) for n in range(6)]), 0.5)


@asset
def popper():
    pop = struck(tone(0.1, glide(0.1, 700, 150)), 0.02) + 0.6 * struck(noise(0.1, 1), 0.01)
    chimes = [(0.08 + n * 0.06, 0.3 * struck(tone(0.4, 1047 * ratio), 0.08)) for n, ratio in enumerate((1, 1.26, 1.5, 2))]
    return level(layer((0, pop), *chimes), 0.65)


@asset
def jet_loop():
    """A jet pack's roar: rushing air over a low rumble."""
    seconds = 1.0
    roar = high_pass(low_pass(noise(seconds, 21), 2400), 250)
    rumble = low_pass(noise(seconds, 22), 160)
    return level(layer((0, roar), (0, 0.6 * rumble), loop=seconds), 0.55)


@asset
def wing_loop():
    """Insect wings beating, a buzz that swells and fades with each beat."""
    seconds = 1.0
    buzzing = low_pass(noise(seconds, 31), 1200) * (0.6 + 0.4 * np.sin(2 * np.pi * 8 * clock(seconds)))
    return level(layer((0, buzzing), loop=seconds), 0.3)


@takes(2)
def inflate(take):
    """A balloon blown up in one breath."""
    seconds = 0.35
    hiss = resonate(noise(seconds, 40 + take), 900, 2200, sharpness=2) * (0.3 + 0.7 * clock(seconds) / seconds)
    return level(faded(hiss, 0.02, 0.06), 0.35)


@takes(2)
def balloon_free(take):
    """The string slipping off as a balloon floats away."""
    squeak = struck(tone(0.25, glide(0.25, 900 + 150 * take, 1500)), 0.06)
    return level(layer((0, squeak), (0, 0.3 * struck(noise(0.05, take), 0.01))), 0.35)


@asset
def balloon_pop():
    bang = struck(high_pass(noise(0.12, 51), 500), 0.015)
    return level(layer((0, bang), (0, struck(tone(0.08, glide(0.08, 300, 90)), 0.02))), 0.7)


@asset
def head_pop():
    """A swollen head bursting: a wet smack, a deep burst and a hiss of air after it."""
    burst = struck(low_pass(noise(0.25, 77), 1800), 0.03)
    boom = struck(tone(0.3, glide(0.3, 180, 55)), 0.06)
    hiss = 0.3 * faded(high_pass(noise(0.4, 78), 2500), attack=0.02, release=0.3)
    return level(layer((0, burst), (0, boom), (0.05, hiss)), 0.85)


@asset
def egg_alarm():
    """A wind-up kitchen timer going off: a bell struck fast for two seconds."""
    strike = struck(tone(0.09, 2100, (1, 0.5, 0.3, 0.2)), 0.03)
    rings = [(0.055 * n, strike * (0.8 + 0.2 * (n % 2))) for n in range(36)]
    return level(layer(*rings), 0.8)
