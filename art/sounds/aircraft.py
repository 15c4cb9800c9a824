"""The flight school's helicopter and airship: rotor chop, warning, blade break and the airship's fans."""

import numpy as np

from art.kit.assets import asset
from art.kit.synth import buzz, faded, high_pass, layer, level, low_pass, noise, resonate, struck, tone, wobble


@asset
def rotor_loop():
    """The chop of two blades at speed over the turbine's whine: its pitch follows the rotor, so one loop serves."""
    seconds = 1.0
    chops = [(n / 9, struck(low_pass(noise(0.09, n), 400), 0.03)) for n in range(9)]
    whine = level(high_pass(buzz(seconds, 220, harmonics=6), 300), 0.15) * (1 + 0.1 * wobble(seconds, 3, 2))
    return level(layer(*chops, (0, whine), loop=seconds), 0.6)


@asset
def warning_loop():
    """A two-tone beep that repeats every half second."""
    seconds = 0.5
    beep = faded(tone(0.12, 880, (1, 0.3)), 0.005, 0.02)
    return level(layer((0, beep), (0.16, faded(tone(0.12, 660, (1, 0.3)), 0.005, 0.02)), loop=seconds), 0.4)


@asset
def blade_break():
    """Blades snapping on something: a crack and a clatter of pieces."""
    chance = np.random.default_rng(3)
    crack = struck(high_pass(noise(0.3, 1), 900), 0.04)
    clatter = [(start, struck(resonate(noise(0.1, 2), 1200, 3000, sharpness=4), 0.02) * 0.4)
               for start in chance.uniform(0.05, 0.5, 7)]
    return level(layer((0, crack), (0, struck(tone(0.3, 90), 0.08)), *clatter), 0.8)


@asset
def airship_fan_loop():
    """The airship's fans: a soft low drone."""
    seconds = 2.0
    drone = low_pass(buzz(seconds, 70, harmonics=8), 400) * (1 + 0.15 * wobble(seconds, 5, 4))
    return level(layer((0, drone), (0, level(low_pass(noise(seconds, 5), 300), 0.3)), loop=seconds), 0.4)
