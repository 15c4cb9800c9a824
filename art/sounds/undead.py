"""The undead's noises: a zombie's slow, throaty groan."""

from art.kit.assets import takes
from art.kit.synth import buzz, faded, glide, layer, level, low_pass, noise, resonate


@takes(4)
def groan(take):
    """A long moan that sags in pitch, rough with breath."""
    seconds = 1.1 + 0.15 * take
    hertz = (95 + 12 * take) * glide(seconds, 1, 0.8 - 0.04 * take, 0.6)
    throat = resonate(buzz(seconds, hertz, harmonics=24) + 0.5 * noise(seconds, 400 + take), 500, 1100, sharpness=2)
    breath = low_pass(noise(seconds, 420 + take), 1800)
    return level(layer((0, faded(throat, attack=0.15, release=0.35)), (0, 0.25 * faded(breath, attack=0.2, release=0.4))),
                 0.6)
