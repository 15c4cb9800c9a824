"""The playground's toys: things to bounce on, a vent, a swirl and a toy box."""

from art.kit.assets import asset
from art.kit.shapes import box, cylinder, lathe, torus

MAT_RADIUS = 1.9  # The trampoline's mat reaches this far from its middle.
MAT_SAG = 0.45  # How far down the mat sags, and up it bulges, at full stretch.


def _mat(lift):
    """The mat as a disc whose middle stands `lift` above its rim."""
    rings = [(0, lift), (0.6, 0.8 * lift), (1.2, 0.45 * lift), (MAT_RADIUS, 0)]
    top = [(r, y + 0.02) for r, y in rings]
    bottom = [(r, y) for r, y in reversed(rings)]
    return lathe(top + bottom, ["navy", "navy", "blue", "blue", "blue", "blue", "navy"], 16)


@asset
def trampoline_mat():
    flat = _mat(0)
    return flat.with_shape("trampolineUp", _mat(MAT_SAG)).with_shape("trampolineDown", _mat(-MAT_SAG))


@asset
def trampoline_frame():
    rim = torus(MAT_RADIUS + 0.1, 0.08, "red", sides=16, thickness_sides=4).at(y=0.7)
    leg = cylinder(0.05, 0.7, "silver", 6).at(x=MAT_RADIUS + 0.1, y=0.35)
    return rim + leg.ringed(6)


@asset
def mattress():
    pad = box(2.2, 0.3, 1.6, "sky", bevel=0.08)
    stripe = box(2.22, 0.06, 1.62, "white").at(y=0.0)
    return (pad + stripe).at(y=0.15)


@asset
def bouncy_castle():
    floor = box(5, 0.6, 5, "yellow", bevel=0.2).at(y=0.3)
    wall = box(5, 1.2, 0.4, "red", bevel=0.15).at(y=1.2, z=2.3)
    side = box(0.4, 1.2, 4.2, "red", bevel=0.15).at(y=1.2, x=2.3)
    return floor + wall + wall.turned(y=180) + side + side.turned(y=180)


@asset
def castle_tower():
    return cylinder(0.55, 3, "blue", 14).at(y=1.5) + lathe([(0.7, 0), (0, 0.9)], ["red"], 14).at(y=3)


@asset
def rubber_floor():
    return box(4, 0.15, 4, "teal", bevel=0.05).at(y=0.075) + box(3.2, 0.16, 0.2, "lime").at(y=0.08)


@asset
def vent():
    frame = box(2.4, 0.2, 2.4, "slate").at(y=0.1)
    slats = box(2.1, 0.05, 0.12, "charcoal").row(7, z=0.3).at(y=0.2, z=-0.9)
    return frame + slats


@asset
def swirl_pad():
    disc = cylinder(2.5, 0.1, "purple", 16).at(y=0.05)
    ring = torus(1.6, 0.06, "lilac", sides=16, thickness_sides=3).at(y=0.1)
    return disc + ring + torus(0.8, 0.06, "pink", sides=10, thickness_sides=3).at(y=0.1)


@asset
def toy_box():
    chest = box(1.4, 0.8, 0.9, "wood", bevel=0.04).at(y=0.4)
    lid = box(1.45, 0.12, 0.95, "brown", bevel=0.03).turned(x=-60).at(y=0.95, z=-0.6)
    return chest + lid + box(1.42, 0.1, 0.92, "gold").at(y=0.55)


@asset
def balloon_cart():
    cart = box(1.2, 0.6, 0.8, "pink", bevel=0.05).at(y=0.7)
    wheel = cylinder(0.2, 0.08, "charcoal", 10).turned(z=90).at(x=0.64, y=0.2)
    pole = cylinder(0.03, 1.4, "silver", 6).at(y=1.7)
    return cart + wheel.at(z=0.3) + wheel.at(z=-0.3) + wheel.at(x=-1.28, z=0.3) + wheel.at(x=-1.28, z=-0.3) + pole
