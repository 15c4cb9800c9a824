"""Houses, shops and a tower to jump from."""

from art.kit.assets import asset, variants
from art.kit.mesh import join
from art.kit.model import Model, Node
from art.kit.shapes import arc, box, cone, cylinder, panel, polygon, prism, sphere, torus, tube
from art.models.town.building_parts import (
    STOREY,
    awning,
    chimney,
    door,
    flat_roof,
    on_back,
    on_sides,
    pitched_roof,
    walls,
    window,
)


def _building(shell, details):
    """Walls and roof as "mesh", and what is fixed to them as "detail", which a distant view may leave out."""
    return Model([Node("mesh", shell), Node("detail", join(details))])


@variants(
    cottage_cream=dict(wall="cream", tiles="red", trim="teal"),
    cottage_pink=dict(wall="pink", tiles="slate", trim="navy"),
)
def cottage(wall, tiles, trim):
    width, depth, height = 7.6, 5.6, 3.1
    pane = window(shutters=trim).at(y=1.05)
    shell = walls(width, height, depth, wall) + pitched_roof(depth, width, 2.2, tiles, wall).turned(y=90).at(y=height)
    return _building(shell + chimney(1.8).at(2.2, height + 1.2, -0.8), [
        (door(trim) + pane.row(2, x=4.6)).at(z=depth / 2),
        on_sides(pane, width),
        on_back(pane.row(2, x=3.6), depth),
    ])  # fmt: skip


@variants(
    house_blue=dict(wall="sky", tiles="navy", trim="red"),
    house_yellow=dict(wall="yellow", tiles="brick", trim="blue"),
    house_mint=dict(wall="mint", tiles="purple", trim="orange"),
)
def house(wall, tiles, trim):
    width, depth, height = 6, 7, 2 * STOREY
    pane = window().at(y=1)
    plain_wall = pane.row(2, x=3) + pane.row(2, x=3).at(y=STOREY)
    side_wall = pane + pane.at(y=STOREY)
    loft_light = polygon(arc(0.5, 0, 324, 9), "white") + polygon(arc(0.36, 0, 324, 9), "navy").at(z=0.02)
    front = [
        door(trim).at(x=1.4),
        window(1.8).at(-1.2, 1),
        window(shutters=trim).row(2, x=2.8).at(y=STOREY + 1),
        loft_light.at(y=height + 0.95, z=0.02),
    ]
    shell = walls(width, height, depth, wall) + pitched_roof(width, depth, 2.7, tiles, wall).at(y=height)
    return _building(shell + chimney(2.2).at(-1.5, height + 0.9, -1.5), [
        box(width + 0.12, 0.16, depth + 0.12, "white").at(y=STOREY),
        join(front).at(z=depth / 2),
        on_sides(side_wall, width),
        on_back(plain_wall, depth),
    ])  # fmt: skip


def _doughnut():
    icing = torus(0.42, 0.22, "pink", sides=9, thickness_sides=4).at(y=0.07)
    return (torus(0.42, 0.24, "wood", sides=9, thickness_sides=4) + icing).turned(x=90).at(y=0.6)


def _ice_cream():
    wafer = cone(0.36, 0.95, "wood", sides=8).turned(z=180).at(y=0.75)
    return wafer + sphere(0.42, "mint", sides=7).at(y=0.95) + sphere(0.13, "red", sides=4).at(y=1.45)


def _apple():
    stalk = tube([(0, 1, 0), (0.08, 1.35, 0)], 0.05, "brown", sides=4)
    leaf = sphere(0.2, "lime", sides=4).scaled(1.3, 0.5, 0.5).turned(z=25).at(0.3, 1.3)
    return sphere(0.56, "red", sides=8).at(y=0.55) + stalk + leaf


def _cup():
    handle = torus(0.2, 0.06, "white", sides=8, thickness_sides=4).turned(x=90).at(0.42, 0.55)
    return cylinder(0.36, 0.8, "white", sides=10).at(y=0.15) + cylinder(0.3, 0.05, "brown", sides=10).at(y=0.95) + handle


def _envelope():
    return box(1.1, 0.7, 0.08, "white").at(y=0.6) + box(0.3, 0.3, 0.1, "red").at(y=0.75)


def _column():
    return box(1.1, 0.12, 0.1, "white").at(y=1.1) + box(0.14, 0.9, 0.1, "white").row(3, x=0.4).at(y=0.6)


@variants(
    shop_bakery=dict(wall="peach", trim="wine", canvas="red", emblem=_doughnut),
    shop_ice_cream=dict(wall="lilac", trim="navy", canvas="blue", emblem=_ice_cream),
    shop_grocer=dict(wall="cream", trim="pine", canvas="leaf", emblem=_apple),
    shop_vozaroza=dict(wall="brown", trim="cream", canvas="wine", emblem=_cup),
    shop_post_office=dict(wall="red", trim="navy", canvas="navy", emblem=_envelope),
    shop_museum=dict(wall="stone", trim="slate", canvas="slate", emblem=_column),
)
def shop(wall, trim, canvas, emblem):
    width, depth, height = 8, 7, 6.6
    pane = window().at(y=4.5)
    front = [
        box(width - 0.3, 3.7, 0.2, trim),
        (door(canvas).at(x=2.6) + window(4.2, 1.7).at(-1.1, 0.7)).at(z=0.1),
        awning(5, canvas, stripes=5).at(-1.1, 3.25, 0.1),
        box(width, 0.18, 0.5, "white").at(y=3.7),
        pane.row(2, x=4.8),
        emblem().scaled(1.4, 1.4, 1).at(y=4.15, z=0.35),
    ]
    shell = walls(width, height, depth, wall) + flat_roof(width, depth, "white").at(y=height)
    return _building(shell + chimney(1).at(2.5, height, -2), [
        join(front).at(z=depth / 2),
        on_sides(pane.row(2, x=3), width),
        on_back(pane.row(3, x=2.4) + door(trim), depth),
    ])  # fmt: skip


@asset
def tower():
    width, storeys = 9, 7
    height = storeys * STOREY
    pane = panel(1.6, 1.6, "white").at(z=0.02) + panel(0.62, 1.36, "sky").row(2, x=0.72).at(y=0.12, z=0.04)
    storey = pane.row(3, x=2.6).at(y=0.7, z=width / 2).ringed(4) + box(width + 0.3, 0.2, width + 0.3, "cream")
    tank = cylinder(1.1, 1.8, "wood") + cone(1.3, 0.8, "slate").at(y=1.8)
    side_windows = window().row(2, x=5.2).at(y=1, z=width / 2).ringed(4)
    shell = walls(width, height, width, "brick") + flat_roof(width, width, "cream").at(y=height)
    return _building(shell + tank.at(-2.4, height, -2.4), [
        *(storey.at(y=level * STOREY) for level in range(1, storeys)),
        side_windows + door("navy").at(z=width / 2),
        box(0.9, 0.12, 4, "teal", bevel=0.04).at(y=height + 0.4, z=width / 2 + 1),
    ])  # fmt: skip


# The fire escape climbs one storey a flight, between landings at both ends of a side of the tower.
ESCAPE_LANE, ESCAPE_LANDING, ESCAPE_RUN, ESCAPE_FLIGHTS = 1.8, 1.2, 6.6, 7


@asset
def fire_escape():
    """Stairs that zigzag up a side of the tower, standing against the plane z = 0. They start at -x, by the wall."""
    steps = 12
    rise, tread = STOREY / steps, ESCAPE_RUN / steps
    outline = [(-ESCAPE_RUN / 2, -0.25), (ESCAPE_RUN / 2, STOREY - 0.25)]
    for n in range(steps, 0, -1):
        outline += [(-ESCAPE_RUN / 2 + n * tread, n * rise), (-ESCAPE_RUN / 2 + (n - 1) * tread, n * rise)]
    # Each flight has its railing on its far side from the wall.
    rail = tube([(-ESCAPE_RUN / 2, 1, 0), (ESCAPE_RUN / 2, STOREY + 1, 0)], 0.04, "yellow", sides=4)
    flight = prism(outline, ESCAPE_LANE - 0.1, "teal") + rail.at(z=ESCAPE_LANE / 2 - 0.05)
    end = ESCAPE_RUN / 2 + ESCAPE_LANDING / 2
    guard = tube([(ESCAPE_LANDING / 2, 1, 0), (ESCAPE_LANDING / 2, 1, 2 * ESCAPE_LANE)], 0.04, "yellow", sides=4)
    landing = box(ESCAPE_LANDING, 0.2, 2 * ESCAPE_LANE, "slate").at(y=-0.2, z=ESCAPE_LANE) + guard
    parts = []
    for level in range(ESCAPE_FLIGHTS):
        lane, way = (ESCAPE_LANE / 2, 1) if level % 2 == 0 else (ESCAPE_LANE * 1.5, -1)
        parts.append(flight.at(z=lane).scaled(x=way).at(y=level * STOREY))
        parts.append(landing.at(x=end).scaled(x=way).at(y=(level + 1) * STOREY))
    post = cylinder(0.1, ESCAPE_FLIGHTS * STOREY + 1, "navy", sides=5)
    sign = panel(1, 0.6, "red").at(z=0.05) + panel(0.6, 0.12, "white").at(y=0.24, z=0.07)
    return join([
        *parts,
        post.at(x=ESCAPE_RUN / 2 + ESCAPE_LANDING, z=2 * ESCAPE_LANE).paired(),
        sign.at(-ESCAPE_RUN / 2 - 0.7, 1.6),
    ])  # fmt: skip
