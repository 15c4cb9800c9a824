"""White shapes that the interface tints."""

from art.kit import drawing
from art.kit.assets import asset
from art.kit.drawing import Picture, disc, rectangle, stroke

# A panel is 64 pixels square, and is nine-sliced 24 pixels in from each edge.
PANEL = rectangle(62 / 64, 62 / 64, corner=22 / 64)


@asset
def panel():
    return Picture(64).fill(PANEL)


@asset
def panel_outline():
    return Picture(64).fill(PANEL - PANEL.grown(-5 / 64))


@asset
def circle():
    return Picture(256).fill(disc(0.49))


@asset
def ring():
    return Picture(256).fill(disc(0.49) - disc(0.43))


@asset
def arrow():
    """Points to the right."""
    return Picture(128).fill(stroke([(0.36, 0.2), (0.66, 0.5), (0.36, 0.8)], 0.17))


@asset
def tick():
    return Picture(128).fill(stroke([(0.2, 0.54), (0.42, 0.75), (0.8, 0.28)], 0.17))


@asset
def cross():
    return Picture(128).fill(stroke([(0.24, 0.24), (0.76, 0.76)], 0.17).paired())


@asset
def star():
    return Picture(128).fill(drawing.star(5, 0.42, 0.2).grown(0.05).moved(y=0.035))


@asset
def sunburst():
    return Picture(512).fill(drawing.star(14, 0.47, 0.3).grown(0.02))


@asset
def frog_face():
    """In colour, for the loading bar."""
    picture = Picture(128).fill(rectangle(0.92, 0.56, (0.5, 0.66), 0.28) | disc(0.19, (0.28, 0.33)).paired(), "frog")
    picture.fill(disc(0.13, (0.28, 0.33)).paired(), "white").fill(disc(0.06, (0.3, 0.34)).paired(), "black")
    return picture.fill(stroke([(0.22, 0.64), (0.35, 0.74), (0.5, 0.77)], 0.05).paired(), "pine")
