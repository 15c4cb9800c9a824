"""The flight school's helicopter and airship, their pad and mast, and the tower with its wall of aces."""

from art.kit.assets import asset
from art.kit.mesh import Material
from art.kit.model import Model, Node
from art.kit.sculpt import ellipsoid, sculpt
from art.kit.shapes import box, cone, cylinder, lathe, sphere, torus

GLASS = Material("glass", tint="sky", opacity=0.4)
BLUR = Material("blur", tint="silver", opacity=0.3)

# The helicopter's hub, over the middle of its cabin, and its tail rotor's, on the left of the fin.
MAIN_HUB = (0, 2.35, 0.2)
TAIL_HUB = (-0.22, 1.6, -3.6)
# Each blade runs from 0.15 to 2.05 m out, so that its zone's sweep of 2 m reaches its tip.
MAIN_RADIUS = 1.9
TAIL_RADIUS = 0.4


def _blades(radius, chord, colour):
    """Two blades out along x from a hub at the origin."""
    blade = box(radius, 0.04, chord, colour).at(x=radius / 2 + 0.15)
    return blade, blade.turned(y=180)


def _blur(radius):
    """A see-through disc where the blades sweep."""
    return cylinder(radius, 0.02, "silver", sides=20).made_of(BLUR)


def _rotor(radius, chord, colour, pitched):
    """A hub with solid blades, which turns slowly, and the blurred disc on its own turning node."""
    left, right = _blades(radius, chord, colour)
    hub = cylinder(0.16, 0.18, "charcoal", sides=8)
    if pitched:
        solid = Node("solid", children=[Node("blade_l", right), Node("blade_r", left)])
    else:
        solid = Node("solid", left + right)
    return [Node("hub", hub, children=[solid]), Node("spin", children=[Node("blurred", _blur(radius + 0.15))])]


@asset
def helicopter():
    """A two-seat trainer facing +z: a round cabin on skids, a boom to a fin, a two-bladed rotor on its mast and a
    tail rotor on the fin's left, each with a blurred disc for when it turns fast. The pilot sits on the right."""
    cabin = sculpt(ellipsoid((0, 0.95, 0.3), (0.95, 0.55, 1.45)), (-1.1, 0.3, -1.3), (1.1, 1.6, 1.9), "red", 400)
    canopy = sphere(0.9, "sky", sides=12).scaled(1, 0.75, 1.25).at(0, 1.4, 0.4).made_of(GLASS)
    boom = cylinder(0.2, 3.2, "red", sides=8, top_radius=0.1).turned(x=-90).at(0, 1.45, -0.6)
    fin = box(0.08, 1.0, 0.5, "white").turned(x=-20).at(0, 1.15, -3.6)
    stabiliser = box(1.0, 0.06, 0.3, "white").at(0, 1.4, -3.2)
    mast = cylinder(0.09, 0.5, "charcoal", sides=6).at(0, 1.95, 0.2)
    skid = cylinder(0.05, 3.0, "charcoal", sides=6).turned(x=90).at(0.75, 0.05, 1.6)
    strut = cylinder(0.04, 0.55, "charcoal", sides=6).at(0.75, 0.05, 0.9)
    skids = skid + strut + strut.at(z=-1.2)
    seat = box(0.5, 0.1, 0.5, "charcoal").at(0.35, 0.85, 0.4) + box(0.5, 0.6, 0.1, "charcoal").at(0.35, 0.9, 0.1)
    stick = cylinder(0.025, 0.45, "black", sides=6).at(0.35, 0.8, 0.95)
    lever = cylinder(0.025, 0.4, "black", sides=6).turned(x=-60).at(0.05, 0.85, 0.55)
    body = cabin + canopy + boom + fin + stabiliser + mast + skids + skids.scaled(x=-1) + seat + stick + lever
    return Model(
        [
            Node("body", body),
            Node("main_rotor", position=MAIN_HUB, children=_rotor(MAIN_RADIUS, 0.28, "charcoal", pitched=True)),
            Node("tail_rotor", position=TAIL_HUB, children=_rotor(TAIL_RADIUS, 0.12, "white", pitched=False)),
        ]
    )


@asset
def main_blade():
    """A broken-off main blade, for the debris."""
    return box(MAIN_RADIUS, 0.04, 0.28, "charcoal")


@asset
def helipad():
    """A round concrete pad with its H, 10 m across."""
    pad = cylinder(5, 0.12, "stone", sides=24)
    ring = torus(4.4, 0.12, "yellow", sides=24, thickness_sides=4).scaled(y=0.2).at(y=0.12)
    letter = box(0.5, 0.02, 3, "yellow").at(-1, 0.12) + box(0.5, 0.02, 3, "yellow").at(1, 0.12)
    return pad + ring + letter + box(2, 0.02, 0.5, "yellow").at(y=0.12)


@asset
def airship():
    """A silver hull 24 m long facing +z over a gondola, with a fan on a pylon each side. The gondola's floor is 5.5 m
    below the hull's axis; its doors, one each side, are hinged at their bottom edges and drop open outward."""
    hull = lathe(
        [(0, -12), (1.6, -11), (3.0, -8), (3.6, -4), (3.7, 0), (3.5, 4), (2.8, 8), (1.4, 11), (0, 12)],
        "silver",
        sides=16,
    ).turned(x=90)
    fin = box(0.12, 2.0, 2.2, "red").at(0, 1.2, -10)
    fins = fin + fin.turned(z=90) + fin.turned(z=180) + fin.turned(z=270)
    band = torus(3.68, 0.1, "red", sides=16, thickness_sides=4).turned(x=90).at(z=2)
    gondola = box(2.2, 1.9, 5, "white", bevel=0.1).at(0, -5.6, 0)
    windows = box(2.25, 0.5, 3.6, "sky").made_of(GLASS).at(0, -4.6, 0.3)
    struts = cylinder(0.06, 1.5, "grey", sides=6).at(0.9, -3.8, 1.5)
    struts = struts + struts.at(x=-1.8) + struts.at(z=-3) + struts.at(x=-1.8, z=-3)
    seat = box(0.5, 0.1, 0.5, "charcoal").at(0, -5.1, 1.2)
    wheel = torus(0.2, 0.03, "charcoal", sides=10, thickness_sides=4).turned(x=70).at(0, -4.5, 1.8)
    pylons = box(3.0, 0.15, 0.3, "grey").at(2.6, -4.6, 0) + box(3.0, 0.15, 0.3, "grey").at(-2.6, -4.6, 0)
    door = box(0.06, 1.4, 0.8, "red")
    return Model(
        [
            Node("hull", hull + fins + band + gondola + windows + struts + seat + wheel + pylons),
            Node("door_left", door, position=(1.13, -5.5, -1.2)),
            Node("door_right", door, position=(-1.13, -5.5, -1.2)),
            Node("fan_left", position=(4.1, -4.55, 0), children=_fan()),
            Node("fan_right", position=(-4.1, -4.55, 0), children=_fan()),
        ]
    )


def _fan():
    """A ducted fan along z, its blades on a node of their own, lying flat to turn about their own y."""
    duct = lathe([(0.75, -0.4), (0.8, -0.35), (0.8, 0.35), (0.75, 0.4)], "grey", sides=14).turned(x=90)
    blades = box(1.3, 0.05, 0.14, "charcoal") + box(1.3, 0.05, 0.14, "charcoal").turned(y=90)
    return [
        Node("duct", duct + cone(0.15, 0.3, "red", sides=8).turned(x=90).at(z=0.3)),
        Node("blades", blades),
    ]


@asset
def mast():
    """A red and white mooring mast 5 m high, its cup at the top for the airship's nose, which points -z."""
    legs = cylinder(0.1, 5, "red", sides=6, top_radius=0.07)
    frame = legs.at(x=0.5, z=0.5) + legs.at(x=-0.5, z=0.5) + legs.at(x=0.5, z=-0.5) + legs.at(x=-0.5, z=-0.5)
    rungs = box(1.1, 0.07, 0.07, "white").row(4, y=1.2).at(y=0.8, z=0.5)
    cup = cone(0.5, 0.7, "white", sides=10).turned(x=90).at(y=5.5, z=-0.2) + cylinder(0.8, 0.25, "red", sides=10).at(y=5)
    return frame + rungs + rungs.at(z=-1) + cup + cylinder(1.2, 0.2, "stone", sides=10)


@asset
def tower():
    """The control tower: a square block, its glass room on top reached by stairs round the back, facing +z."""
    block = box(6, 8, 6, "cream", bevel=0.05)
    room = box(7, 3, 7, "sky").made_of(GLASS).at(y=8.2) + box(7.4, 0.3, 7.4, "slate").at(y=8)
    roof = box(7.6, 0.3, 7.6, "slate").at(y=11.2)
    stairs = box(1.2, 0.2, 0.4, "grey")
    flight = stairs.row(20, y=0.4, z=-0.3).at(x=3.8, z=2.8)
    door = box(1.2, 2.2, 0.05, "brown").at(z=3.02)
    return block + room + roof + flight + door + cylinder(0.05, 3, "grey", sides=4).at(2, 11.5, 2)


@asset
def aces_board():
    """A wooden board with gold stars, hung on the tower's wall: the aces of the drone course."""
    board = box(3, 1.6, 0.08, "wood", bevel=0.02)
    star = cylinder(0.16, 0.04, "gold", sides=5).turned(x=90)
    return board + star.row(5, x=0.5).at(-1, 1.1, 0.06) + star.row(5, x=0.5).at(-1, 0.5, 0.06)
