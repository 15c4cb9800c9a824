"""A little box van with a roomy cab, its windows wide so that its driver is seen."""

from art.kit.assets import variants
from art.kit.mesh import Material, join
from art.kit.model import Model, Node
from art.kit.shapes import box, cylinder, dome, lathe, polygon, torus, tube

GLASS = Material("glass", opacity=0.35)
PAINT = Material("paint", wear=True)
WHEEL_RADIUS, HALF_TRACK, HALF_WHEELBASE = 0.4, 0.86, 1.3


def _wheel():
    """The right-hand one, about its hub."""
    r = WHEEL_RADIUS
    tyre = [(0, -0.15), (r - 0.06, -0.15), (r, -0.08), (r, 0.08), (r - 0.06, 0.15), (0.22, 0.14), (0, 0.17)]
    hub = cylinder(0.09, 0.04, "silver", 8).turned(x=90).at(y=0.17)
    return (lathe(tyre, ["charcoal"] * 5 + ["stone"], sides=14) + hub).turned(z=-90)


def _body(paint, trim):
    """The body, which dents and wears, and the windows, which do neither."""

    def rounded(width, height, depth, colour=paint, bevel=0.12):
        return box(width, height, depth, colour, bevel)

    # The windscreen leans back over the bonnet; the side windows leave the driver's head and shoulders in view.
    screen = polygon([(-0.78, 0), (0.78, 0), (0.74, 0.62), (-0.74, 0.62)], "sky").made_of(GLASS)
    side_window = polygon([(-0.55, 0), (0.5, 0), (0.5, 0.55), (-0.3, 0.55)], "sky").made_of(GLASS)
    headlamp = (cylinder(0.13, 0.08, "silver", 10) + dome(0.11, "butter").scaled(y=0.4).at(y=0.08)).turned(x=90)
    seat = rounded(0.5, 0.14, 0.5, "cream", 0.05) + rounded(0.5, 0.6, 0.14, "cream", 0.06).turned(x=-8).at(z=-0.26)
    pillar = box(0.07, 1.08, 0.07, trim)
    right_half = [
        headlamp.at(0.58, 0.78, 2.07),
        rounded(0.22, 0.12, 0.06, "wine", 0.03).at(0.7, 0.75, -2.05),
        pillar.at(0.8, 0.7, 1.12),
        pillar.at(0.8, 0.7, 0.16),
        box(0.07, 0.07, 0.98, trim).at(0.8, 1.7, 0.64),
        seat.at(0.34, 0.62, 0.45),
        box(0.02, 0.9, 0.02, "charcoal").at(0.82, 1.2, -0.5),
    ]
    body = join([
        box(1.5, 0.14, 4.0, "charcoal").at(y=0.3),
        rounded(1.72, 0.66, 1.0).at(y=0.4, z=1.6),
        rounded(1.72, 0.3, 1.1).at(y=0.4, z=0.65),
        rounded(1.7, 0.14, 1.15, paint, 0.05).at(y=1.76, z=0.62),
        rounded(1.74, 1.62, 2.1).at(y=0.4, z=-0.98),
        rounded(1.8, 0.16, 0.2, "silver", 0.06).row(2, z=4.2).at(y=0.38),
        box(0.9, 0.05, 0.05, "charcoal").row(3, y=0.1).at(y=0.62, z=2.1),
        box(1.2, 0.5, 0.02, trim).at(y=1.0, z=-2.04),
        join(right_half).paired(),
    ]).made_of(PAINT)  # fmt: skip
    windows = screen.turned(x=-22).at(y=1.06, z=1.13) + side_window.turned(y=90).at(0.81, 1.12, 0.64).paired()
    return body, windows


@variants(
    van_white=dict(paint="white", trim="teal"),
    van_green=dict(paint="frog", trim="cream"),
    van_orange=dict(paint="orange", trim="navy"),
)
def van(paint, trim):
    wheels = [
        Node(f"wheel_{end}_{side}", _wheel().scaled(x=x), (x * HALF_TRACK, WHEEL_RADIUS, z * HALF_WHEELBASE))
        for end, z in (("front", 1), ("rear", -1))
        for side, x in (("left", -1), ("right", 1))
    ]
    steering = (torus(0.17, 0.025, "charcoal", 10, 4) + box(0.32, 0.02, 0.05, "silver")).turned(x=-60)
    column = tube([(-0.34, 1.12, 0.95), (-0.34, 0.92, 1.3)], 0.025, "charcoal", sides=4)
    # The seats are where the root of a sitting frog goes.
    seats = [Node("driver_seat", position=(-0.34, 0.33, 0.45)), Node("passenger_seat", position=(0.34, 0.33, 0.45))]
    steering_wheel = Node("steering_wheel", steering, (-0.34, 1.12, 0.95))
    body, windows = _body(paint, trim)
    return Model([Node("body", body + column.made_of(PAINT)), Node("windows", windows), *wheels, steering_wheel, *seats])
