"""The scrap corner: the hedge brushed through."""

from art.kit.assets import takes
from art.kit.synth import faded, layer, level, low_pass, noise


@takes(3)
def rustle(take):
    """Leaves brushed aside: two or three soft hisses of crisp noise, each a little different."""
    swish = faded(low_pass(noise(0.22, 20 + take), 3200 + 500 * take), 0.04, 0.12)
    second = faded(low_pass(noise(0.16, 30 + take), 2600), 0.03, 0.1)
    return level(layer((0, swish), (0.09 + 0.03 * take, 0.6 * second)), 0.45)

