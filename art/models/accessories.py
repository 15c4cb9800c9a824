"""What the older frog wears on its slots. A hat, helmet, pair of glasses or mask is placed from the head bone, and a
pack from the chest bone, both unturned: the head's flesh lies about (0, 0.08, 0.07) and the eyes' tops reach 0.32 up;
the back of the chest lies 0.15 behind."""

import numpy as np

from art.kit.assets import asset, variants
from art.kit.mesh import Material, join
from art.kit.model import Model, Node
from art.kit.shapes import box, cone, cylinder, lathe, loft, polygon, sphere, torus, tube
from art.kit.space import look_rotation, unit

GLASS = Material("glass", tint="sky", opacity=0.35)
# The bubble of a space helmet: round the head and eyes, closed at the neck by a collar.
BUBBLE_CENTRE, BUBBLE_RADIUS = (0, 0.13, 0.06), 0.37
# Where a mask runs round the mouth: its middle, half its width and how far ahead it reaches, from the head bone.
MOUTH, MOUTH_HALF_WIDTH, MOUTH_REACH = np.array([0, 0.065, 0.05]), 0.265, 0.225


def _cap(crown, band, peak):
    """A peaked cap, perched behind the eyes and tipped back."""
    profile = [(0, 0), (0.12, 0), (0.125, 0.05), (0.16, 0.09), (0.15, 0.11), (0, 0.115)]
    body = lathe(profile, [band, crown, crown, crown, crown], sides=14)
    visor = cylinder(0.1, 0.012, peak, sides=10).scaled(z=0.7).at(z=0.1)
    return (body + visor).turned(x=-14).at(0, 0.27, -0.05)


@asset
def nypdhat():
    """A police officer's cap, with a badge."""
    badge = sphere(0.022, "gold", sides=6).scaled(z=0.4).turned(x=-14).at(0, 0.33, 0.075)
    return _cap("navy", "black", "black") + badge


@asset
def sunglasses():
    lens = cylinder(0.085, 0.012, "black", sides=12).turned(x=90).scaled(y=0.8)
    lenses = join(lens.at(x * 0.135, 0.22, 0.2) for x in (-1, 1))
    frame = tube([(-0.08, 0.24, 0.205), (0, 0.255, 0.215), (0.08, 0.24, 0.205)], 0.008, "charcoal", sides=4)
    arms = join(tube([(x * 0.2, 0.23, 0.19), (x * 0.25, 0.2, 0.0), (x * 0.24, 0.17, -0.08)], 0.007, "charcoal", sides=4)
                for x in (-1, 1))  # fmt: skip
    return lenses + frame + arms


@asset
def beret():
    top = lathe([(0, 0), (0.13, 0), (0.17, 0.03), (0.15, 0.06), (0, 0.07)], "black", sides=14)
    stalk = cylinder(0.008, 0.025, "black", sides=4).at(y=0.065)
    return (top + stalk).turned(x=-10, z=14).at(0.02, 0.28, -0.06)


def _bubble(tint=GLASS):
    glass = sphere(BUBBLE_RADIUS, "white", sides=12).made_of(tint).at(*BUBBLE_CENTRE)
    collar = torus(0.2, 0.04, "silver", sides=12, thickness_sides=4).at(0, BUBBLE_CENTRE[1] - 0.31, 0.06)
    return glass + collar


@asset
def spacehelmet():
    lamp = cylinder(0.03, 0.04, "yellow", sides=8).at(0, BUBBLE_CENTRE[1] + BUBBLE_RADIUS - 0.01, 0.06)
    return _bubble() + lamp


@asset
def bobahelmet():
    """A bounty hunter's armoured helmet: dented paint, a dark visor slit and a rangefinder."""
    profile = [(0, -0.2), (0.3, -0.2), (0.32, 0.0), (0.3, 0.22), (0.2, 0.36), (0, 0.4)]
    shell = lathe(profile, "teal", sides=14).at(0, 0, 0.04)
    across = np.radians(np.linspace(-62, 62, 9))
    visor = loft([np.column_stack([np.sin(across) * radius, np.full(9, height), 0.04 + np.cos(across) * radius])
                  for height, radius in ((0.1, 0.325), (0.19, 0.31))], "black", closed=False)  # fmt: skip
    finder = tube([(0.27, 0.1, 0.0), (0.3, 0.32, 0.0)], 0.018, "slate", sides=5)
    return shell + visor + finder


@asset
def spacecathead():
    ear = cone(0.09, 0.14, "orange", sides=6).scaled(z=0.45)
    ears = join(ear.turned(z=-x * 25).at(x * 0.2, BUBBLE_CENTRE[1] + 0.26, 0.04) for x in (-1, 1))
    return _bubble() + ears


@asset
def flyheadspace():
    eye = sphere(0.13, "wine", sides=6)
    eyes = join(eye.at(x * 0.19, BUBBLE_CENTRE[1] + 0.2, 0.14) for x in (-1, 1))
    feelers = join(tube([(x * 0.06, 0.45, 0.1), (x * 0.12, 0.6, 0.16), (x * 0.18, 0.64, 0.22)], 0.008, "black", sides=4)
                   for x in (-1, 1))  # fmt: skip
    return _bubble() + eyes + feelers


@asset
def poophead():
    """A swirl like soft ice cream, with a window for the face."""
    rings = join(torus(radius, 0.09, "brown", sides=10, thickness_sides=4).at(0, height, 0.04)
                 for radius, height in ((0.27, -0.06), (0.21, 0.14), (0.12, 0.32)))  # fmt: skip
    tip = cone(0.09, 0.14, "brown", sides=8).turned(z=-20).at(0.02, 0.38, 0.04)
    window = sphere(0.2, "white", sides=8).scaled(z=0.4).made_of(GLASS).at(0, 0.14, 0.3)
    return rings + tip + window


@asset
def poopheadsad():
    """The swirl gone limp: it sags to one side, and its tip droops."""
    rings = join(torus(radius, 0.09, "brown", sides=10, thickness_sides=4).at(shift, height, 0.04)
                 for radius, height, shift in ((0.27, -0.08, 0), (0.22, 0.1, 0.04), (0.14, 0.25, 0.09)))  # fmt: skip
    tip = cone(0.09, 0.16, "brown", sides=8).turned(z=-95).at(0.2, 0.3, 0.04)
    window = sphere(0.2, "white", sides=8).scaled(z=0.4).made_of(GLASS).at(0, 0.12, 0.3)
    return rings + tip + window


@asset
def egghat():
    """Half an egg shell worn as a helmet, speckled."""
    shell = lathe([(0.22, 0), (0.225, 0.06), (0.2, 0.16), (0.13, 0.25), (0, 0.29)], "cream", sides=14)
    zigzag = join(cone(0.03, 0.05, "cream", sides=4).turned(z=180).at(np.cos(a) * 0.21, 0.0, np.sin(a) * 0.21)
                  for a in np.linspace(0, 2 * np.pi, 12, endpoint=False))  # fmt: skip
    specks = join(sphere(0.018, "sand", sides=4).scaled(y=0.4).at(np.cos(a) * 0.19, 0.12, np.sin(a) * 0.19)
                  for a in np.linspace(0.3, 2 * np.pi, 7, endpoint=False))  # fmt: skip
    return (shell + zigzag + specks).at(0, 0.22, -0.02)


@asset
def deadlytsharkhat():
    """A shark's head swallowing the frog's: grey above, white jaw below, with teeth round the face."""
    top = sphere(0.3, "grey", sides=12).scaled(y=0.75, z=1.2).at(0, 0.22, -0.02)
    snout = cone(0.16, 0.3, "grey", sides=10).turned(x=90).at(0, 0.34, 0.28)
    fin = cone(0.09, 0.24, "slate", sides=4).scaled(z=0.3).at(0, 0.44, -0.1)
    teeth = join(cone(0.02, 0.05, "white", sides=3).turned(z=180).at(np.sin(a) * 0.24, 0.12, np.cos(a) * 0.24)
                 for a in np.linspace(-1.2, 1.2, 9))  # fmt: skip
    eyes = join(sphere(0.03, "black", sides=6).at(x * 0.2, 0.34, 0.2) for x in (-1, 1))
    return top + snout + fin + teeth + eyes


@asset
def santahat():
    """A red stocking cap with a white brim, its tip flopped over with a bobble."""
    brim = torus(0.2, 0.05, "white", sides=14, thickness_sides=5).at(0, 0.26, -0.03)
    cap = lathe([(0.2, 0), (0.15, 0.12), (0.08, 0.22), (0, 0.28)], "red", sides=12).turned(z=-18).at(0, 0.27, -0.03)
    bobble = sphere(0.05, "white", sides=8).at(0.12, 0.5, -0.03)
    return brim + cap + bobble


@asset
def snowmanhat():
    """A snowman's head over the frog's: a ball of snow with coal eyes, a carrot nose and a black top hat."""
    ball = sphere(0.32, "white", sides=12).at(0, 0.16, 0.02)
    eyes = join(sphere(0.03, "charcoal", sides=5).at(x * 0.11, 0.26, 0.3) for x in (-1, 1))
    nose = cone(0.035, 0.16, "orange", sides=6).turned(x=90).at(0, 0.17, 0.36)
    brim = cylinder(0.22, 0.02, "black", sides=12).at(0, 0.45, 0.0)
    crown = cylinder(0.14, 0.2, "black", sides=12).at(0, 0.55, 0.0)
    return ball + eyes + nose + brim + crown


@asset
def pumpkinhead():
    """A carved pumpkin over the frog's head, lid and stalk on top."""
    body = sphere(0.34, "orange", sides=12).scaled(y=0.8).at(0, 0.15, 0.02)
    ribs = join(torus(0.3, 0.025, "brick", sides=12, thickness_sides=3).scaled(y=0.8).turned(y=a).turned(x=90)
                .at(0, 0.15, 0.02) for a in (0, 45, 90, 135))  # fmt: skip
    stalk = cylinder(0.03, 0.12, "leaf", sides=6).turned(z=12).at(0, 0.47, 0.02)
    eyes = join(cone(0.06, 0.06, "black", sides=3).turned(x=90).at(x * 0.12, 0.24, 0.33) for x in (-1, 1))
    mouth = box(0.24, 0.05, 0.02, "black").at(0, 0.06, 0.34)
    return body + ribs + stalk + eyes + mouth


@asset
def saturnhead():
    ring = torus(0.5, 0.03, "gold", sides=14, thickness_sides=3).scaled(y=0.3).turned(z=-18).at(*BUBBLE_CENTRE)
    return _bubble(Material("glass", tint="sand", opacity=0.45)) + ring


@variants(pilothat=dict(stains=False), pilothatbloody=dict(stains=True))
def pilot_hat(stains):
    """A leather flying cap over the top and back of the head, with goggles pushed up on it."""
    back = np.array([0, 0.1, -0.12])
    leather = lathe([(0.25, -0.06), (0.26, 0.06), (0.23, 0.17), (0.14, 0.26), (0, 0.29)], "brown", sides=14).at(*back)
    flaps = join(box(0.04, 0.16, 0.1, "brown", bevel=0.015).at(x * 0.25, -0.08, -0.08) for x in (-1, 1))
    rim = torus(0.055, 0.015, "silver", sides=8, thickness_sides=4).turned(x=60)
    goggles = join(rim.at(x * 0.08, 0.36, 0.02) for x in (-1, 1))
    lenses = join(cylinder(0.045, 0.01, "sky", sides=10).turned(x=60).at(x * 0.08, 0.36, 0.015) for x in (-1, 1))
    hat = leather + flaps + goggles + lenses
    if stains:
        # Splashes on the leather, each where a ray from the middle of the cap leaves it.
        rays = [(0.6, 0.4, -0.5, 0.075), (-0.7, 0.3, -0.5, 0.085), (0.1, 0.5, -0.9, 0.06), (-0.3, 0.8, 0.2, 0.05)]
        for x, y, z, size in rays:
            ray = unit(np.array([x, y, z]))
            hat += sphere(size, "red", sides=6).scaled(z=0.35).transformed(look_rotation(ray)).at(*(back + ray * 0.262))
    return hat


def _mask(colour, reach=1.07):
    """A cloth over the mouth from cheek to cheek, with its strap round the back of the head."""
    angles = np.radians(np.linspace(-82, 82, 13))
    rows = []
    for height, size in ((-0.1, 0.6), (-0.06, 0.86), (-0.015, 0.97), (0.025, 1.0), (0.06, 0.97)):
        x, z = np.sin(angles) * MOUTH_HALF_WIDTH * size, np.cos(angles) * MOUTH_REACH * size
        rows.append(MOUTH + np.column_stack([x, np.full_like(x, height), z]) * (reach, 1, reach))
    cloth = loft(rows, colour, closed=False, crease=70)
    cloth = cloth + cloth.flipped()
    strap = torus(0.27, 0.007, "charcoal", sides=14, thickness_sides=3).scaled(z=0.75).at(0, MOUTH[1] + 0.01, 0.03)
    return cloth, strap


@variants(
    facemask=dict(colour="white", mark=None),
    facemask_blue=dict(colour="sky", mark=None),
    facemask_green=dict(colour="mint", mark=None),
    facemask_pig=dict(colour="pink", mark="snout"),
    facemask_becareful=dict(colour="yellow", mark="stripes"),
    facemask_fart=dict(colour="lime", mark="cloud"),
    facemask_stayback=dict(colour="red", mark="bar"),
)
def face_mask(colour, mark):
    cloth, strap = _mask(colour)
    front = MOUTH + (0, -0.01, MOUTH_REACH * 1.09)
    marks = {
        None: [],
        "snout": [cylinder(0.06, 0.04, "pink", sides=10).turned(x=90).at(*front),
                  *(sphere(0.014, "wine", sides=4).at(*(front + (x, 0, 0.04))) for x in (-0.022, 0.022))],
        "stripes": [box(0.035, 0.1, 0.01, "black").turned(z=35).at(*(front + (x, -0.05, 0)))
                    for x in (-0.1, -0.03, 0.04, 0.11)],
        "cloud": [sphere(radius, "brown", sides=6).scaled(z=0.3).at(*(front + (x, y, 0)))
                  for x, y, radius in ((-0.04, 0, 0.03), (0, 0.015, 0.035), (0.04, 0, 0.03))],
        "bar": [box(0.14, 0.03, 0.01, "white").at(*(front + (0, -0.015, 0)))],
    }  # fmt: skip
    return join([cloth, strap, *marks[mark]])


def _straps():
    """Two straps over the shoulders and under the arms, that hold a pack on."""
    return join(tube([(x * 0.09, 0.12, -0.13), (x * 0.1, 0.16, 0.02), (x * 0.12, 0.06, 0.16), (x * 0.13, -0.1, 0.12),
                      (x * 0.12, -0.12, -0.12)], 0.012, "charcoal", sides=4) for x in (-1, 1))  # fmt: skip


@asset
def bobajetpac():
    """Two rockets on a plate, with their nozzles below."""
    plate = box(0.22, 0.3, 0.05, "slate", bevel=0.015).at(0, -0.12, -0.18)
    rocket = cylinder(0.06, 0.26, "silver", sides=10) + cone(0.06, 0.1, "red", sides=10).at(y=0.26)
    nozzle = cylinder(0.035, 0.05, "charcoal", sides=8, top_radius=0.05).at(y=-0.05)
    rockets = join((rocket + nozzle).at(x * 0.09, -0.14, -0.25) for x in (-1, 1))
    return plate + rockets + _straps()


@asset
def balloonjetpac():
    """A satchel with a reel on top, that the balloons' strings are tied to."""
    satchel = box(0.26, 0.26, 0.12, "red", bevel=0.03).at(0, -0.13, -0.22)
    reel = cylinder(0.045, 0.12, "white", sides=8).turned(z=90).at(0.06, 0.16, -0.22)
    post = cylinder(0.012, 0.1, "silver", sides=4).at(0, 0.13, -0.22)
    return satchel + reel + post + _straps()


@asset
def flypac():
    """A small pack with two thrusters and a pair of insect wings, each hinged to turn about its z axis."""
    pack = box(0.2, 0.22, 0.1, "lime", bevel=0.03).at(0, -0.1, -0.2)
    thrusters = join(cylinder(0.03, 0.08, "charcoal", sides=6).at(x * 0.06, -0.18, -0.26) for x in (-1, 1))
    around = np.radians(np.linspace(0, 360, 14, endpoint=False))
    outline = np.column_stack([0.25 + 0.25 * np.cos(around), 0.09 * np.sin(around)])
    blade = polygon(outline, "white").turned(x=90).turned(y=-12)
    blade = (blade + blade.flipped()).made_of(Material("wing", tint="sky", opacity=0.55))
    sides = (("left", -1), ("right", 1))
    wings = [Node(f"wing_{side}", blade.scaled(x=x), position=(x * 0.06, 0.06, -0.25)) for side, x in sides]
    return Model([Node("pack", pack + thrusters + _straps()), *wings])
