"""The snowy farm: the pigs' pen, their saddle, the Christmas bulbs and the star over the onesie booth."""

import numpy as np

from art.kit.assets import asset
from art.kit.shapes import box, cylinder, lathe, prism


@asset
def fence():
    """Four metres of pen fence along x, from its middle: three posts and two rails, a metre high."""
    posts = cylinder(0.06, 1.05, "wood", sides=6).row(3, x=2).at(x=-2)
    rails = box(4.1, 0.1, 0.04, "brown").at(y=0.45) + box(4.1, 0.1, 0.04, "brown").at(y=0.85)
    return posts + rails.at(z=0.07)


@asset
def saddle():
    """A leather saddle for a pig's back, its seat at its origin, its horn ahead (+z)."""
    seat = box(0.42, 0.07, 0.5, "brown", bevel=0.02).at(y=-0.035, z=-0.05)
    rims = box(0.44, 0.05, 0.08, "soil").at(y=0.02, z=-0.28) + box(0.44, 0.04, 0.06, "soil").at(y=0.01, z=0.18)
    horn = cylinder(0.035, 0.12, "soil", sides=8, top_radius=0.05).at(z=0.2)
    flaps = box(0.03, 0.3, 0.34, "brown").at(x=0.22, y=-0.18, z=-0.05)
    return seat + rims + horn + flaps + flaps.scaled(x=-1)


@asset
def reins():
    """The reins, from the rider's hands at the saddle's horn forward and down to the pig's snout."""
    strap = box(0.02, 0.02, 0.42, "soil").turned(x=20).at(z=0.2)
    return strap.at(x=-0.14, y=0.12, z=0.1) + strap.at(x=0.14, y=0.12, z=0.1)


@asset
def bulb():
    """A Christmas bulb, hung from its cap at the origin."""
    glass = lathe([(0, -0.24), (0.05, -0.22), (0.08, -0.15), (0.075, -0.08), (0.04, -0.03), (0, -0.02)], "red", sides=10)
    return glass + cylinder(0.03, 0.03, "gold", sides=8).at(y=-0.03)


@asset
def broken_bulb():
    """What is left of a bulb once it is smashed: its cap and a jag of glass."""
    jag = prism([(-0.03, 0), (0.03, 0), (0.02, -0.05), (0, -0.02), (-0.02, -0.06)], 0.03, "wine")
    return cylinder(0.03, 0.03, "gold", sides=8).at(y=-0.03) + jag.at(y=-0.03)


@asset
def star():
    """A gold star of five points, a metre across, facing +z."""
    points = []
    for index in range(10):
        radius = 0.5 if index % 2 == 0 else 0.2
        angle = np.radians(90 + 36 * index)
        points.append((radius * np.cos(angle), radius * np.sin(angle)))
    return prism(points, 0.1, "gold")
