"""The biplane's instruments on the flight canvas and the signs of the drone course's gates. White where the game
tints them."""

import math

from art.kit.assets import asset
from art.kit.drawing import Picture, disc, rectangle, stroke


def _ticks(count, inner, outer, width, sweep=360.0):
    """Marks round a dial, from the top clockwise."""
    marks = None
    for n in range(count):
        a = math.radians(n * sweep / count)
        mark = stroke([(0.5 + inner * math.sin(a), 0.5 - inner * math.cos(a)),
                       (0.5 + outer * math.sin(a), 0.5 - outer * math.cos(a))], width)  # fmt: skip
        marks = mark if marks is None else marks | mark
    return marks


@asset
def dial():
    """A round instrument: a dark face in a silver bezel, with ten marks and ninety small ones."""
    picture = Picture(256).fill(disc(0.49), "silver").fill(disc(0.45), "charcoal")
    picture.fill(_ticks(50, 0.38, 0.42, 0.008), "white").fill(_ticks(10, 0.33, 0.43, 0.02), "white")
    return picture


@asset
def needle():
    """A needle from the middle to the top, turning about the middle."""
    return Picture(128).fill(stroke([(0.5, 0.5), (0.5, 0.1)], 0.05) | disc(0.07))


@asset
def slot():
    """The slot that a lever slides in."""
    return Picture(64).fill(rectangle(0.3, 0.96, corner=0.15), "black")


@asset
def gate_ready():
    """A gate to fly through next: a bold ring."""
    return Picture(256).fill(disc(0.48).outline(0.05))


@asset
def gate_waiting():
    """A later gate: a dashed ring."""
    picture = Picture(256)
    for n in range(12):
        a0, a1 = math.radians(n * 30), math.radians(n * 30 + 18)
        picture.fill(stroke([(0.5 + 0.46 * math.sin(a0), 0.5 + 0.46 * math.cos(a0)),
                             (0.5 + 0.46 * math.sin(a1), 0.5 + 0.46 * math.cos(a1))], 0.03))  # fmt: skip
    return picture


@asset
def gate_violated():
    """A gate flown out of turn: a ring crossed out."""
    cross = stroke([(0.2, 0.2), (0.8, 0.8)], 0.06) | stroke([(0.2, 0.8), (0.8, 0.2)], 0.06)
    return Picture(256).fill(disc(0.48).outline(0.05) | cross)


@asset
def hoop_arrow():
    """A chevron pointing down, over the hoop to fly through next."""
    return Picture(128).fill(stroke([(0.2, 0.7), (0.5, 0.3), (0.8, 0.7)], 0.1))
