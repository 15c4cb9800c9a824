"""Clicks and chimes for menus."""

from art.kit.assets import asset
from art.kit.synth import glide, layer, level, melody, struck, tone


def _chime(score, beat=0.07):
    return level(layer(*melody(score, beat, lambda _, hertz: struck(tone(0.35, hertz, (1, 0.2, 0.08)), 0.05))), 0.45)


@asset
def click():
    return level(struck(tone(0.07, glide(0.07, 620, 1100)), 0.012), 0.45)


@asset
def move():
    return level(struck(tone(0.05, 740, (1, 0.2)), 0.008), 0.3)


@asset
def confirm():
    return _chime("E5 A5")


@asset
def back():
    return _chime("E5 A4")


@asset
def refuse():
    return _chime("D#4 . D4", beat=0.06)


@asset
def reward():
    return _chime("C5 E5 G5 C6 . G5 C6")
