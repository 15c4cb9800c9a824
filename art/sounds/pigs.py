"""The pig's noises: the frog's sets, lower, with hooves for feet and oinks for grunts."""

from art.kit.assets import takes
from art.kit.synth import buzz, faded, glide, layer, level, low_pass, noise, resonate, struck, tone
from art.sounds import frogs

PITCH = 0.8


def _clop(take, snow=False):
    """A hoof: a hard, hollow knock, muffled in snow."""
    hertz = 330 + 40 * take
    modes = [(0, struck(tone(0.12, hertz * ratio), 0.02 / ratio) / ratio) for ratio in (1, 2.1, 3.3)]
    knock = layer(*modes, (0, struck(low_pass(noise(0.03, 200 + take), 4000), 0.004)))
    if snow:
        return level(layer((0, 0.3 * low_pass(knock, 900)), (0, frogs.snow_step(take, PITCH))), 0.45)
    return level(layer((0, knock), (0, 0.5 * frogs.thump(0.1, 120 + 8 * take))), 0.45)


@takes(4)
def step(take):
    return _clop(take)


@takes(4)
def snow_step(take):
    return _clop(take, snow=True)


@takes(4)
def grunt(take):
    """An oink: a nasal snort in two parts."""
    parts = []
    for index, start in enumerate((0, 0.13 + 0.01 * take)):
        seconds = 0.11 + 0.02 * (index == 0)
        hertz = (170 + 20 * take) * glide(seconds, 1, 1.25 - 0.2 * index, 0.8)
        snort = resonate(buzz(seconds, hertz, harmonics=30) + 0.3 * noise(seconds, 210 + take), 900, 1600, sharpness=3)
        parts.append((start, faded(snort, attack=0.01, release=0.04)))
    return level(layer(*parts), 0.65)


def _lowered(maker):
    """The frog's set of that name, at the pig's pitch."""

    def lowered(take):
        return maker(take, PITCH)

    lowered.__name__ = maker.__name__
    return lowered


# Hooves and oinks are the pig's own; the rest are the frog's, lower.
for maker, count in frogs.SETS.items():
    if maker.__name__ not in ("step", "snow_step", "grunt"):
        takes(count)(_lowered(maker))
