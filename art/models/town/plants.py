"""Trees, bushes and flowers."""

from art.kit.assets import asset, variants
from art.kit.mesh import join
from art.kit.sculpt import blend, ellipsoid, sculpt
from art.kit.shapes import box, cylinder, dome, lathe, tube


def _foliage(puffs, colour, triangles):
    """A cloud of (x, y, z, radius) puffs."""
    field = blend(puffs[0][3] * 0.08, *(ellipsoid(puff[:3], puff[3]) for puff in puffs))
    reach = max(max(map(abs, puff[:3])) + puff[3] for puff in puffs) * 1.2
    return sculpt(field, [-reach] * 3, [reach] * 3, colour, triangles, cell=reach / 16)


def _trunk(radius, height):
    return lathe([(radius * 1.6, 0), (radius, height * 0.18), (radius * 0.8, height)], "brown", sides=7, crease=70)


@variants(tree_round=dict(colour="leaf"), tree_blossom=dict(colour="pink"), tree_autumn=dict(colour="gold"))
def tree(colour):
    puffs = [(0, 0.45, 0, 1.4), (1.15, -0.3, 0.3, 1), (-1, -0.2, 0.5, 1.05), (0, -0.3, -1.1, 1.1), (0.2, -0.5, 1, 0.8)]
    branch = tube([(0, 1.5, 0), (0.55, 2, 0.1), (0.9, 2.7, 0.2)], [0.14, 0.11, 0.09], "brown", sides=4)
    return _trunk(0.26, 2.8) + branch + _foliage(puffs, colour, 240).at(y=3.5)


@asset
def tree_pine():
    def tier(radius, height):
        return lathe([(0, 0.1), (radius * 0.92, 0), (radius, 0.18), (0, height)], "pine", sides=9)

    return _trunk(0.22, 1.4) + tier(1.7, 2.4).at(y=1.2) + tier(1.3, 2.1).at(y=2.5) + tier(0.9, 1.9).at(y=3.7)


@asset
def bush():
    puffs = [(0, 0.4, 0, 0.6), (0.55, 0.25, 0.1, 0.45), (-0.55, 0.22, 0, 0.42), (0, 0.2, 0.45, 0.36)]
    return _foliage(puffs, "leaf", 130)


@asset
def hedge():
    return box(2.2, 1.1, 0.8, "pine", bevel=0.18).at(y=-0.1)


@asset
def flower_tub():
    def flower(colour):
        head = lathe([(0, -0.04), (0.11, 0.02), (0.04, 0.02), (0, 0.04)], [colour, colour, "yellow"], sides=6)
        return cylinder(0.012, 0.4, "pine", sides=3) + head.at(y=0.42)

    tub = lathe([(0.3, 0), (0.38, 0.36), (0.43, 0.36), (0.43, 0.46), (0, 0.46)], "brick", sides=10)
    colours = "red", "white", "lilac", "pink"
    ring = [flower(colour).turned(x=24).at(z=0.1).turned(y=90 * n) for n, colour in enumerate(colours)]
    return tub + (dome(0.35, "leaf", sides=8).scaled(y=0.6) + join(ring)).at(y=0.45)
