"""The playground's toys answering what lands on them."""

from art.kit.assets import asset
from art.kit.synth import glide, layer, level, low_pass, noise, struck, tone


def _springy(seconds, hertz, bend, take):
    """A soft thump whose pitch bends up and back, as a rubber skin does."""
    body = struck(tone(seconds, hertz * glide(seconds, 1, bend, 0.95, 1.05, 1), (1, 0.5, 0.2)), seconds / 3, attack=0.01)
    puff = struck(low_pass(noise(seconds / 2, take), 700), 0.03)
    return layer((0, body), (0, 0.5 * puff))


@asset
def mattress_flump():
    return level(_springy(0.45, 85, 1.15, 1), 0.7)


@asset
def castle_boing():
    return level(_springy(0.6, 140, 1.6, 2), 0.7)


@asset
def rubber_bounce():
    return level(_springy(0.3, 190, 1.4, 3), 0.6)


@asset
def trampoline_twang():
    return level(_springy(0.7, 110, 1.9, 4), 0.7)
