"""The corner of the square by the sun clock: a garden windmill, a stage spotlight over its pad, a springy mat and
two posts for balloons. Each stands on y = 0 unless it says otherwise."""

from art.kit.assets import asset
from art.kit.shapes import box, cone, cylinder, lathe, sphere

WINDMILL_HUB = 3.0  # Metres up to the sails' axle.
SPOT_HEIGHT = 3.4  # The lamp's lens above the ground.
BEAM_LOW = 0.25  # The beam's length and width when it is shrunk away.


@asset
def windmill():
    """A white garden windmill with a red cap; its sails turn on a hub 3 m up at its front (+z)."""
    body = lathe([(0, 0), (0.8, 0), (0.7, 0.3), (0.5, WINDMILL_HUB - 0.3), (0, WINDMILL_HUB - 0.3)], "white", 8)
    cap = cone(0.65, 0.7, "red", 8).at(y=WINDMILL_HUB - 0.35)
    door = box(0.4, 0.8, 0.05, "brown").at(y=0.05, z=0.74).turned(x=-3)
    window = box(0.28, 0.28, 0.04, "sky").at(y=1.6, z=0.58)
    axle = cylinder(0.07, 0.45, "charcoal", 6).turned(x=90).at(y=WINDMILL_HUB, z=0.25)
    return body + cap + door + window + axle


@asset
def windmill_sails():
    """Four lattice sails about a hub, turning about +z, centred on the hub."""
    sail = box(0.36, 1.15, 0.04, "cream").at(x=0.12, y=0.18) + box(0.06, 1.3, 0.06, "wood").at(y=0.1)
    hub = cylinder(0.14, 0.14, "red", 8).turned(x=90).at(z=0.07)
    return sail + sail.turned(z=90) + sail.turned(z=180) + sail.turned(z=270) + hub


@asset
def stage_spotlight():
    """A black can lamp on an arm over its pad: the pole stands 1.2 m west (-x) of the lens, which looks straight down."""
    pole = cylinder(0.07, SPOT_HEIGHT + 0.5, "charcoal", 8).at(x=-1.2)
    foot = cylinder(0.3, 0.08, "charcoal", 10).at(x=-1.2)
    arm = box(1.3, 0.08, 0.08, "charcoal").at(x=-0.6, y=SPOT_HEIGHT + 0.42)
    can = cylinder(0.2, 0.4, "black", 10).at(y=SPOT_HEIGHT)
    rim = cylinder(0.23, 0.05, "silver", 10).at(y=SPOT_HEIGHT)
    lens = cylinder(0.17, 0.02, "butter", 10).at(y=SPOT_HEIGHT - 0.015)
    return pole + foot + arm + can + rim + lens


def _beam(length, radius):
    return cone(radius, length, "butter", 12).at(y=-length)


@asset
def light_beam():
    """A cone of light hanging from its origin, shrunk away; its shapes lengthen it to the ground and widen it."""
    shrunk = _beam(BEAM_LOW, BEAM_LOW / 3)
    return shrunk.with_shape("beamHeight", _beam(SPOT_HEIGHT - 0.05, BEAM_LOW / 3)).with_shape(
        "beamSize", _beam(BEAM_LOW, 0.9))


@asset
def springy_mat():
    """A round mat of striped rubber, 2 m across and 0.15 m thick, that squashes and springs back."""
    rim = lathe([(0, 0), (1.0, 0), (1.0, 0.12), (0.92, 0.15), (0, 0.15)], "blue", 16)
    stripe = cylinder(0.7, 0.155, "yellow", 16) + cylinder(0.4, 0.16, "red", 12)
    return rim + stripe


@asset
def balloon_post():
    """A short post with a ring at its top for a balloon's string."""
    return cylinder(0.05, 1.1, "white", 6) + cylinder(0.18, 0.06, "slate", 8) + sphere(0.07, "red", 6).at(y=1.1)
