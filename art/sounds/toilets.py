"""The toilets: the plop, the farts, the flush and the lid."""

from art.kit.assets import asset, takes
from art.kit.synth import buzz, faded, glide, layer, level, low_pass, noise, resonate, struck, tone, wobble


@asset
def plop():
    """Something small dropping into water."""
    drop = struck(tone(0.18, 520 * glide(0.18, 1, 1.9, 2.3)), 0.04, attack=0.003)
    splash = struck(low_pass(noise(0.12, 7), 2500), 0.02)
    return level(layer((0, 0.5 * splash), (0.01, drop)), 0.6)


@takes(2)
def fart(take):
    """A long low one, and a short rasping one."""
    seconds, contour = [(0.8, (85, 70, 92, 60, 45)), (0.35, (150, 120, 160, 110))][take - 1]
    hertz = glide(seconds, *contour) * (1 + 0.12 * wobble(seconds, 35, 200 + take))
    rasp = buzz(seconds, hertz, harmonics=36) * (1 + 0.5 * wobble(seconds, 22, 210 + take))
    body = resonate(rasp + 0.3 * noise(seconds, 220 + take), 180, 480, sharpness=2)
    return level(faded(low_pass(body, 1800), attack=0.01, release=seconds / 3), 0.75)


@asset
def flush():
    """The cistern let go: a rush of water that swirls down and gurgles away."""
    seconds = 2.4
    rush = faded(low_pass(noise(seconds, 31), 3200) * glide(seconds, 0.3, 1, 0.8, 0.35, 0.05), 0.05, 0.4)
    swirl = resonate(noise(seconds, 32), 420, 900, sharpness=2) * (0.6 + 0.4 * wobble(seconds, 5, 33))
    gulps = [(1.5 + 0.18 * n, 0.25 * struck(tone(0.15, 260 * glide(0.15, 1, 1.6)), 0.03)) for n in range(4)]
    return level(layer((0, rush), (0.1, 0.5 * swirl * glide(seconds, 0.2, 1, 0.6, 0)), *gulps), 0.7)


@asset
def lid():
    """A plastic lid dropping shut."""
    clack = struck(resonate(noise(0.12, 41), 1400, 2600, sharpness=3), 0.015)
    knock = struck(tone(0.15, 210, (1, 0.4)), 0.03)
    return level(layer((0, clack), (0, 0.6 * knock), (0.07, 0.35 * clack)), 0.55)
