"""Loose things, to kick and throw."""

from art.kit.assets import asset
from art.kit.model import Model, Node
from art.kit.shapes import arc, box, cylinder, dome, lathe, loft, prism, sphere, torus
from art.kit.shapes import cone as spike
from art.kit.space import rotation


@asset
def crate():
    size, batten = 0.8, 0.11
    inset = size / 2 - batten / 2
    brace = box(0.95, batten, 0.04, "sand").at(y=-batten / 2).turned(z=45).at(y=size / 2, z=size / 2 - 0.035)
    rails = box(size - 2 * batten, batten, batten, "sand").row(2, y=2 * inset).at(y=inset, z=inset)
    post = box(batten, size, batten, "sand").at(x=inset, z=inset)
    return box(size - 0.08, size - 0.04, size - 0.08, "wood").at(y=0.02) + (brace + rails + post).ringed(4)


@asset
def barrel():
    profile = [(0, 0), (0.3, 0), (0.345, 0.16), (0.365, 0.24), (0.39, 0.48), (0.365, 0.72), (0.345, 0.8), (0.3, 0.96),
               (0.26, 0.96), (0.26, 0.91), (0, 0.91)]  # fmt: skip
    return lathe(profile, ["brown", "wood", "slate", "wood", "wood", "slate", "wood", "sand", "brown", "wood"])


@asset
def cone():
    profile = [(0.17, 0.05), (0.125, 0.26), (0.085, 0.44), (0.04, 0.65), (0, 0.66)]
    return box(0.44, 0.06, 0.44, "orange", bevel=0.02) + lathe(profile, ["orange", "white", "orange", "charcoal"], 10)


@asset
def ball():
    radius = 0.3
    meridian = [(0, y, z) for z, y in arc(radius, -90, 90, 8)]
    rows = [[rotation(y=angle) @ point for point in reversed(meridian)] for angle in range(0, 361, 30)]
    colours = [colour for colour in ("red", "white", "blue", "white", "yellow", "white") for _ in range(2)]
    return loft(rows, colours, closed=False).at(y=radius)


@asset
def mug():
    # Out and down the outside, then up the inside, so that it holds nothing but looks hollow.
    profile = [(0, 0), (0.055, 0), (0.06, 0.012), (0.06, 0.11), (0.05, 0.11), (0.05, 0.016), (0, 0.016)]
    body = lathe(profile, ["sky", "sky", "sky", "white", "white", "white"], 12)
    handle = torus(0.032, 0.01, "sky", sides=10).turned(x=90).at(x=0.062, y=0.058)
    return body + handle


@asset
def rubbish():
    profile = [(0, 0), (0.13, 0.01), (0.18, 0.07), (0.19, 0.16), (0.15, 0.25), (0.05, 0.31), (0.025, 0.33),
               (0.045, 0.37), (0, 0.38)]  # fmt: skip
    sack = lathe(profile, ["charcoal"] * 5 + ["yellow"] * 3, 9).scaled(x=1.1, z=0.9)
    return sack


@asset
def bat():
    profile = [(0, 0), (0.028, 0), (0.03, 0.015), (0.018, 0.03), (0.017, 0.3), (0.03, 0.55), (0.038, 0.8),
               (0.036, 0.84), (0, 0.85)]  # fmt: skip
    return lathe(profile, ["charcoal", "charcoal", "red", "red", "wood", "wood", "wood", "wood"], 10)


# Things to swing. Each stands on its end, its grip at the bottom and up the y axis, as the bat does.


@asset
def axe():
    handle = cylinder(0.018, 0.7, "wood", 8).at(y=0.35)
    head = prism([(-0.03, 0), (0.03, 0), (0.03, 0.02), (0.16, -0.04), (0.17, 0.13), (0.03, 0.09), (-0.03, 0.1)],
                 0.03, "silver").at(y=0.58)  # fmt: skip
    return handle + head + cylinder(0.022, 0.06, "charcoal", 8).at(y=0.03)


@asset
def sword():
    blade = prism([(-0.025, 0), (0.025, 0), (0.025, 0.5), (0, 0.58), (-0.025, 0.5)], 0.008, "silver").at(y=0.2)
    guard = box(0.16, 0.025, 0.035, "gold").at(y=0.19)
    grip = cylinder(0.016, 0.17, "brown", 8).at(y=0.095)
    return blade + guard + grip + sphere(0.025, "gold", 6).at(y=0.005)


@asset
def knife():
    blade = prism([(-0.012, 0), (0.014, 0), (0.014, 0.1), (-0.012, 0.16)], 0.005, "silver").at(y=0.1)
    return blade + box(0.03, 0.1, 0.018, "charcoal", bevel=0.006).at(y=0.05)


@asset
def wrench():
    jaw = prism([(-0.05, 0), (0.05, 0), (0.05, 0.07), (0.02, 0.07), (0.02, 0.03), (-0.02, 0.03), (-0.02, 0.07),
                 (-0.05, 0.07)], 0.02, "grey").at(y=0.3)  # fmt: skip
    return box(0.03, 0.3, 0.014, "grey", bevel=0.005).at(y=0.15) + jaw


@asset
def keyboard():
    keys = box(0.045, 0.012, 0.03, "white").row(6, x=0.052).row(3, z=0.036).at(x=-0.13, y=0.018, z=-0.036)
    # Held by one end like a paddle, so it stands on its short side.
    return (box(0.36, 0.025, 0.13, "charcoal") + keys).turned(z=90).at(y=0.18)


def _fish(sides=8):
    profile = [(0, 0), (0.02, 0.02), (0.05, 0.09), (0.06, 0.16), (0.045, 0.24), (0.015, 0.3), (0, 0.31)]
    body = lathe(profile, ["teal", "sky", "sky", "sky", "teal", "teal"], sides).scaled(z=0.45)
    tail = prism([(0, 0), (-0.07, -0.07), (0.07, -0.07)], 0.01, "teal").at(y=0.01)
    return (body + tail).at(y=0.07)


@asset
def fish():
    return _fish() + box(0.012, 0.012, 0.012, "charcoal").at(x=0.03, y=0.33, z=0.015).paired()


def _egg(sides=10):
    profile = [(0, 0), (0.02, 0.004), (0.03, 0.02), (0.032, 0.04), (0.025, 0.063), (0.012, 0.076), (0, 0.08)]
    return lathe(profile if sides > 6 else profile[::2], "cream", sides)


@asset
def egg():
    return _egg()


@asset
def umbrella():
    """Closed, a furled canopy round the shaft; open, a dome over it. The game shows one or the other."""
    shaft = cylinder(0.01, 0.85, "charcoal", 6).at(y=0.1) + torus(0.04, 0.012, "brown", 8, 4).turned(x=90).at(y=0.1)
    furled = spike(0.045, 0.5, "red", 8).at(y=0.38)
    shell = dome(0.55, "red", 12).scaled(y=0.45)
    canopy = (shell + shell.flipped().painted("wine")).at(y=0.7) + cylinder(0.012, 0.05, "charcoal", 6).at(y=0.94)
    return Model([Node("shaft", shaft), Node("closed", furled), Node("open", canopy)])


def _carton(width, depth, colour):
    floor = box(width, 0.02, depth, colour).at(y=0.01)
    wall = box(width, 0.06, 0.01, colour).at(y=0.03, z=depth / 2 - 0.005)
    side = box(0.01, 0.06, depth, colour).at(x=width / 2 - 0.005, y=0.03)
    return floor + wall + wall.scaled(z=-1) + side + side.scaled(x=-1)


@asset
def egg_carton():
    """Six eggs in two rows, each its own node so that the game can take them out; the lid hinges at the back."""
    eggs = [Node(f"egg_{row * 3 + column + 1}", _egg(5).turned(x=90).at(z=-0.04),
                 ((column - 1) * 0.07, 0.05, (row - 0.5) * 0.07)) for row in range(2) for column in range(3)]  # fmt: skip
    lid = box(0.23, 0.05, 0.16, "sand", bevel=0.01).at(y=0.025, z=0.08)
    return Model([Node("tray", _carton(0.23, 0.16, "sand")), Node("lid", lid, (0, 0.06, -0.08)), *eggs])


@asset
def fish_box():
    """Three fish on ice in an open crate, each its own node so that the game can take them out."""
    ice = box(0.42, 0.02, 0.26, "white").at(y=0.03)
    laid = [Node(f"fish_{index + 1}", _fish(5).turned(z=90, y=10 * (index - 1)), (0.15, 0.08, (index - 1) * 0.075))
            for index in range(3)]
    return Model([Node("box", _carton(0.44, 0.28, "wood") + ice), *laid])
