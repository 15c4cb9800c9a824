"""Things to hold up to the eye."""

from art.kit.assets import asset
from art.kit.shapes import box, cylinder


@asset
def camcorder():
    """Its lens looks along +z; the grip strap is on its right."""
    body = box(0.09, 0.1, 0.2, "charcoal", bevel=0.015).at(y=0.05)
    lens = cylinder(0.035, 0.05, "black", sides=10).turned(x=90).at(y=0.055, z=0.1)
    glass = cylinder(0.026, 0.005, "sky", sides=10).turned(x=90).at(y=0.055, z=0.148)
    screen = box(0.01, 0.06, 0.08, "slate").at(x=-0.05, y=0.06, z=0.02)
    strap = box(0.015, 0.03, 0.14, "red", bevel=0.005).at(x=0.05, y=0.04)
    light = box(0.014, 0.01, 0.014, "red").at(x=0.025, y=0.1, z=0.08)
    return body + lens + glass + screen + strap + light


@asset
def spyglass():
    """Three draws along +z, the eyepiece at the origin."""
    draws = [(0.022, 0.0, 0.13, "gold"), (0.027, 0.12, 0.14, "brown"), (0.033, 0.25, 0.15, "gold")]
    glass = None
    for radius, start, length, colour in draws:
        draw = cylinder(radius, length, colour, sides=10).turned(x=90).at(z=start)
        glass = draw if glass is None else glass + draw
    return glass + cylinder(0.036, 0.015, "brown", sides=10).turned(x=90).at(z=0.39)
