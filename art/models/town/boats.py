"""The boats at the jetty and the cannon on the promenade. A boat's origin is on its waterline, amidships."""

from art.kit.assets import asset
from art.kit.mesh import join
from art.kit.model import Model, Node
from art.kit.shapes import box, cylinder, dome, prism, sphere, torus, tube


def _hull(length, width, depth, keel, colour, stripe, bow=1.5):
    """A hull from its keel at y = -keel up to its gunwale, with a raked bow at +z and a stripe along its sides."""
    profile = [(-length / 2, 0), (length / 2 - depth * bow, 0), (length / 2, depth), (-length / 2, depth)]
    body = prism(profile, width, colour).turned(y=-90)
    band = box(width + 0.02, 0.08, length - depth * bow, stripe).at(y=depth - 0.16, z=-depth * bow / 2)
    return join([body, band]).at(y=-keel)


def _seat(width, colour):
    """A cushion with a back, about the root of the frog that sits on it: its top is 0.45 above."""
    cushion = box(width, 0.1, 0.45, colour, 0.03) + box(width, 0.45, 0.08, colour, 0.03).turned(x=-12).at(z=-0.22)
    return cushion.at(y=0.35)


def _wheel():
    """A steering wheel facing -z, turning about z."""
    rim = torus(0.16, 0.022, "charcoal", 10, 4).turned(x=90)
    return rim + box(0.3, 0.03, 0.02, "silver") + box(0.03, 0.3, 0.02, "silver")


@asset
def motorboat():
    """A small open launch: a helm with a wheel on the left, a passenger's bench on the right, an outboard behind."""
    hull = _hull(4.6, 1.8, 0.95, 0.45, "white", "navy")
    deck = box(1.6, 0.05, 3.4, "wood").at(y=-0.35, z=-0.3)
    console = box(0.6, 0.75, 0.4, "white", 0.05).at(-0.4, -0.3, 0.35)
    screen = box(1.5, 0.35, 0.04, "sky").turned(x=-25).at(y=0.5, z=0.75)
    motor = box(0.35, 0.6, 0.3, "charcoal", 0.05).at(y=0, z=-2.45) + cylinder(0.04, 0.7, "grey", 6).at(y=-0.7, z=-2.45)
    seats = [Node("helm_seat", _seat(0.55, "red"), (-0.4, -0.45, -0.45)),
             Node("passenger_seat", _seat(0.55, "red"), (0.45, -0.45, -0.45))]  # fmt: skip
    return Model([
        Node("body", join([hull, deck, console, screen, motor])),
        Node("steering_wheel", _wheel().turned(x=-25), (-0.4, 0.62, 0.3)),
        *seats,
    ])  # fmt: skip


@asset
def jet_ski():
    """A sit-down jet ski: a narrow hull, a saddle, and handlebars on a column with the throttle lever at the right."""
    hull = _hull(2.9, 1.0, 0.6, 0.3, "yellow", "charcoal", bow=2.2)
    saddle = box(0.42, 0.18, 1.1, "charcoal", 0.07).at(y=0.3, z=-0.35)
    column = box(0.3, 0.35, 0.4, "yellow", 0.06).turned(x=-20).at(y=0.3, z=0.45)
    bars = tube([(-0.33, 0, 0), (0.33, 0, 0)], 0.022, "charcoal", 5)
    grips = box(0.1, 0.05, 0.05, "black").at(x=0.3).paired()
    nozzle = cylinder(0.09, 0.2, "slate", 8).turned(x=90).at(y=-0.15, z=-1.55)
    return Model([
        Node("body", join([hull, saddle, column, nozzle])),
        Node("handlebars", bars + grips, (0, 0.78, 0.45)),
        Node("lever", box(0.03, 0.02, 0.12, "red").at(z=-0.06), (0.26, 0.8, 0.48)),
    ])  # fmt: skip


@asset
def dinghy():
    """A little wooden dinghy with a thwart across it and a tiller on its outboard at the stern."""
    hull = _hull(3.0, 1.4, 0.6, 0.3, "wood", "teal", bow=1.0)
    thwart = box(1.3, 0.05, 0.3, "brown").at(y=0.05, z=-0.55)
    seat = box(1.2, 0.05, 0.25, "brown").at(y=0.05, z=0.5)
    motor = box(0.25, 0.4, 0.22, "charcoal", 0.04).at(y=0.05, z=-1.6) + cylinder(0.03, 0.6, "grey", 6).at(y=-0.55, z=-1.6)
    tiller = tube([(0, 0, 0), (0, 0.05, 0.75)], 0.025, "charcoal", 5)
    return Model([
        Node("body", join([hull, thwart, seat, motor])),
        Node("tiller", tiller, (0, 0.35, -1.6)),
    ])  # fmt: skip


@asset
def cannon():
    """A circus cannon: a drum that turns on its base, and a barrel on trunnions whose bore runs along its own +y."""
    base = cylinder(1.0, 0.4, "navy", 16) + torus(1.0, 0.06, "gold", 16, 4).at(y=0.4)
    drum = cylinder(0.8, 0.7, "red", 14) + box(0.2, 0.7, 0.9, "gold").at(x=0.75).paired()
    stars = sphere(0.08, "gold", 6).at(x=0.82, y=0.35).turned(y=45).ringed(4)
    barrel = cylinder(0.42, 3.2, "red", 14, top_radius=0.36).at(y=-0.5) + torus(0.38, 0.06, "gold", 14, 4).at(y=2.7)
    barrel += torus(0.44, 0.05, "gold", 14, 4).at(y=0.3) + dome(0.42, "red", 12).scaled(y=0.6).turned(x=180).at(y=-0.5)
    hatch = box(0.6, 0.7, 0.06, "gold", 0.02).at(x=0.3, y=-0.35)
    return Model([
        Node("base", base),
        Node("turret", drum, (0, 0.4, 0), children=[
            Node("barrel", barrel, (0, 0.85, 0)),
            Node("hatch", hatch, (-0.3, 0.75, -0.83)),
        ]),
        Node("stars", stars.at(y=0.4)),
    ])  # fmt: skip
