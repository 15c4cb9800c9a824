"""The flight school's biplane, the hoops of its race and the gates of the drone course. The biplane's origin is on the
ground under its main wheels, its nose towards +z."""

from art.kit.assets import asset
from art.kit.mesh import Material, join
from art.kit.model import Model, Node
from art.kit.shapes import box, cone, cylinder, prism, sphere, torus, tube

BLUR = Material("blur", tint="silver", opacity=0.4)
HOOP_LIGHT = Material("hoop light", glow="orange")

WHEEL_RADIUS = 0.35
TAIL_WHEEL_RADIUS = 0.15
HUB_HEIGHT = 1.35


def _wing(span, chord, colour):
    """A wing lying along x, its leading edge towards +z, rounded off at the tips."""
    profile = [(0, 0), (chord * 0.3, 0.08), (chord, 0.02), (chord, 0), (0, -0.02)]
    return prism(profile, span, colour).turned(y=-90).at(z=-chord / 2)


def _wheel(radius, width):
    """A tyre on its hub, its axle along x."""
    tyre = torus(radius * 0.75, radius * 0.25, "black", 12, 5).turned(z=90)
    return tyre + cylinder(radius * 0.45, width, "silver", 8).turned(z=90).at(x=width / 2)


@asset
def biplane():
    """A two-seat trainer: a red fuselage, white wings one above the other on struts, and a wooden propeller."""
    fuselage = prism([(-4.2, 1.2), (-3.6, 1.0), (1.9, 0.95), (2.3, 1.1), (2.3, 1.6), (1.9, 1.7), (-3.6, 1.35),
                      (-4.2, 1.4)], 0.85, "red").turned(y=-90)  # fmt: skip
    cowling = cylinder(0.5, 0.45, "silver", 12).turned(x=90).at(y=HUB_HEIGHT, z=2.05)
    cockpit = box(0.6, 0.06, 0.9, "charcoal").at(y=1.66, z=-0.4)
    screen = box(0.6, 0.22, 0.03, "sky").turned(x=-25).at(y=1.78, z=0.15)
    lower = _wing(8.0, 1.3, "white").at(y=0.95, z=0.6)
    upper = _wing(8.4, 1.3, "white").at(y=2.45, z=0.9)
    struts = join([tube([(x, 1.0, 0.8), (x, 2.45, 1.1)], 0.035, "wood", 5) for x in (-3.2, -1.1, 1.1, 3.2)])
    cabane = join([tube([(x, 1.6, 1.0), (x * 2, 2.45, 1.2)], 0.03, "charcoal", 5) for x in (-0.3, 0.3)])
    fin = prism([(-4.2, 1.2), (-3.4, 1.25), (-4.0, 2.2), (-4.3, 2.2)], 0.06, "red").turned(y=-90)
    gear = join([tube([(x * 0.35, 0.85, 0.5), (x * 0.9, WHEEL_RADIUS, 0)], 0.04, "charcoal", 5) for x in (-1, 1)])
    axle = tube([(-0.9, WHEEL_RADIUS, 0), (0.9, WHEEL_RADIUS, 0)], 0.03, "charcoal", 5)
    roundels = join([cylinder(0.4, 0.02, "navy", 10).at(x=x, y=2.52, z=0.25) for x in (-2.8, 2.8)])
    seat = box(0.45, 0.1, 0.45, "brown").at(y=1.35, z=-0.45)
    blade = join([box(0.14, 1.0, 0.04, "wood", 0.01).at(y=0.5), box(0.14, 1.0, 0.04, "wood", 0.01).at(y=-0.5)])
    blur = cylinder(1.05, 0.02, "silver", 16).turned(x=90).made_of(BLUR)
    flap = box(1.6, 0.05, 0.35, "white").at(z=-0.17)
    # The moving parts lie about their own pivots: the biplane's template places each where it turns.
    return Model([
        Node("body", join([fuselage, cowling, cockpit, screen, lower, upper, struts, cabane, fin, gear, axle, roundels,
                           seat])),
        Node("left wheel", _wheel(WHEEL_RADIUS, 0.18)),
        Node("right wheel", _wheel(WHEEL_RADIUS, 0.18).turned(y=180)),
        Node("tail wheel", _wheel(TAIL_WHEEL_RADIUS, 0.08)),
        Node("rudder", prism([(0, 0), (-0.5, 0), (-0.5, 1.0), (0, 1.0)], 0.05, "red").turned(y=-90)),
        Node("elevator", box(2.6, 0.05, 0.5, "white").at(z=-0.25)),
        Node("left aileron", flap),
        Node("right aileron", flap),
        Node("left flap", flap),
        Node("right flap", flap),
        Node("propeller", blade + cone(0.12, 0.25, "silver", 8).turned(x=90)),
        Node("propeller blur", blur),
    ])  # fmt: skip


@asset
def propeller_piece():
    """One half of a broken propeller, thrown off in a nose-over."""
    return box(0.14, 0.9, 0.04, "wood", 0.01)


@asset
def control_stick():
    """The cockpit's stick, for the pilot's hands."""
    return tube([(0, 0, 0), (0, 0.45, 0.05)], 0.025, "charcoal", 5) + sphere(0.05, "black", 6).at(y=0.45, z=0.05)


@asset
def hoop_gate():
    """A race hoop of radius 1 about its middle, upright and facing +z, to be scaled to its size."""
    ring = torus(1.0, 0.045, "orange", 24, 5).turned(x=90)
    lights = join([sphere(0.055, "orange", 6).at(x=1.0).turned(z=a) for a in range(0, 360, 45)]).made_of(HOOP_LIGHT)
    return ring + lights


@asset
def dial_face():
    """A cockpit instrument 0.12 m across, its face towards -z, where the pilot sits."""
    return cylinder(0.06, 0.03, "charcoal", 12).turned(x=90) + torus(0.06, 0.008, "silver", 12, 4).turned(x=90).at(z=-0.015)


@asset
def dial_needle():
    """A needle from the middle of a dial up to its rim, turning about z."""
    return box(0.006, 0.05, 0.004, "white").at(y=0.022)


@asset
def hoop_mast():
    """The pole under a hoop, 1 m high per unit of its scale."""
    return cylinder(0.15, 1.0, "white", 8)


@asset
def drone_gate():
    """A square gate of the drone course, 3 m across, on two legs: its opening faces +z, its middle 2.5 m up."""
    frame = join([box(3.3, 0.15, 0.15, "black").at(y=1.0 + y) for y in (0, 3)] +
                 [box(0.15, 3.0, 0.15, "black").at(x=x, y=2.5) for x in (-1.6, 1.6)])  # fmt: skip
    legs = join([box(0.12, 1.0, 0.12, "grey").at(x=x, y=0.5) for x in (-1.6, 1.6)])
    feet = join([box(0.5, 0.06, 0.8, "charcoal").at(x=x, y=0.03) for x in (-1.6, 1.6)])
    return frame + legs + feet


@asset
def course_drone():
    """A racing quad of the drone course, 0.5 m across, its nose towards +z; its rotors are nodes of their own."""
    body = box(0.16, 0.06, 0.22, "charcoal", 0.02) + box(0.1, 0.04, 0.05, "red").at(y=0.04, z=0.08)
    arms = join([tube([(0, 0, 0), (x * 0.18, 0, z * 0.18)], 0.012, "black", 4) for x in (-1, 1) for z in (-1, 1)])
    motors = join([cylinder(0.025, 0.04, "grey", 8).at(x=x * 0.18, y=-0.01, z=z * 0.18) for x in (-1, 1) for z in (-1, 1)])
    rotor = box(0.2, 0.004, 0.02, "lime").at(y=0.03) + box(0.02, 0.004, 0.2, "lime").at(y=0.03)
    return Model([Node("body", join([body, arms, motors])), Node("rotor", rotor)])  # the template places four rotors


@asset
def drone_remote():
    """A radio remote with two sticks and an aerial, held in both hands."""
    case = box(0.2, 0.1, 0.04, "charcoal", 0.015)
    sticks = join([cylinder(0.006, 0.03, "silver", 6).turned(x=-90).at(x=x, z=-0.035) for x in (-0.05, 0.05)])
    aerial = tube([(0.08, 0.05, 0), (0.1, 0.16, 0.02)], 0.005, "black", 4)
    return case + sticks + aerial
