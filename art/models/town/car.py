"""A small open car, so that its driver is seen."""

from art.kit.assets import asset, variants
from art.kit.mesh import Material, join
from art.kit.model import Model, Node
from art.kit.shapes import arc, box, cylinder, dome, lathe, polygon, torus, tube

GLASS = Material("glass", opacity=0.35)
PAINT = Material("paint", wear=True)
WHEEL_RADIUS, HALF_TRACK, HALF_WHEELBASE = 0.36, 0.8, 1.05


def _wheel():
    """The right-hand one, about its hub."""
    tyre = [(0, -0.13), (0.3, -0.13), (WHEEL_RADIUS, -0.07), (WHEEL_RADIUS, 0.07), (0.3, 0.13), (0.2, 0.12), (0, 0.16)]
    spokes = box(0.05, 0.02, 0.3, "slate").at(y=0.14)
    return (lathe(tyre, ["charcoal"] * 5 + ["white"], sides=14) + spokes + spokes.turned(y=90)).turned(z=-90)


def _parts(paint):
    """The painted panels, which dent and wear, the trim and seats around them, and the windscreen."""

    def rounded(width, height, depth, colour=paint, bevel=0.2):
        return box(width, height, depth, colour, bevel)

    wing = lathe([(0.4, -0.17), (0.47, -0.12), (0.47, 0.12), (0.4, 0.19)], paint, sides=14, crease=70).turned(z=90)
    wing, _ = wing.split(lambda points: 0.02 - points[..., 1])
    headlamp = (cylinder(0.16, 0.16, "silver", 10) + dome(0.13, "butter").scaled(y=0.5).at(y=0.16)).turned(x=90)
    seat = rounded(0.56, 0.16, 0.6, "cream", 0.06) + rounded(0.56, 0.68, 0.16, "cream", 0.07).turned(x=-10).at(z=-0.3)
    outline = arc(0.66, 0, 180, 8) * (1, 0.95)
    frame = tube([(x, y, 0) for x, y in outline], 0.035, "silver", sides=5)
    glass = polygon(outline, "sky").made_of(GLASS)
    panels = join([
        rounded(1.52, 0.7, 1.15).at(y=0.26, z=1.05),
        rounded(1.52, 0.7, 0.9).at(y=0.26, z=-1.15),
        join([rounded(0.16, 0.62, 1.9, bevel=0.07).at(0.69, 0.26, -0.1),
              wing.row(2, z=2 * HALF_WHEELBASE).at(HALF_TRACK - 0.02, WHEEL_RADIUS)]).paired(),
    ])
    trim = join([
        box(1.3, 0.12, 2.9, "charcoal").at(y=0.22),
        rounded(1.6, 0.16, 0.2, "silver", 0.07).row(2, z=3.25).at(y=0.28),
        box(0.46, 0.04, 0.04, "charcoal").row(3, y=0.08).at(y=0.6, z=1.62),
        frame.turned(x=-18).at(y=0.92, z=0.68),
        join([headlamp.at(0.46, 0.72, 1.5), rounded(0.24, 0.14, 0.1, "wine", 0.04).at(0.45, 0.6, -1.6),
              seat.at(0.32, 0.52, -0.3)]).paired(),
    ])  # fmt: skip
    return panels, trim, (glass + glass.scaled(z=-1)).turned(x=-18).at(y=0.92, z=0.68)


def _frame(steering):
    """The wheels, the steering wheel and the seats, where the root of a sitting frog goes."""
    wheels = [
        Node(f"wheel_{end}_{side}", _wheel().scaled(x=x), (x * HALF_TRACK, WHEEL_RADIUS, z * HALF_WHEELBASE))
        for end, z in (("front", 1), ("rear", -1))
        for side, x in (("left", -1), ("right", 1))
    ]
    seats = [Node("driver_seat", position=(-0.32, 0.23, -0.3)), Node("passenger_seat", position=(0.32, 0.23, -0.3))]
    return [*wheels, Node("steering_wheel", steering, (-0.32, 1.02, 0.24)), *seats]


def _column():
    steering = (torus(0.17, 0.025, "charcoal", 10, 4) + box(0.32, 0.02, 0.05, "silver")).turned(x=-65)
    column = tube([(-0.32, 1.02, 0.24), (-0.32, 0.86, 0.58)], 0.025, "charcoal", sides=4)
    return steering, column


@variants(
    car_red=dict(paint="red"), car_blue=dict(paint="blue"), car_yellow=dict(paint="yellow"), car_police=dict(paint="white")
)
def car(paint):
    steering, column = _column()
    panels, trim, windscreen = _parts(paint)
    body = (panels + trim + column).made_of(PAINT)
    return Model([Node("body", body), Node("windscreen", windscreen), *_frame(steering)])


@asset
def frog_car():
    """The older frog's car: its panels in white apart from the trim, for the paint that its material gives them."""
    steering, column = _column()
    panels, trim, windscreen = _parts("white")
    return Model([Node("paint", panels.made_of(PAINT)), Node("trim", (trim + column).made_of(PAINT)),
                  Node("windscreen", windscreen), *_frame(steering)])
