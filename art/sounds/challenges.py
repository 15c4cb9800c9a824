"""The zone challenges' chime for a gem that bursts."""

from art.kit.assets import asset
from art.kit.synth import layer, level, struck, tone


@asset
def gem_chime():
    """Three quick glassy notes going up."""
    notes = ((0, 1568), (0.07, 2093), (0.14, 2637))
    return level(layer(*((start, struck(tone(0.5, pitch, (1, 0.5, 0.25)), 0.2)) for start, pitch in notes)), 0.5)
