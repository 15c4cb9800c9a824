"""The older frog's own noises: each set of clips that its sound player picks one from."""

import numpy as np

from art.kit.assets import takes
from art.kit.synth import (
    buzz,
    faded,
    glide,
    high_pass,
    layer,
    level,
    low_pass,
    noise,
    resonate,
    struck,
    tone,
    wobble,
)

# The length of each fart, and the pitches that it passes through.
FARTS = [(0.35, (110, 80, 62)), (0.6, (75, 98, 84, 50)), (0.28, (140, 170, 120)), (0.9, (90, 66, 80, 58, 36))]


def thump(seconds, hertz):
    """A soft, low knock, falling in pitch as it dies."""
    return struck(tone(seconds, hertz * glide(seconds, 1.7, 1, 0.8, 0.7), (1, 0.35, 0.1)), seconds / 7)


def step(take, pitch=1.0):
    slap = struck(resonate(noise(0.09, 40 + take), (700 + 110 * take) * pitch, 1900 * pitch, sharpness=2), 0.01)
    return level(layer((0, thump(0.11, (110 + 10 * take) * pitch)), (0.006, level(slap, 0.8))), 0.45)


def snow_step(take, pitch=1.0):
    """Packed snow giving underfoot: a crunch of small grains over a soft thump."""
    chance = np.random.default_rng(50 + take)
    grains = [(start, struck(high_pass(noise(0.02, 60 + take * 20 + n), 2500), 0.003))
              for n, start in enumerate(np.sort(chance.uniform(0, 0.16, 26)))]  # fmt: skip
    crunch = low_pass(layer(*grains), 7000 * pitch)
    crunch *= np.linspace(1, 0.3, len(crunch))
    return level(layer((0, 0.7 * thump(0.12, (90 + 8 * take) * pitch)), (0.005, level(crunch, 0.8))), 0.45)


def impact(take, pitch=1.0):
    """A body hitting the ground hard, and wobbling."""
    smack = struck(low_pass(noise(0.16, 70 + take), 800 + 140 * take), 0.02)
    wobbled = struck(tone(0.32, (140 + 18 * take) * pitch * glide(0.32, 1, 1.35, 0.85, 1.2, 0.9, 1)), 0.06, attack=0.02)
    return level(layer((0, thump(0.4, (64 + 7 * take) * pitch)), (0, level(smack, 0.8)), (0.03, 0.3 * wobbled)), 0.85)


def fart(take, pitch=1.0):
    seconds, contour = FARTS[take - 1]
    hertz = glide(seconds, *contour) * pitch * (1 + 0.15 * wobble(seconds, 40, 80 + take))
    rasp = buzz(seconds, hertz, harmonics=40) * (1 + 0.4 * wobble(seconds, 25, 90 + take))
    body = resonate(rasp + 0.35 * noise(seconds, 100 + take), 200, 540, sharpness=2)
    return level(faded(low_pass(body, 2000), attack=0.01, release=seconds / 4), 0.7)


def cough(take, pitch=1.0):
    """One dry bark through the throat: a burst of breath shaped like "uh"."""
    seconds = 0.22
    breath = resonate(noise(seconds, 120 + take), 600 * pitch, 1250 * pitch, sharpness=3)
    voice = resonate(buzz(seconds, (170 + 15 * take) * pitch * glide(seconds, 1.2, 0.9)), 600 * pitch, 1250 * pitch)
    return struck(0.8 * breath + 0.4 * voice, 0.05, attack=0.004)


def cough_fart(take, pitch=1.0):
    """A cough that shakes one loose at the other end."""
    fart_take = (take % len(FARTS)) + 1
    return level(layer((0, cough(take, pitch)), (0.16, 0.8 * fart(fart_take, pitch * 1.1))), 0.7)


def pop(take, pitch=1.0):
    """The head going off like a cork, and a wet splutter after."""
    cork = struck(tone(0.08, (420 + 60 * take) * pitch * glide(0.08, 0.6, 1.6)), 0.015, attack=0.001)
    click = struck(high_pass(noise(0.02, 140 + take), 1500), 0.003, attack=0.0005)
    splutter = struck(resonate(noise(0.3, 150 + take), 400 * pitch, 900 * pitch, sharpness=2), 0.07)
    return level(layer((0, click), (0, cork), (0.02, 0.5 * splutter)), 0.8)


def slip(take, pitch=1.0):
    """Rubber squeaking along something smooth, then a whoosh."""
    seconds = 0.35
    squeak = tone(seconds, (900 + 120 * take) * pitch * glide(seconds, 0.8, 1.3, 1.6), (1, 0.5, 0.25))
    squeak *= 0.6 + 0.4 * tone(seconds, 28)
    whoosh = resonate(noise(0.4, 160 + take), 1200, sharpness=1) * glide(0.4, 0, 1, 0)
    return level(layer((0, faded(squeak, 0.01, 0.08)), (0.15, 0.6 * whoosh)), 0.6)


def grunt(take, pitch=1.0):
    """A short "hmph" from the chest."""
    seconds = 0.24 + 0.03 * take
    hertz = (120 + 12 * take) * pitch * glide(seconds, 1.15, 1, 0.75)
    voice = resonate(buzz(seconds, hertz), 450 * pitch, 950 * pitch) * (0.6 + 0.4 * tone(seconds, 30 + 4 * take)) ** 2
    return level(faded(voice + 0.15 * resonate(noise(seconds, 170 + take), 500), attack=0.02, release=0.08), 0.65)


def kick(take, pitch=1.0):
    """A foot swung through the air, and what it meets."""
    whoosh = resonate(noise(0.18, 180 + take), 900 + 200 * take, sharpness=1) * glide(0.18, 0, 1, 0.2)
    smack = struck(low_pass(noise(0.1, 190 + take), 2400), 0.012)
    whack = layer((0, smack), (0, 0.6 * thump(0.15, (150 + 12 * take) * pitch)))
    return level(layer((0, 0.5 * whoosh), (0.14, whack)), 0.7)


# Each set of clips, and how many takes it has.
SETS = {step: 4, snow_step: 4, impact: 4, fart: len(FARTS), cough_fart: 3, pop: 2, slip: 2, grunt: 4, kick: 3}
for maker, count in SETS.items():
    takes(count)(maker)
