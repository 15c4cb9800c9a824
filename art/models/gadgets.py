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


def _leaflet_panel(colour, fold, shut):
    """One outer panel of the leaflet, hinged on the middle one's edge at x = `fold`; shut, it lies over the middle."""
    side = 1 if fold > 0 else -1
    panel = box(0.1, 0.2, 0.002, colour).at(x=side * 0.05, y=-0.1) + box(0.07, 0.012, 0.003, "white").at(x=side * 0.05, y=0.05)
    if shut:
        # Folded over about the hinge; the left panel ends in front of the middle one, the right behind it.
        panel = panel.turned(y=180 - side * 2).at(z=0.003 * side)
    return panel.at(x=fold)


@asset
def pamphlet():
    """A leaflet of three panels, read from -z, with its shape "shut" folding the outer two over the middle."""
    middle = box(0.1, 0.2, 0.002, "cream").at(y=-0.1)
    for row in range(5):
        middle = middle + box(0.07, 0.01, 0.003, "slate" if row else "red").at(y=0.07 - row * 0.03)

    def leaflet(shut):
        return _leaflet_panel("sky", -0.05, shut) + middle + _leaflet_panel("yellow", 0.05, shut)

    return leaflet(shut=False).with_shape("shut", leaflet(shut=True))
