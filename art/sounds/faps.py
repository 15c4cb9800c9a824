"""The catalogue's sounds: disks sliding, cells ticking, pages turning, things popping into being and away."""

from art.kit.assets import asset
from art.kit.synth import faded, glide, layer, level, low_pass, noise, struck, tone


@asset
def disk_slide():
    """A floppy disk slid into view: a short papery hiss and a click home."""
    hiss = faded(low_pass(noise(0.22, 41), 2500), 0.02, 0.08)
    return level(layer((0, hiss), (0.2, struck(tone(0.05, 1800, (1, 0.3)), 0.006))), 0.45)


@asset
def cell_tick():
    return level(struck(tone(0.04, 1400, (1, 0.2)), 0.005), 0.3)


@asset
def page():
    """A page turned: a swish that rises."""
    return level(faded(low_pass(noise(0.18, 42), 3200) * glide(0.18, 0.3, 1, 0.2), 0.01, 0.05), 0.4)


@asset
def place():
    """A pop as a thing comes into being."""
    return level(struck(tone(0.16, glide(0.16, 300, 900), (1, 0.3)), 0.04), 0.6)


@asset
def refuse():
    """A low buzz: nothing can be placed there."""
    return level(faded(tone(0.25, 110, (1, 0.6, 0.4, 0.3)), 0.005, 0.05), 0.45)


@asset
def remove():
    """A pop in reverse as a thing goes away."""
    return level(struck(tone(0.16, glide(0.16, 900, 250), (1, 0.3)), 0.05), 0.55)


@asset
def terminal_button():
    return level(layer((0, struck(tone(0.05, 2200, (1, 0.3)), 0.006)), (0.03, struck(tone(0.06, 900), 0.01))), 0.5)


@asset
def lamp_click():
    return level(struck(low_pass(noise(0.03, 43), 5000), 0.003), 0.5)
