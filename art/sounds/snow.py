"""Snowballs bursting and merging, and a snowman falling apart."""

from art.kit.assets import asset
from art.kit.synth import glide, layer, level, low_pass, noise, resonate, struck, tone


@asset
def snowball_pop():
    """A ball of snow bursting: a soft thump under a spray of grains."""
    thump = struck(tone(0.25, glide(0.25, 140, 70)), 0.05)
    spray = struck(resonate(noise(0.35, 11), 1400, 3200, sharpness=1), 0.07, attack=0.005)
    return level(layer((0, thump), (0.01, 0.7 * spray)), 0.55)


@asset
def snowball_merge():
    """Two balls of snow pressed into one: a muffled, squeaking crunch."""
    crunch = struck(resonate(noise(0.4, 12), 700, 1800, sharpness=2), 0.12, attack=0.03)
    squeak = struck(tone(0.2, glide(0.2, 520, 380)), 0.06)
    return level(layer((0, low_pass(crunch, 2400)), (0.05, 0.25 * squeak)), 0.5)


@asset
def snowman_collapse():
    """A snowman falling in heaps: three thumps of snow and a long settling hiss."""
    thump = struck(tone(0.3, glide(0.3, 110, 55)), 0.07)
    hiss = struck(low_pass(noise(0.9, 13), 2000), 0.3, attack=0.05)
    return level(layer((0, thump), (0.14, 0.8 * thump), (0.3, 0.6 * thump), (0.05, 0.35 * hiss)), 0.55)
