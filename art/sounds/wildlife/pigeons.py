"""The small wildlife: a pigeon's coos and the clap of its wings as it takes off."""

from art.kit.assets import asset, takes
from art.kit.synth import faded, glide, high_pass, layer, level, low_pass, noise, resonate, struck, tone


@takes(3)
def coo(take):
    """A soft throaty roll: a low hum that swells and sinks, twice or three times."""
    pitch = 300 + 25 * take
    parts = []
    for n in range(2 + take % 2):
        seconds = 0.42 - 0.08 * n
        hum = tone(seconds, pitch * glide(seconds, 0.92, 1.08, 0.85), (1, 0.5, 0.2, 0.08))
        parts.append((0.5 * n, faded(low_pass(hum, 900), 0.06, 0.15)))
    return level(layer(*parts), 0.35)


@asset
def wing_clap():
    """Four quick claps of wings, fading."""
    clap = struck(resonate(noise(0.06, 3), 1100, 2400, sharpness=1.5), 0.012, attack=0.004)
    return level(layer(*[(n * 0.09, clap * 0.75**n) for n in range(4)]), 0.5)


@asset
def wake_rumble():
    """The sand alligator waking: a deep rumble that swells for a second and a half, and a hiss of sand over it."""
    rumble = faded(low_pass(noise(2.6, 7), 120), 0.9, 1.2)
    growl = faded(tone(2.6, glide(2.6, 48, 62, 40), (1, 0.6, 0.3)), 0.8, 1.0)
    hiss = faded(high_pass(noise(2.2, 8), 2500), 0.6, 0.8)
    return level(layer((0, rumble), (0, 0.7 * growl), (0.4, 0.15 * hiss)), 0.8)
