"""The bicycle, the moped and the segway that the town lends out, sized for a frog. Wheels turn about their hubs, the
handlebars about a vertical axis through the front hub, and the bicycle's crank about the bottom bracket with a pedal at
each arm."""

from art.kit.assets import asset
from art.kit.mesh import Material, join
from art.kit.model import Model, Node
from art.kit.shapes import box, cylinder, lathe, sphere, torus, tube

BIKE_WHEEL, BIKE_BASE = 0.26, 0.42  # the wheels' radius, and each hub's distance from the bottom bracket
MOPED_WHEEL, MOPED_BASE = 0.22, 0.5
SEGWAY_WHEEL, SEGWAY_TRACK = 0.22, 0.3


def _wheel(radius, width, hub="silver"):
    """About its hub, turning about x."""
    tyre = torus(radius - width * 0.5, width * 0.5, "charcoal", 16, 5).turned(z=90)
    spokes = join([box(0.012, 2 * radius - width, 0.012, hub).turned(x=angle) for angle in (0, 45, 90, 135)])
    return tyre + spokes + cylinder(0.03, width * 1.2, hub, 8).turned(z=90).at(x=width * 0.6)


def _bars(width, colour):
    grips = cylinder(0.025, 0.1, "charcoal", 6).turned(z=90).row(2, x=width - 0.1).at(x=-(width - 0.1) / 2 - 0.05)
    return tube([(-width / 2 + 0.1, 0, 0), (width / 2 - 0.1, 0, 0)], 0.016, colour, 5) + grips


@asset
def bicycle():
    hub_y = BIKE_WHEEL
    rear, front, bracket = (0, hub_y, -BIKE_BASE), (0, hub_y, BIKE_BASE), (0, 0.28, 0.02)
    seat, head = (0, 0.6, -0.13), (0, 0.64, 0.33)
    # The frame is white, for the paint that each bicycle is given.
    frame = join([
        tube([rear, seat, head, bracket, seat], 0.022, "white", 6),
        tube([rear, bracket], 0.018, "white", 6),
        tube([seat, (0, 0.64, -0.15)], 0.014, "silver", 5),
    ])  # fmt: skip
    saddle = box(0.12, 0.05, 0.2, "charcoal", 0.02).at(0, 0.65, -0.15)
    chainring = cylinder(0.08, 0.01, "silver", 12).turned(z=90).at(0.05, 0.28, 0.02)
    fork = tube([(0.04, 0, 0), (0.03, 0.4, -0.08), (-0.03, 0.4, -0.08), (-0.04, 0, 0)], 0.014, "silver", 5)
    stem = tube([(0, 0.4, -0.08), (0, 0.52, -0.12)], 0.016, "silver", 5)
    handlebars = Node("handlebars", fork + stem + _bars(0.46, "silver").at(y=0.52, z=-0.12), front, children=[
        Node("wheel_front", _wheel(BIKE_WHEEL, 0.05)),
        Node("grip_left", position=(-0.19, 0.52, -0.12)),
        Node("grip_right", position=(0.19, 0.52, -0.12)),
    ])  # fmt: skip
    arm = box(0.02, 0.11, 0.03, "slate").at(y=-0.055)
    pedal = box(0.08, 0.02, 0.05, "charcoal")
    crank = Node("crank", arm.at(x=0.07) + arm.turned(x=180).at(x=-0.07), bracket, children=[
        Node("pedal_right", pedal, (0.11, -0.11, 0)),
        Node("pedal_left", pedal, (-0.11, 0.11, 0)),
    ])  # fmt: skip
    return Model([Node("frame", frame), Node("saddle", saddle + chainring), Node("wheel_rear", _wheel(BIKE_WHEEL, 0.05),
                  rear), handlebars, crank])


@asset
def moped():
    hub_y = MOPED_WHEEL
    rear, front = (0, hub_y, -MOPED_BASE), (0, hub_y, MOPED_BASE)
    paint = "mint"
    body = join([
        box(0.32, 0.26, 0.62, paint, 0.1).at(0, 0.3, -0.32),
        box(0.34, 0.08, 0.52, "charcoal", 0.04).at(0, 0.56, -0.26),
        box(0.3, 0.05, 0.46, "slate", 0.02).at(0, 0.2, 0.14),
        box(0.28, 0.5, 0.1, paint, 0.05).turned(x=-15).at(0, 0.2, 0.36),
        box(0.2, 0.14, 0.34, "slate", 0.04).at(0.1, 0.2, -0.4),
        cylinder(0.03, 0.34, "silver", 6).turned(x=80).at(0.14, 0.18, -0.52),
        box(0.1, 0.05, 0.07, "wine", 0.02).at(0, 0.5, -0.62),
    ])  # fmt: skip
    fork = tube([(0.05, 0, 0), (0.04, 0.5, -0.14), (-0.04, 0.5, -0.14), (-0.05, 0, 0)], 0.02, "silver", 5)
    lamp = cylinder(0.06, 0.05, "silver", 10).turned(x=90).at(0, 0.56, -0.08)
    lens = cylinder(0.05, 0.01, "butter", 10).turned(x=90).at(0, 0.56, -0.05)
    handlebars = Node("handlebars", fork + lamp + _bars(0.5, "charcoal").at(y=0.64, z=-0.18), front, children=[
        Node("wheel_front", _wheel(MOPED_WHEEL, 0.08, "slate")),
        Node("lamp_on", lens.made_of(Material("moped_lamp", glow="butter"))),
        Node("lamp_off", lens),
        Node("grip_left", position=(-0.21, 0.64, -0.18)),
        Node("grip_right", position=(0.21, 0.64, -0.18)),
    ])  # fmt: skip
    feet = [Node("foot_left", position=(-0.1, 0.24, 0.12)), Node("foot_right", position=(0.1, 0.24, 0.12))]
    return Model([Node("body", body), Node("wheel_rear", _wheel(MOPED_WHEEL, 0.08, "slate"), rear), handlebars, *feet])


@asset
def segway():
    deck = box(0.5, 0.08, 0.34, "charcoal", 0.03).at(y=0.14) + box(0.4, 0.02, 0.26, "slate").at(y=0.19)
    column = tube([(0, 0.2, 0.1), (0, 0.85, 0.16)], 0.025, "silver", 6)
    guards = box(0.08, 0.12, 0.5, "red", 0.03).at(y=0.25).row(2, x=0.58).at(x=-0.29)
    handle = _bars(0.44, "charcoal").at(y=0.85, z=0.16) + box(0.1, 0.05, 0.06, "red", 0.02).at(y=0.85, z=0.16)
    wheel = lathe([(0, -0.05), (0.17, -0.06), (SEGWAY_WHEEL, -0.04), (SEGWAY_WHEEL, 0.04), (0.17, 0.06), (0, 0.05)],
                  ["charcoal"] * 4 + ["silver"], sides=16).turned(z=90)
    cap = sphere(0.05, "silver", 6).scaled(x=0.5)
    return Model([
        Node("body", deck + column + guards + handle),
        Node("wheel_left", wheel + cap.at(x=-0.06), (-SEGWAY_TRACK, SEGWAY_WHEEL, 0)),
        Node("wheel_right", wheel + cap.at(x=0.06), (SEGWAY_TRACK, SEGWAY_WHEEL, 0)),
        Node("grip_left", position=(-0.18, 0.85, 0.16)),
        Node("grip_right", position=(0.18, 0.85, 0.16)),
        Node("foot_left", position=(-0.1, 0.2, 0)),
        Node("foot_right", position=(0.1, 0.2, 0)),
    ])  # fmt: skip


@asset
def bike_rack():
    """Three hoops on a rail, a bicycle's width apart, open along x."""
    hoop = tube([(0, 0, -0.3), (0, 0.45, -0.3), (0, 0.55, -0.2), (0, 0.55, 0.2), (0, 0.45, 0.3), (0, 0, 0.3)], 0.025,
                "silver", 6)
    rail = box(2.1, 0.05, 0.08, "slate").at(y=0.02)
    return join([rail, *[hoop.at(x=x) for x in (-0.8, 0, 0.8)]])
