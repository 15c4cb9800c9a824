"""The drone course's chime for a gate passed and buzz for one flown out of turn."""

from art.kit.assets import asset
from art.kit.synth import buzz, layer, level, low_pass, struck, tone


@asset
def chime():
    """Two bright bell notes, the second a fifth above."""
    first = struck(tone(0.6, 880, (1, 0.4, 0.2)), 0.25)
    second = struck(tone(0.8, 1320, (1, 0.4, 0.2)), 0.3)
    return level(layer((0, first), (0.12, second)), 0.6)


@asset
def buzz_wrong():
    """A short, rough low buzz."""
    return level(struck(low_pass(buzz(0.45, 110, harmonics=12), 1500), 0.3), 0.5)
