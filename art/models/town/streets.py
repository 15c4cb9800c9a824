"""Square tiles of road that meet edge to edge. Each has a road that leaves by its -z edge."""

import numpy as np

from art.kit.assets import asset
from art.kit.mesh import join
from art.kit.shapes import arc, loft, patch, polygon

TILE, ROAD, KERB_WIDTH = 12, 8, 0.25
# The road lies just above the ground, and its paint just above the road.
ROAD_HEIGHT, PAINT_HEIGHT, KERB_HEIGHT = 0.02, 0.035, 0.14
HALF, FOOTWAY = TILE / 2, (TILE - ROAD) / 2
# (distance from the back of the pavement, height) across a footway, and the colours between them.
FOOTWAY_SECTION = [(0, 0), *((at, KERB_HEIGHT) for at in (0, FOOTWAY - KERB_WIDTH, FOOTWAY - 0.04)), (FOOTWAY, 0)]
FOOTWAY_COLOURS = ["stone", "stone", "white", "silver"]


def _asphalt():
    return patch(TILE, TILE, "asphalt").at(y=ROAD_HEIGHT)


def _paint(width, depth):
    return patch(width, depth, "white").at(y=PAINT_HEIGHT)


def _give_way_line():
    return _paint(0.7, 0.25).row(7, x=1.1).at(z=-5.5)


def _footway():
    """Along the +x edge."""
    rows = [[(HALF - across, y, z) for z in (HALF, -HALF)] for across, y in FOOTWAY_SECTION]
    joints = patch(FOOTWAY - KERB_WIDTH, 0.05, "silver").row(3, z=TILE / 3)
    joints = joints.at(HALF - (FOOTWAY - KERB_WIDTH) / 2, KERB_HEIGHT + 0.008)
    return loft(rows, FOOTWAY_COLOURS, closed=False, crease=20) + joints


def _curved_footway(radius, steps):
    """About the corner (+x, -z), with its back at `radius`: 0 on the inside of a bend, TILE on the outside."""
    towards_road, turn = (-1, (180, 90)) if radius else (1, (90, 180))
    rows = [
        [(HALF + x, y, z - HALF) for x, z in arc(radius + towards_road * across, *turn, steps)]
        for across, y in FOOTWAY_SECTION
    ]
    return loft(rows, FOOTWAY_COLOURS, closed=False, crease=25)


@asset
def road_straight():
    return _asphalt() + _footway().paired() + _paint(0.2, 1.6).row(4, z=3)


@asset
def road_crossing():
    return _asphalt() + _footway().paired() + _paint(0.55, 3).row(7, x=1.1) + _paint(0.2, 1.6).row(2, z=9)


@asset
def road_bend():
    """Leaves by -z and +x."""
    surface = polygon([(0, 0), *arc(TILE - 1, 180, 270, 10)], "asphalt").turned(x=-90).at(y=ROAD_HEIGHT)
    dashes = join(_paint(0.2, 1.6).at(x=-HALF).turned(y=angle) for angle in np.arange(15, 90, 30))
    return (surface + dashes).at(x=HALF, z=-HALF) + _curved_footway(0, 5) + _curved_footway(TILE, 10)


@asset
def road_junction():
    """Leaves by -z, -x and +x."""
    through = (_footway() + _paint(0.2, 1.6).row(4, z=3)).turned(y=-90)
    return _asphalt() + through + _curved_footway(0, 5).paired() + _give_way_line()


@asset
def road_crossroads():
    return _asphalt() + (_curved_footway(0, 5) + _give_way_line()).ringed(4)


@asset
def paving():
    """A tile of a square, level with the pavements."""
    slabs = [
        patch(2, 2, "stone" if (column + row) % 2 else "sand").at(2 * column - 5, KERB_HEIGHT, 2 * row - 5)
        for column, row in np.ndindex(6, 6)
    ]
    # The rim's top edge has a corner wherever a slab meets it, so that the two share their edge, as a kerb and its
    # footway do. Against a rim whose long top edge no slab shares, a walker is stopped square as by a wall.
    along = np.linspace(-HALF, HALF, 7)
    edge = loft([[(x, y, HALF) for x in along] for y in (0, KERB_HEIGHT)], "stone", closed=False)
    return join(slabs) + edge.ringed(4)


@asset
def lawn():
    return patch(TILE, TILE, "grass")


@asset
def car_park():
    """A tile of tarmac with four bays across it, each 3 wide, that open towards +z."""
    bays = _paint(0.15, 5).row(5, x=3).at(z=-2.5) + _paint(12, 0.15).at(z=-5)
    return _asphalt() + bays + _paint(1.2, 0.15).row(4, x=3).at(z=3)
