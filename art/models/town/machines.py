"""The yard's machines: the depot's belt line and treadmill, the big fan, gas bottles, the blast pad in its pit and
the trolley on casters. Each stands on y = 0 unless it says otherwise."""

from art.kit.assets import asset
from art.kit.shapes import box, cylinder, lathe, sphere, torus, tube

BELT_LENGTH = 8  # Metres of belt on one conveyor section, along z.
BELT_WIDTH = 1.2
BELT_HEIGHT = 0.8  # The running surface, which a quad with the scrolling material covers.
FAN_AXIS = 1.8  # The big fan's axis above the ground.

_BOTTLE = [(0, 0), (0.2, 0), (0.22, 0.03), (0.22, 0.9), (0.2, 1.0), (0.13, 1.07), (0.06, 1.1), (0, 1.1)]


@asset
def conveyor():
    """A belt section: side rails over rollers on four legs, its belt surface left to the scrolling quad."""
    rail = box(0.08, 0.18, BELT_LENGTH, "yellow", bevel=0.02).at(x=BELT_WIDTH / 2 + 0.04, y=BELT_HEIGHT - 0.05)
    bed = box(BELT_WIDTH, 0.12, BELT_LENGTH, "slate").at(y=BELT_HEIGHT - 0.13)
    roller = cylinder(0.1, BELT_WIDTH, "silver", 8).turned(z=90).at(x=BELT_WIDTH / 2, y=BELT_HEIGHT - 0.12)
    leg = box(0.1, BELT_HEIGHT - 0.14, 0.1, "charcoal").at(x=BELT_WIDTH / 2)
    foot = box(0.24, 0.04, 0.24, "charcoal").at(x=BELT_WIDTH / 2)
    legs = (leg + foot).paired().row(3, z=BELT_LENGTH / 2 - 0.3)
    return rail.paired() + bed + roller.row(2, z=BELT_LENGTH - 0.2) + legs


@asset
def belt_end():
    """A bin with a sloped lip at the end of the line, that what the belt carries falls into."""
    walls = box(1.6, 0.7, 0.1, "blue", bevel=0.03).at(z=0.75)
    side = box(0.1, 0.7, 1.5, "blue", bevel=0.03).at(x=0.75)
    floor = box(1.6, 0.06, 1.6, "navy")
    return walls + walls.turned(y=180) + side.paired() + floor


@asset
def treadmill():
    """A running deck with hand rails and a console at its front (+z), its belt left to the scrolling quad."""
    deck = box(0.9, 0.16, 2.2, "charcoal", bevel=0.04)
    edge = box(0.08, 0.2, 2.2, "grey", bevel=0.02).at(x=0.46)
    post = tube([(0.46, 0.1, 0.95), (0.46, 1.15, 1.0)], 0.035, "silver")
    rail = tube([(0.46, 1.0, 0.4), (0.46, 1.0, 1.0)], 0.03, "silver")
    console = box(0.95, 0.3, 0.1, "navy", bevel=0.04).turned(x=-30).at(y=1.05, z=1.02)
    screen = box(0.5, 0.16, 0.02, "lime").turned(x=-30).at(y=1.12, z=0.97)
    return deck + edge.paired() + post.paired() + rail.paired() + console + screen


@asset
def big_fan():
    """A fan on a stand: a caged ring with a motor in its middle, axis along +z at 1.8 m, blades apart."""
    ring = torus(1.5, 0.09, "blue", sides=24, thickness_sides=6).turned(x=90).at(y=FAN_AXIS)
    spokes = box(3.0, 0.05, 0.05, "silver").at(y=-0.025, z=0.15)
    cage = (spokes + spokes.turned(z=60) + spokes.turned(z=120)).at(y=FAN_AXIS)
    motor = cylinder(0.32, 0.6, "slate", 12).turned(x=-90).at(y=FAN_AXIS, z=-0.35)
    legs = box(0.2, FAN_AXIS, 0.2, "charcoal", bevel=0.03).at(x=0.5, z=-0.35).paired()
    base = box(1.8, 0.18, 1.4, "yellow", bevel=0.06).at(z=-0.35)
    return ring + cage + motor + legs + base


@asset
def fan_blades():
    """Four broad blades about a hub, turning about +z, centred."""
    blade = box(0.5, 1.3, 0.05, "white", bevel=0.02).turned(y=20).at(y=0.15)
    hub = cylinder(0.2, 0.25, "red", 10).turned(x=90).at(z=-0.12)
    return blade.turned(z=0) + blade.turned(z=90) + blade.turned(z=180) + blade.turned(z=270) + hub


@asset
def air_curtain():
    """A slim box over a door, blowing down through a slot; 2.4 m wide, hung by its top."""
    body = box(2.4, 0.3, 0.35, "silver", bevel=0.05).at(y=-0.3)
    slot = box(2.2, 0.03, 0.12, "charcoal").at(y=-0.32)
    return body + slot + box(0.1, 0.2, 0.2, "slate").at(x=1.0, y=-0.25, z=-0.2).paired()


@asset
def gas_bottle():
    """A tall red bottle with a white shoulder band and a brass valve, centred on its middle (0.55 m)."""
    shell = lathe(_BOTTLE, ["red", "red", "red", "red", "white", "white", "white"], 14)
    valve = cylinder(0.035, 0.12, "gold", 8).at(y=1.1) + box(0.14, 0.03, 0.03, "gold").at(y=1.18)
    return (shell + valve).at(y=-0.55)


@asset
def bottle_stand():
    """A low steel stand that a bottle waits on, 1.2 m square and 0.6 m high, with hazard stripes round its top."""
    top = box(1.2, 0.08, 1.2, "slate", bevel=0.02).at(y=0.52)
    legs = box(0.1, 0.52, 0.1, "charcoal").at(x=0.52, z=0.52).paired()
    edge = box(1.22, 0.05, 0.06, "yellow").at(y=0.555, z=0.58)
    return top + legs + legs.scaled(z=-1) + edge + edge.turned(y=180) + box(1.0, 0.06, 1.0, "grey").at(y=0.1)


@asset
def bottle_shard():
    """A torn, curled piece of a burst bottle, centred."""
    skin = box(0.22, 0.34, 0.03, "red", bevel=0.01).at(y=-0.17).turned(y=12, z=8)
    return skin + box(0.2, 0.06, 0.035, "white").at(y=0.1)


@asset
def blast_pad():
    """A round plate in warning colours, set into the floor of the pit; 1.6 m across."""
    plate = cylinder(0.8, 0.06, "charcoal", 16).at(y=0)
    ring = torus(0.66, 0.05, "yellow", sides=16, thickness_sides=4).at(y=0.06)
    cross = box(1.0, 0.02, 0.16, "yellow").at(y=0.07)
    return plate + ring + cross + cross.turned(y=90) + sphere(0.1, "red", 8).at(y=0.08)


@asset
def pit():
    """The blast pit: a sunk floor of scorched slabs 4 m across inside a low wall, open 1.6 m wide at the front (+z)."""
    floor = box(4, 0.04, 4, "slate") + box(3.2, 0.045, 3.2, "charcoal")
    back = box(4.4, 0.5, 0.2, "stone", bevel=0.04).at(z=-2.1)
    side = box(0.2, 0.5, 4.0, "stone", bevel=0.04).at(x=2.1)
    front = box(1.4, 0.5, 0.2, "stone", bevel=0.04).at(x=1.5, z=2.1)
    stripes = box(0.3, 0.02, 0.22, "yellow").row(4, x=0.35).at(x=1.5, y=0.5, z=2.1)
    return floor + back + side.paired() + (front + stripes).paired()


@asset
def pit_fence():
    """One side of the fence round the pit: 4.4 m of rail on posts, 1.1 m high, with a warning plate."""
    post = box(0.08, 1.1, 0.08, "charcoal")
    rails = box(4.4, 0.06, 0.05, "yellow").row(2, y=0.45).at(y=0.75)
    plate = box(0.6, 0.4, 0.03, "yellow", bevel=0.02).at(y=0.5, z=0.05)
    mark = box(0.08, 0.2, 0.035, "black").at(y=0.66, z=0.06) + box(0.08, 0.06, 0.035, "black").at(y=0.56, z=0.06)
    return post.row(4, x=4.3 / 3) + rails + plate + mark


@asset
def pit_fence_short():
    """A front piece of the pit's fence, either side of its opening: 1.4 m."""
    return box(0.08, 1.1, 0.08, "charcoal").row(2, x=1.3) + box(1.4, 0.06, 0.05, "yellow").row(2, y=0.45).at(
        y=0.75
    )


@asset
def trolley():
    """A flat cart with a push handle at its back (-z); the deck's underside at 0.28 m, casters apart."""
    deck = box(1.0, 0.08, 1.5, "teal", bevel=0.03).at(y=0.28)
    lip = box(1.0, 0.1, 0.05, "mint").at(y=0.36, z=0.73)
    handle = tube([(0.42, 0.36, -0.72), (0.42, 1.0, -0.78), (-0.42, 1.0, -0.78), (-0.42, 0.36, -0.72)], 0.03, "silver")
    return deck + lip + lip.at(z=-1.46) + handle


@asset
def caster():
    """The swivel of a caster: a plate and a fork reaching down either side of the wheel (along z), centred on the
    turn at the plate."""
    plate = box(0.12, 0.02, 0.12, "silver").at(y=-0.02)
    fork = box(0.05, 0.2, 0.02, "silver").at(y=-0.2, z=0.035)
    return plate + fork + fork.scaled(z=-1)


@asset
def caster_wheel():
    """A small rubber wheel on an axle along z, centred."""
    return cylinder(0.07, 0.04, "charcoal", 10).turned(x=90).at(z=-0.02) + cylinder(0.03, 0.05, "grey", 6).turned(
        x=90
    ).at(z=-0.025)
