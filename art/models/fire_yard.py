"""The works yard's fire corner: the brazier, what burns beside it, the generator and the fire-proof helmet."""

from art.kit.assets import asset
from art.kit.mesh import join
from art.kit.shapes import box, cone, cylinder, dome, lathe, torus


@asset
def brazier():
    """An oil drum on three short legs, holed round its middle and open at the top, its coals 0.6 m up: 0.95 m to the rim."""
    drum = lathe([(0, 0.15), (0.34, 0.15), (0.35, 0.9), (0.31, 0.9), (0.31, 0.2), (0, 0.2)], ["charcoal", "slate", "black", "black", "black"], sides=14)
    hoops = torus(0.352, 0.02, "grey", sides=14).row(2, y=0.45).at(y=0.35)
    holes = box(0.08, 0.05, 0.03, "orange").at(z=0.35, y=0.55).ringed(8)
    legs = box(0.05, 0.2, 0.05, "charcoal").at(x=0.28, y=0.08).ringed(3)
    coals = dome(0.3, "orange", sides=10).scaled(y=0.3).at(y=0.6)
    return drum + hoops + holes + legs + coals


@asset
def hay_bale():
    """A bale 1 m long, 0.5 m wide and high, tied twice round, centred."""
    bale = box(1.0, 0.5, 0.5, "sand", bevel=0.04)
    straw = box(0.96, 0.02, 0.46, "butter").row(2, y=0.26)
    twine = box(0.03, 0.52, 0.52, "brown").row(2, x=0.5)
    return bale + straw + twine


@asset
def hay_heap():
    """What a bale leaves when it has burnt: a low black heap with a few straws left, its foot at 0."""
    return dome(0.5, "charcoal", sides=12).scaled(y=0.3) + dome(0.3, "soil", sides=10).scaled(y=0.35).at(x=0.2, z=-0.1)


@asset
def pallet():
    """A pallet 1.2 m by 0.8 m and 0.15 m thick, centred: five top boards on three bearers and three bottom boards."""
    top = box(0.15, 0.025, 0.8, "wood").row(5, x=1.05 / 4).at(y=0.0625)
    bearers = box(1.2, 0.08, 0.1, "brown").row(3, z=0.35).at(y=0.01)
    bottom = box(0.15, 0.025, 0.8, "wood").row(3, x=0.525).at(y=-0.0625)
    return top + bearers + bottom


@asset
def generator():
    """A small petrol generator in its frame, 0.7 m long: a yellow tank over a grey engine."""
    frame = (box(0.7, 0.035, 0.035, "charcoal").row(2, y=0.5).at(y=0.27) + box(0.035, 0.5, 0.035, "charcoal").at(x=0.33, y=0.27)).ringed(2)
    engine = box(0.42, 0.3, 0.36, "grey", bevel=0.03).at(y=0.2, x=-0.05)
    tank = box(0.5, 0.14, 0.3, "yellow", bevel=0.04).at(y=0.44)
    cap = cylinder(0.035, 0.04, "black").at(y=0.51, x=0.15)
    exhaust = cylinder(0.04, 0.16, "silver").turned(z=90).at(x=0.22, y=0.2)
    return frame + engine + tank + cap + exhaust


@asset
def fire_helmet():
    """A firefighter's helmet, red with a brass crest and a wide brim, to sit behind a frog's eyes."""
    shell = lathe([(0, 0), (0.19, 0), (0.19, 0.015), (0.12, 0.02), (0.115, 0.1), (0.08, 0.16), (0, 0.18)], ["red", "red", "wine", "red", "red", "red"], sides=16)
    crest = box(0.03, 0.06, 0.2, "gold", bevel=0.01).at(y=0.16)
    badge = box(0.06, 0.06, 0.02, "gold").at(y=0.07, z=0.12)
    return shell + crest + badge


@asset
def burnt_board():
    """A board left by a burnt crate or pallet, charred black at its ends, centred."""
    return box(0.44, 0.05, 0.2, "charcoal", bevel=0.01) + box(0.3, 0.052, 0.16, "soil").at(x=0.02)


@asset
def pallet_rack():
    """The rack beside the brazier, drawn from the brazier's middle: a shelf 1.25 m up reaching over its rim."""
    posts = join(box(0.06, 1.21, 0.06, "slate").at(x=x, y=0.605, z=z) for x in (0.55, 1.5) for z in (-0.5, 1.3))
    shelf = box(1.3, 0.04, 1.8, "grey").at(x=0.9, y=1.23, z=0.4)
    return posts + shelf


@asset
def brazier_flames():
    """The brazier's steady fire over its coals: tongues of flame, yellow in the middle and orange round it."""
    inner = cone(0.12, 0.6, "yellow", sides=6).at(y=0.62)
    tongues = cone(0.09, 0.45, "orange", sides=5).turned(z=12).at(x=0.14, y=0.62).ringed(5)
    return inner + tongues
