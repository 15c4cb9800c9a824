"""The arcade cabinet on the high street, where a seated frog paints a pixel board."""

from art.kit.assets import asset
from art.kit.mesh import Material
from art.kit.model import Model, Node
from art.kit.shapes import box, cylinder, sphere

SCREEN = Material("arcade screen", glow="navy")


@asset
def arcade_cabinet():
    """A cabinet 0.8 m wide whose screen and controls face +z, with a stool before it 0.45 high; its screen glass is the
    node "screen", set apart so that it can show a picture of its own."""
    body = box(0.8, 1.75, 0.7, "purple", bevel=0.02).at(y=0.875)
    sides = box(0.05, 1.85, 0.76, "navy").at(x=0.42, y=0.925).paired()
    marquee = box(0.7, 0.2, 0.06, "yellow").at(y=1.66, z=0.37)
    bezel = box(0.7, 0.58, 0.04, "charcoal").at(y=1.28, z=0.36)
    panel = box(0.78, 0.08, 0.34, "charcoal").turned(x=15).at(y=0.98, z=0.45)
    stick = cylinder(0.012, 0.1, "black", sides=6).at(x=-0.18, y=1.04, z=0.47) + sphere(0.035, "red", sides=6).at(
        x=-0.18, y=1.13, z=0.47)
    buttons = cylinder(0.03, 0.03, "yellow", sides=8).row(3, x=0.09).turned(x=15).at(x=0.05, y=1.035, z=0.47)
    coin = box(0.12, 0.16, 0.02, "silver").at(y=0.55, z=0.36)
    stool = cylinder(0.04, 0.42, "charcoal", sides=6) + cylinder(0.2, 0.05, "red", sides=8).at(y=0.42)
    glass = box(0.6, 0.45, 0.01, "black").made_of(SCREEN).at(y=1.28, z=0.385)
    cabinet = body + sides + marquee + bezel + panel + stick + buttons + coin + stool.at(z=1.05)
    return Model([Node("cabinet", cabinet), Node("screen", glass)])
