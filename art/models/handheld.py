"""The two handheld games: a case with its screen facing -z, and the caps pressed on it, each cap a model of its own."""

from art.kit.assets import asset, variants
from art.kit.shapes import box, cylinder

WIDTH, HEIGHT, DEPTH = 0.16, 0.1, 0.018
SCREEN = (0.11, 0.066)  # Its middle is 0.008 above the case's.


@variants(balloon_case=dict(colour="sky", trim="navy"), kitten_case=dict(colour="red", trim="wine"))
def case(colour, trim):
    """The body, the pale screen behind its dark frame, and the rims that the five caps sit in."""
    # A box stands on its origin: each is lowered by half its height to stand about the case's middle.
    body = box(WIDTH, HEIGHT, DEPTH, colour, bevel=0.006).at(y=-HEIGHT / 2)
    frame = box(SCREEN[0] + 0.01, SCREEN[1] + 0.01, 0.002, trim).at(y=0.008 - (SCREEN[1] + 0.01) / 2, z=-DEPTH / 2)
    glass = box(SCREEN[0], SCREEN[1], 0.002, "butter").at(y=0.008 - SCREEN[1] / 2, z=-DEPTH / 2 - 0.0015)
    rims = None
    for x, y in ((-0.066, -0.03), (0.066, -0.03), (0.066, 0.03), (0.066, 0.012), (-0.066, 0.03)):
        rim = cylinder(0.011, 0.002, trim, sides=12).turned(x=90).at(x=x, y=y, z=-DEPTH / 2)
        rims = rim if rims is None else rims + rim
    return body + frame + glass + rims


@variants(cap=dict(colour="charcoal", radius=0.008), small_cap=dict(colour="slate", radius=0.005))
def button(colour, radius):
    """A round cap standing out along -z from its origin, which is where it meets the case."""
    return cylinder(radius, 0.006, colour, sides=10).turned(x=90).at(z=-0.003)
