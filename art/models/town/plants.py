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
    return _trunk(0.26, 2.8) + branch + _foliage(puffs, colour, 72).at(y=3.5)


@asset
def tree_pine():
    def tier(radius, height):
        return lathe([(0, 0.1), (radius * 0.92, 0), (radius, 0.18), (0, height)], "pine", sides=9)

    return _trunk(0.22, 1.4) + tier(1.7, 2.4).at(y=1.2) + tier(1.3, 2.1).at(y=2.5) + tier(0.9, 1.9).at(y=3.7)


@asset
def bush():
    puffs = [(0, 0.4, 0, 0.6), (0.55, 0.25, 0.1, 0.45), (-0.55, 0.22, 0, 0.42), (0, 0.2, 0.45, 0.36)]
    return _foliage(puffs, "leaf", 44)


@asset
def hedge():
    return box(2.2, 1.1, 0.8, "pine", bevel=0.18).at(y=-0.1)


@asset
def flower_tub():
    def flower(colour):
        return lathe([(0, -0.04), (0.11, 0.02), (0, 0.04)], [colour, "yellow"], sides=5).at(y=0.24)

    tub = lathe([(0.3, 0), (0.38, 0.36), (0.43, 0.36), (0.43, 0.46), (0, 0.46)], "brick", sides=7)
    colours = "red", "white", "lilac", "pink"
    ring = [flower(colour).turned(x=24).at(z=0.14).turned(y=90 * n) for n, colour in enumerate(colours)]
    return tub + (dome(0.35, "leaf", sides=6).scaled(y=0.6) + join(ring)).at(y=0.45)


@asset
def hill():
    """A grassy mound 48 across and 6 high, with a crown of flowers on top."""
    profile = [(24, -0.05), (21, 0.7), (17, 2.1), (12, 3.9), (7, 5.2), (3, 5.85), (0, 6)]
    mound = lathe(profile, "grass", sides=20, crease=40)
    petals = lathe([(0, 0), (0.2, 0.02), (0, 0.08)], ["yellow", "white"], sides=5)
    return mound + petals.at(z=2.2).ringed(6).at(y=5.9)


@asset
def pond():
    """A round pool with a stone rim, level with the ground."""
    rim = lathe([(5.4, 0), (5.6, 0.2), (5, 0.25), (4.8, 0.05)], ["stone", "white", "stone"], sides=18)
    water = lathe([(4.9, 0.04), (0, 0.04)], "water", sides=18)
    pads = lathe([(0.4, 0.07), (0, 0.07)], "leaf", sides=6)
    return rim + water + pads.at(1.5, 0, 1).row(3, x=1.4, z=-1.2)
