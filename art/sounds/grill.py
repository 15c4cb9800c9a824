"""The barbecue's lid: lifted with a creak, dropped shut with a clank."""

from art.kit.assets import takes
from art.kit.synth import glide, high_pass, layer, level, noise, resonate, struck, tone


@takes(2)
def lid(take):
    if take == 1:
        creak = resonate(noise(0.35, 3), 700, 1100, sharpness=8) * glide(0.35, 0.2, 1, 0.6, 0)
        hinge = struck(tone(0.2, glide(0.2, 900, 1200)), 0.05)
        return level(layer((0, high_pass(creak, 300)), (0.25, 0.4 * hinge)), 0.5)
    clank = struck(resonate(noise(0.4, 9), 380, 950, 2100, sharpness=5), 0.08)
    thud = struck(tone(0.25, glide(0.25, 120, 80)), 0.05)
    return level(layer((0, clank), (0, 0.7 * thud)), 0.6)
