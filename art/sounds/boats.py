"""The boats' engines, the jet ski's whine and the cannon's boom."""

from art.kit.assets import asset
from art.kit.synth import buzz, glide, high_pass, layer, level, low_pass, noise, resonate, struck, tone, wobble


@asset
def boat_engine_loop():
    """An outboard's burble with water slapping the hull; its pitch follows the throttle, so one loop serves."""
    seconds = 1.0
    body = low_pass(buzz(seconds, 42, harmonics=14), 520) * (1 + 0.35 * wobble(seconds, 9, 21))
    slap = level(resonate(noise(seconds, 22), 300, 700, sharpness=3) * (1 + 0.5 * wobble(seconds, 3, 23)), 0.25)
    return level(layer((0, body), (0, slap), loop=seconds), 0.5)


@asset
def jet_ski_loop():
    """A higher, buzzing two-stroke over the hiss of its jet."""
    seconds = 1.0
    body = low_pass(buzz(seconds, 96, harmonics=16), 1800) * (1 + 0.2 * wobble(seconds, 17, 24))
    hiss = level(high_pass(low_pass(noise(seconds, 25), 3000), 700), 0.25)
    return level(layer((0, body), (0, hiss), loop=seconds), 0.5)


@asset
def cannon_boom():
    """A deep thump with a crack on top, and a rolling tail."""
    thump = struck(tone(1.2, 48 * glide(1.2, 1.5, 1, 0.8), (1, 0.5, 0.25)), 0.18)
    crack = struck(high_pass(noise(0.3, 26), 900), 0.03)
    tail = struck(low_pass(noise(1.4, 27), 260), 0.35)
    return level(layer((0, thump), (0, 0.7 * crack), (0.02, tail)), 0.9)

