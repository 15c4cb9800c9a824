"""The scrap corner of the works yard: the laser fence's posts, the scrap heap, the grinder and its parts, a box of
scrap to feed it, and the shed wall that fades. Each stands on y = 0 unless it says otherwise."""

from art.kit.assets import asset
from art.kit.shapes import box, cone, cylinder, sphere

POST_HEIGHT = 1.4  # Metres to the lens, where the laser runs.
GRINDER_AXIS = 1.1  # The rollers' height in the grinder's mouth.


@asset
def laser_post():
    """A striped post with a red lens on top, where the laser lines meet."""
    foot = cylinder(0.22, 0.08, "charcoal", 10)
    pole = cylinder(0.06, POST_HEIGHT - 0.1, "yellow", 8).at(y=0.08)
    bands = cylinder(0.065, 0.12, "charcoal", 8).row(3, y=0.36).at(y=0.45)
    head = cylinder(0.1, 0.14, "charcoal", 10).at(y=POST_HEIGHT - 0.08)
    lens = sphere(0.075, "red", 8).at(y=POST_HEIGHT)
    return foot + pole + bands + head + lens


@asset
def scrap_heap():
    """A heap of bent sheet, pipes, a tyre and a drum, about 4 by 3 m."""
    mound = cone(2.0, 1.3, "slate", 10).scaled(z=0.75)
    sheet = box(1.4, 0.06, 0.9, "silver").turned(x=18, z=-12).at(x=-0.7, y=0.8, z=0.3)
    plate = box(1.0, 0.06, 1.2, "brick").turned(x=-25, y=30).at(x=0.8, y=0.6, z=-0.4)
    pipe = cylinder(0.09, 1.8, "grey", 8).turned(z=70, y=25).at(x=-0.2, y=0.9, z=-0.3)
    drum = cylinder(0.3, 0.8, "blue", 10).turned(x=80).at(x=1.2, y=0.35, z=0.7)
    tyre = cylinder(0.4, 0.25, "charcoal", 12).turned(z=60).at(x=-1.3, y=0.4, z=-0.6)
    return mound + sheet + plate + pipe + drum + tyre


@asset
def grinder_housing():
    """A hopper on a yellow box, open at the top and low at its front (+z), where things go in; 1.6 m wide."""
    body = box(1.6, GRINDER_AXIS - 0.3, 1.4, "yellow", bevel=0.05)
    side = box(0.1, 0.8, 1.4, "gold").at(x=0.75, y=GRINDER_AXIS - 0.3)
    back = box(1.6, 0.8, 0.1, "gold").at(y=GRINDER_AXIS - 0.3, z=-0.65)
    front = box(1.6, 0.35, 0.1, "gold").at(y=GRINDER_AXIS - 0.3, z=0.65)
    chute = box(0.9, 0.1, 0.6, "charcoal").turned(x=25).at(y=0.25, z=0.85)
    stripes = box(1.62, 0.08, 0.02, "charcoal").row(2, y=0.25).at(y=0.3, z=0.71)
    return body + side.paired() + back + front + chute + stripes


@asset
def grinder_roller():
    """A toothed roller about x, centred: it turns about its own length."""
    drum = cylinder(0.16, 1.4, "grey", 10).turned(z=90).at(x=0.7)
    tooth = box(1.3, 0.1, 0.06, "silver")
    teeth = tooth.at(y=0.14).turned(x=0) + tooth.at(y=0.14).turned(x=90) + tooth.at(y=0.14).turned(x=180)
    return drum + teeth + tooth.at(y=0.14).turned(x=270)


@asset
def grinder_spinner():
    """A striped wheel on the grinder's front that shows it working, turning about y, centred."""
    disc = cylinder(0.28, 0.06, "red", 12).at(y=-0.03)
    spoke = box(0.5, 0.07, 0.08, "white").at(y=-0.035)
    return disc + spoke + spoke.turned(y=90)


@asset
def scrap_box():
    """A small box of scrap to carry to the grinder, 0.5 m on a side, centred."""
    crate = box(0.5, 0.4, 0.5, "brick", bevel=0.02).at(y=-0.25)
    rim = box(0.52, 0.06, 0.52, "wine").at(y=0.12)
    bolts = box(0.16, 0.1, 0.12, "silver").row(2, x=0.22).at(y=0.15)
    return crate + rim + bolts


@asset
def shed_plank():
    """One upright board of the shed wall, 0.5 by 2.4 m, centred."""
    board = box(0.48, 2.4, 0.06, "wood", bevel=0.01).at(y=-1.2)
    stripe = box(0.49, 0.12, 0.07, "brown").row(2, y=1.6).at(y=-0.06)
    return board + stripe


@asset
def dissolve_pad():
    """A round pad, flush with the ground, that fades the shed wall when it is stood on."""
    return cylinder(0.6, 0.05, "lilac", 14) + cylinder(0.4, 0.06, "purple", 12)


@asset
def points_badge():
    """A round yellow badge, its face to +z, behind the +1 that rises from the bin; centred."""
    return cylinder(0.28, 0.03, "yellow", 14).at(y=-0.015).turned(x=90) + cylinder(0.22, 0.032, "gold", 14).at(
        y=-0.016).turned(x=90)
