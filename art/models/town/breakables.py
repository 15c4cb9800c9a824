"""What breaks, what is collected and where it goes."""

from art.kit.assets import asset
from art.kit.shapes import box, cylinder, lathe, sphere, tube

_BARREL = [(0, 0), (0.3, 0), (0.345, 0.16), (0.365, 0.24), (0.39, 0.48), (0.365, 0.72), (0.345, 0.8), (0.3, 0.96),
           (0.26, 0.96), (0.26, 0.91), (0, 0.91)]  # fmt: skip


@asset
def crate_plank():
    """One of the crate's sides come apart: a board with its batten, centred."""
    board = box(0.78, 0.06, 0.36, "wood", bevel=0.01).at(y=-0.03)
    return board + box(0.7, 0.05, 0.1, "sand").at(y=0.03)


@asset
def explosive_barrel():
    """A red barrel with a yellow band: it goes off."""
    return lathe(_BARREL, ["wine", "red", "charcoal", "yellow", "red", "charcoal", "red", "wine", "charcoal", "red"])


@asset
def orange_barrel():
    """The red barrel's orange fellow, with a white band: it goes off the same way."""
    return lathe(
        _BARREL, ["brick", "orange", "charcoal", "white", "orange", "charcoal", "orange", "brick", "charcoal", "orange"]
    )


@asset
def barrel_stave():
    """A curved strip of a burst barrel, centred."""
    return box(0.2, 0.9, 0.05, "red", bevel=0.015).at(y=-0.45) + box(0.21, 0.08, 0.06, "charcoal").row(2, y=0.5).at(
        y=-0.3
    )


@asset
def litter():
    """A squashed drink can, lying on its side and centred."""
    can = cylinder(0.06, 0.16, "red", sides=8, top_radius=0.045).turned(z=90).at(x=0.08)
    return can + cylinder(0.062, 0.02, "silver", sides=8).turned(z=90).at(x=0.09) + box(0.05, 0.02, 0.1, "white").at(
        y=0.05
    )


@asset
def teddy():
    """A toy bear, sitting, about 0.3 high."""
    body = sphere(0.1, "brown", sides=7).scaled(y=1.15).at(y=0.11)
    head = sphere(0.075, "brown", sides=8).at(y=0.27) + sphere(0.03, "sand", sides=5).at(y=0.26, z=0.065)
    ears = sphere(0.028, "brown", sides=5).at(x=0.055, y=0.33).paired()
    arms = tube([(0.08, 0.17, 0), (0.13, 0.1, 0.04)], 0.03, "brown", sides=5).paired()
    legs = sphere(0.04, "sand", sides=5).at(x=0.06, y=0.03, z=0.07).paired()
    eyes = sphere(0.012, "black", sides=4).at(x=0.028, y=0.29, z=0.065).paired()
    return body + head + ears + arms + legs + eyes + sphere(0.05, "sand", sides=5).at(y=0.12, z=0.06)


@asset
def toy_cabinet():
    """A glass-fronted cabinet with three shelves, 1.6 high and open at the front."""
    width, depth = 1.2, 0.45
    frame = box(0.06, 1.6, depth, "pine").at(x=width / 2 - 0.03).paired()
    back = box(width, 1.6, 0.04, "cream").at(z=-depth / 2 + 0.02)
    shelves = box(width - 0.12, 0.04, depth - 0.04, "wood").row(4, y=0.5).at(y=0.06)
    top = box(width + 0.08, 0.06, depth + 0.06, "pine", bevel=0.02).at(y=1.6)
    feet = box(0.08, 0.06, 0.08, "charcoal").at(x=width / 2 - 0.08, z=depth / 2 - 0.08).paired()
    return frame + back + shelves + top + feet + feet.at(z=-depth + 0.16)


@asset
def rubbish_chute():
    """A dented skip that litter tumbles out of, with its chute at the front."""
    skip = lathe([(0, 0), (0.5, 0), (0.62, 0.9), (0.58, 0.9), (0, 0.2)], ["teal", "teal", "charcoal", "teal"], sides=4)
    chute = tube([(0, 0.7, 0.3), (0, 0.45, 0.75)], 0.16, "slate", sides=6)
    return skip.turned(y=45) + chute + box(0.9, 0.06, 0.06, "yellow").at(y=0.6, z=0.44)


@asset
def hat_booth():
    """A striped booth to walk into, about two metres high and open at the front. Its walls come to the waist, so that
    a frog inside is seen over them."""
    post = box(0.12, 2, 0.12, "white").at(x=0.55, z=0.45).paired() + box(0.12, 2, 0.12, "white").at(x=0.55, z=-0.45).paired()
    walls = box(0.04, 0.8, 0.9, "pink").at(x=0.57, y=0.2).paired() + box(1.2, 0.8, 0.04, "pink").at(y=0.2, z=-0.47)
    roof = lathe([(0, 2.3), (0.85, 2.0), (0.85, 1.95), (0, 1.95)], ["yellow", "white", "yellow"], sides=4).turned(y=45)
    return post + walls + roof + box(1.24, 0.12, 0.12, "yellow").at(y=1.9, z=0.45)
