"""The alligator's noises: jaws snapping shut, a hiss from the throat and the wet burst of its end."""

from art.kit.assets import asset, takes
from art.kit.synth import buzz, faded, glide, layer, level, low_pass, noise, resonate, struck, tone


@takes(3)
def alligator_bite(take):
    """Two rows of teeth meeting: a hard clack over a short, heavy thud."""
    clack = struck(resonate(noise(0.08, 300 + take), 2400 + 200 * take, 4200, sharpness=3), 0.012)
    thud = struck(tone(0.18, 95 + 10 * take, harmonics=(1, 2)), 0.05)
    return level(layer((0, clack), (0.004, 0.7 * thud)), 0.8)


@takes(3)
def alligator_hiss(take):
    """A long breath forced through the throat, with a growl under it."""
    seconds = 1.1 + 0.2 * take
    breath = resonate(noise(seconds, 320 + take), 3000, 5200, sharpness=2)
    growl = low_pass(buzz(seconds, 55 * glide(seconds, 1, 0.9), harmonics=16), 500)
    return level(faded(breath + 0.4 * growl, attack=0.15, release=0.3), 0.6)


@asset
def alligator_burst():
    """A wet pop and the splatter after it."""
    pop = struck(low_pass(noise(0.3, 340), 1800), 0.06)
    boom = struck(tone(0.5, 60, harmonics=(1, 2, 3)), 0.12)
    splatter = faded(resonate(noise(0.7, 341), 900, 2100, sharpness=2), attack=0.02, release=0.4)
    return level(layer((0, pop), (0, boom), (0.05, 0.5 * splatter)), 0.9)



@asset
def alligator_death():
    """A last breath let out: a hiss that sinks and a growl that dies under it."""
    seconds = 1.8
    breath = faded(resonate(noise(seconds, 342), 2600, 4600, sharpness=2), attack=0.05, release=1.2)
    growl = low_pass(buzz(seconds, 70 * glide(seconds, 1, 0.6), harmonics=16), 450)
    return level(layer((0, breath), (0, 0.5 * faded(growl, attack=0.05, release=0.9))), 0.7)
