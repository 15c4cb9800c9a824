"""The ways across town: a teleport's whoosh, and the chime of a frog set down."""

from art.kit.assets import asset, takes
from art.kit.synth import faded, glide, high_pass, layer, level, low_pass, noise, resonate, struck, tone


@takes(2)
def whoosh(take):
    """Air rushing past, rising then falling away."""
    seconds = 0.7 + 0.1 * take
    rush = resonate(high_pass(noise(seconds, 40 + take), 300), 800 + 200 * take, 2000, sharpness=1.5)
    body = low_pass(noise(seconds, 50 + take), 1600)
    swell = glide(seconds, 0, 1, 0.2, 0)
    return level(faded((0.7 * rush + body) * swell, 0.01, 0.05), 0.5)

@asset
def spawn():
    """A bright rising sparkle."""
    sweep = struck(tone(0.5, glide(0.5, 400, 1600), (1, 0.4, 0.2)), 0.18, attack=0.02)
    chimes = [(0.12 + n * 0.07, 0.3 * struck(tone(0.35, hertz), 0.08)) for n, hertz in enumerate((1319, 1568, 2093))]
    return level(layer((0, sweep), *chimes), 0.55)
