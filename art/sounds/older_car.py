"""The older car of the Race Tracks: eight loops whose pitch and level the car sets, and four knocks."""

from art.kit.assets import asset
from art.kit.synth import buzz, faded, high_pass, layer, level, low_pass, noise, resonate, struck, wobble


def _loop(seconds, *parts):
    return layer(*[(0, part) for part in parts], loop=seconds)


@asset
def older_engine_loop():
    """A four-pot hum at 600 revolutions a minute, which the car pitches up with its revs."""
    seconds = 1.0
    body = low_pass(buzz(seconds, 40, harmonics=14), 900) * (1 + 0.2 * wobble(seconds, 20, 5))
    return level(_loop(seconds, body, level(low_pass(noise(seconds, 3), 200), 0.25)), 0.5)


@asset
def older_engine_extra_loop():
    """The induction's snarl that joins the engine high in its revs."""
    seconds = 1.0
    snarl = resonate(noise(seconds, 5), 700, 1100, sharpness=4) * (1 + 0.3 * wobble(seconds, 31, 3))
    return level(_loop(seconds, high_pass(snarl, 300)), 0.35)


@asset
def older_transmission_loop():
    """The gearbox's whine."""
    seconds = 1.0
    return level(_loop(seconds, low_pass(buzz(seconds, 220, harmonics=3), 1800)), 0.25)


@asset
def older_wind_loop():
    """The air going by, louder with the speed."""
    seconds = 2.0
    return level(_loop(seconds, high_pass(low_pass(noise(seconds, 17), 1200), 150)), 0.3)


@asset
def older_skid_loop():
    """Rubber sliding on asphalt."""
    seconds = 1.0
    squeal = resonate(noise(seconds, 19), 1300, 2100, sharpness=6) * (1 + 0.3 * wobble(seconds, 9, 3))
    return level(_loop(seconds, high_pass(squeal, 500)), 0.45)


@asset
def older_offroad_loop():
    """Tyres rumbling over dirt and stones."""
    seconds = 1.0
    rumble = low_pass(noise(seconds, 23), 350) * (1 + 0.6 * wobble(seconds, 13, 7))
    return level(_loop(seconds, rumble), 0.55)


@asset
def older_drag_loop():
    """The body scraping along hard ground."""
    seconds = 1.0
    return level(_loop(seconds, resonate(noise(seconds, 29), 2500, 4000, sharpness=3)), 0.35)


@asset
def older_drag_offroad_loop():
    """The body ploughing through dirt."""
    seconds = 1.0
    return level(_loop(seconds, low_pass(noise(seconds, 31), 600)), 0.45)


@asset
def older_bump():
    """A wheel landing hard: the thump of a ramp's landing."""
    return level(struck(low_pass(noise(0.4, 37), 160), 0.12), 0.9)


@asset
def older_impact():
    """The body striking a wall."""
    crunch = struck(low_pass(noise(0.5, 41), 1400), 0.08)
    return level(layer((0, crunch), (0.02, struck(low_pass(buzz(0.3, 70), 300), 0.1))), 0.9)


@asset
def older_impact_offroad():
    """The body striking soft ground."""
    return level(struck(low_pass(noise(0.4, 43), 400), 0.1), 0.8)


@asset
def older_scratch():
    """A scrape of paint on concrete."""
    return level(faded(high_pass(noise(0.25, 47), 1500), 0.01, 0.1), 0.5)


@asset
def older_bell():
    """The finish line's bell: one bright strike."""
    from art.kit.synth import tone

    return level(struck(tone(1.2, 880, (1, 0.5, 0.35, 0.2)), 0.35), 0.7)
