"""The biplane's radial engine, ticking over and at full throttle."""

from art.kit.assets import asset
from art.kit.synth import buzz, high_pass, layer, level, low_pass, noise, wobble


@asset
def idle_loop():
    """A slow, lumpy tick-over of a radial engine, its cylinders firing unevenly."""
    seconds = 1.0
    body = low_pass(buzz(seconds, 34, harmonics=10), 420) * (1 + 0.45 * wobble(seconds, 6, 31))
    clatter = level(high_pass(low_pass(noise(seconds, 32), 1400), 500), 0.12)
    return level(layer((0, body), (0, clatter), loop=seconds), 0.5)


@asset
def full_throttle_loop():
    """The engine flat out, with the roar of the propeller's wash over it."""
    seconds = 1.0
    body = low_pass(buzz(seconds, 68, harmonics=16), 1300) * (1 + 0.15 * wobble(seconds, 19, 33))
    wash = level(high_pass(low_pass(noise(seconds, 34), 2600), 300), 0.3)
    return level(layer((0, body), (0, wash), loop=seconds), 0.5)
