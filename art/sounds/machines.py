"""The yard's machines: the big fan's drone, a gas bottle bursting and the belts' motors."""

import numpy as np

from art.kit.assets import asset
from art.kit.synth import buzz, clock, glide, high_pass, layer, level, low_pass, noise, resonate, struck, tone, wobble


@asset
def fan_loop():
    """Rushing air chopped by the blades, over a low motor: a seamless loop."""
    seconds = 4
    air = high_pass(low_pass(noise(seconds, 31), 1800), 120)
    # Four blades at five turns a second chop the air twenty times a second.
    chop = 0.7 + 0.3 * np.sin(2 * np.pi * 20 * clock(seconds))
    motor = level(low_pass(buzz(seconds, 55), 400), 0.3)
    return level(air * chop * (1 + 0.15 * wobble(seconds, 0.5, 32)) + motor, 0.4)


@asset
def burst():
    """A gas bottle going off: a hard crack, a boom and a hiss dying away."""
    crack = struck(high_pass(noise(0.08, 41), 1500), 0.012)
    boom = struck(tone(1.2, 48 * glide(1.2, 1.6, 0.8), (1, 0.6, 0.3)), 0.25, attack=0.004)
    rumble = struck(low_pass(noise(1.4, 42), 300), 0.35, attack=0.01)
    hiss = struck(high_pass(noise(1.0, 43), 2500), 0.3, attack=0.05)
    return level(layer((0, level(crack, 0.8)), (0, boom), (0.01, level(rumble, 0.9)), (0.1, level(hiss, 0.2))), 0.9)


@asset
def hum():
    """An electric motor and its gearbox, steady: a seamless loop."""
    seconds = 3
    mains = tone(seconds, 100, (1, 0.5, 0.3, 0.15))
    gears = resonate(noise(seconds, 51), 620, 1400, sharpness=6)
    return level(mains + 0.25 * level(gears, 1) * (1 + 0.3 * wobble(seconds, 2, 52)), 0.25)
