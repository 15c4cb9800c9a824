"""Switches, doors, gates and lifts at work."""

from art.kit.assets import asset
from art.kit.synth import faded, glide, layer, level, low_pass, noise, struck, tone


@asset
def switch_click():
    """A rocker snapping over: a tick and a small knock."""
    tick = struck(low_pass(noise(0.04, 11), 6000), 0.004)
    knock = struck(tone(0.08, 1900, (1, 0.4)), 0.01)
    return level(layer((0, tick), (0.005, 0.5 * knock)), 0.6)


@asset
def button_click():
    """A button pressed home."""
    return level(struck(tone(0.06, 2600, (1, 0.3)), 0.006), 0.5)


@asset
def door_slide():
    """Leaves running in their tracks: a soft rolling hiss."""
    return level(faded(low_pass(noise(0.9, 12), 900), 0.08, 0.25), 0.45)


@asset
def gate_rumble():
    """Heavy cogs and pillars grinding: a low rolling rumble with a grinding edge."""
    low = faded(tone(3.0, 38 * glide(3.0, 0.9, 1.1, 1), (1, 0.6, 0.4, 0.2)), 0.3, 0.6)
    grind = faded(low_pass(noise(3.0, 13), 300), 0.3, 0.6)
    return level(layer((0, low), (0, 0.7 * grind)), 0.8)


@asset
def lift_hum():
    """An electric motor running a lift: a steady hum with a buzz."""
    return level(faded(tone(4.0, 100, (1, 0.5, 0.25, 0.12)), 0.2, 0.4), 0.5)


@asset
def bell_toll():
    """A big bell struck once: a low hum with its bright partials, ringing on for seconds."""
    hum = struck(tone(5.0, 220, (1, 0.5, 0.35, 0.2, 0.12)), 1.4)
    strike = struck(tone(0.6, 1180, (1, 0.4)), 0.12)
    return level(layer((0, hum), (0, 0.4 * strike)), 0.8)
