"""The jetty's gulls: a cry each, sliding up and falling away, no two alike."""

from art.kit.assets import takes
from art.kit.synth import faded, glide, layer, level, tone


@takes(3)
def gull(take):
    """Two or three yelps, each rising then falling, the later ones shorter."""
    pitch = 1350 + 120 * take
    yelps = []
    for n in range(1 + take % 2 + 1):
        seconds = 0.32 - 0.06 * n
        cry = tone(seconds, pitch * (1 - 0.05 * n) * glide(seconds, 0.9, 1.35, 0.7), (1, 0.35, 0.12))
        yelps.append((0.36 * n, faded(cry, 0.015, 0.12)))
    return level(layer(*yelps), 0.5)
