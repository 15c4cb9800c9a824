"""The party's selection room."""

from art.kit.assets import asset
from art.kit.synth import glide, layer, level, struck, tone


@asset
def plinth_ready():
    rise = struck(tone(0.45, glide(0.45, 330, 880), (1, 0.3, 0.1)), 0.2)
    return level(layer((0, rise), (0.18, struck(tone(0.3, 1320, (1, 0.2)), 0.1))), 0.5)


@asset
def plinth_unready():
    return level(struck(tone(0.4, glide(0.4, 700, 260), (1, 0.3, 0.1)), 0.15), 0.45)
