"""Where the town is watched from: the security office with its monitors, the photo booth, the newsagent's stand and
the coin telescope on the jetty."""

from art.kit.assets import asset
from art.kit.mesh import Material
from art.kit.model import Model, Node
from art.kit.shapes import box, cylinder, sphere

SCREEN = Material("screen", glow="slate")
LAMP = Material("camera lamp", glow="red")

OFFICE_WIDTH = 5.0  # Along x; the door is in the middle of the +z wall.
OFFICE_DEPTH = 4.0
OFFICE_HEIGHT = 2.8
DOOR_WIDTH = 1.3
DOOR_HEIGHT = 2.2
WALL = 0.15
FLOOR = 0.14  # Over the lawn's bumps.


def _walls(width, depth, height, colour, door_width, door_height):
    """Four walls about the origin on the ground, with a doorway in the +z one."""
    side = box(WALL, height, depth, colour).at(x=(width - WALL) / 2).paired()
    back = box(width, height, WALL, colour).at(z=-(depth - WALL) / 2)
    jamb = (width - door_width) / 2
    front = box(jamb, height, WALL, colour).at(x=(door_width + jamb) / 2).paired()
    lintel = box(door_width, height - door_height, WALL, colour).at(y=door_height)
    return side + back + (front + lintel).at(z=(depth - WALL) / 2)


@asset
def security_office():
    """A flat-roofed room with its doorway towards +z, a desk along its back wall and three monitors on it; each
    monitor's glass is the node "screen", set apart so that a screen can show a picture of its own."""
    walls = _walls(OFFICE_WIDTH, OFFICE_DEPTH, OFFICE_HEIGHT, "stone", DOOR_WIDTH, DOOR_HEIGHT)
    floor = box(OFFICE_WIDTH, FLOOR, OFFICE_DEPTH, "slate")
    roof = box(OFFICE_WIDTH + 0.4, 0.16, OFFICE_DEPTH + 0.4, "navy").at(y=OFFICE_HEIGHT)
    band = box(2.6, 0.4, 0.04, "yellow").at(y=DOOR_HEIGHT + 0.12, z=OFFICE_DEPTH / 2 + 0.02)
    stripes = box(0.3, 0.08, 0.05, "navy").row(5, x=0.5).at(x=-1.0, y=DOOR_HEIGHT + 0.28, z=OFFICE_DEPTH / 2 + 0.03)
    windows = box(0.05, 0.7, 1.4, "sky").at(x=OFFICE_WIDTH / 2, y=1.15).paired()
    desk = box(3.6, 0.08, 0.8, "wood").at(y=0.72) + box(3.5, 0.72, 0.06, "brown").at(z=-0.35)
    desk = desk.at(z=-(OFFICE_DEPTH / 2 - 0.6))
    chair = cylinder(0.04, 0.45, "charcoal", sides=6) + cylinder(0.24, 0.06, "red", sides=8).at(y=0.45)
    room = walls + floor + roof + band + stripes + windows + desk + chair.at(z=-0.4)
    casing = box(0.62, 0.46, 0.3, "charcoal", bevel=0.02).at(y=-0.23) + box(0.12, 0.1, 0.16, "charcoal").at(y=-0.33)
    glass = box(0.52, 0.36, 0.02, "black").made_of(SCREEN).at(y=-0.18)
    return Model([Node("room", room), Node("monitor", casing), Node("screen", glass)])


@asset
def cctv_camera():
    """A box camera on a bracket, looking along +z, for the top of a lamp post."""
    body = box(0.18, 0.16, 0.34, "white", bevel=0.02).at(y=-0.08) + box(0.22, 0.03, 0.38, "grey").at(y=0.08)
    lens = cylinder(0.05, 0.04, "black", sides=8).turned(x=90).at(z=0.19)
    bracket = box(0.05, 0.25, 0.05, "grey").at(y=0.08, z=-0.1)
    lamp = sphere(0.02, "red", sides=5).made_of(LAMP).at(x=0.06, y=0.03, z=0.175)
    return body + lens + bracket + lamp


@asset
def photo_booth():
    """A photographer's corner open to +z: a painted backdrop, a stool before it 0.45 high, a camera on its tripod."""
    backdrop = box(2.4, 2.4, 0.08, "sky").at(z=-0.6) + box(2.4, 0.5, 0.09, "mint").at(z=-0.6)
    clouds = sphere(0.25, "white", sides=6).scaled(x=1.8, z=0.2).row(3, x=0.7).at(x=-0.7, y=1.9, z=-0.55)
    frame = box(0.1, 2.6, 0.12, "wine").at(z=-0.6).at(x=1.25).paired() + box(2.6, 0.14, 0.14, "wine").at(y=2.6, z=-0.6)
    sign = box(1.2, 0.3, 0.05, "yellow").at(y=2.85, z=-0.6)
    stool = cylinder(0.04, 0.42, "charcoal", sides=6) + cylinder(0.2, 0.05, "red", sides=8).at(y=0.4)
    legs = box(0.03, 1.3, 0.03, "black").turned(z=12).at(x=0.12).paired() + box(0.03, 1.3, 0.03, "black").turned(x=12).at(z=-0.12)
    snapper = box(0.24, 0.18, 0.16, "charcoal", bevel=0.02).at(y=1.26) + cylinder(0.05, 0.08, "black", sides=8).turned(x=90).at(y=1.35, z=-0.11)
    return backdrop + clouds + frame + sign + stool + (legs + snapper).turned(y=40).at(x=1.1, z=1.3)


@asset
def news_stand():
    """A newsagent's counter under an awning, its front towards +z, with racks of papers behind."""
    counter = box(2.0, 0.9, 0.7, "teal", bevel=0.02) + box(2.1, 0.05, 0.8, "mint").at(y=0.9)
    posts = box(0.08, 2.3, 0.08, "white").at(x=0.95, z=-0.3).paired()
    awning = box(2.4, 0.06, 1.3, "red").turned(x=12).at(y=2.35, z=0.1)
    stripes = box(0.3, 0.07, 1.32, "white").row(4, x=0.6).turned(x=12).at(x=-0.9, y=2.36, z=0.1)
    rack = box(1.8, 1.0, 0.1, "wood").at(y=1.0, z=-0.35)
    papers = box(0.24, 0.3, 0.02, "cream").row(6, x=0.29).at(x=-0.72, y=1.4, z=-0.29)
    return counter + posts + awning + stripes + rack + papers


@asset
def coin_telescope():
    """A pillar with a coin box, and a tube that looks along +z with its eyepiece at the back, 1.3 m up."""
    pillar = cylinder(0.2, 0.06, "slate", sides=10) + cylinder(0.05, 1.05, "teal", sides=8)
    head = box(0.3, 0.26, 0.3, "teal", bevel=0.03).at(y=1.05) + box(0.08, 0.02, 0.04, "black").at(x=0.1, y=1.25, z=0.15)
    tube_ = cylinder(0.08, 0.6, "gold", sides=10, top_radius=0.1).turned(x=90).at(y=1.32, z=-0.1)
    eyepiece = cylinder(0.04, 0.1, "black", sides=6).turned(x=90).at(y=1.32, z=-0.45)
    lens = cylinder(0.09, 0.02, "sky", sides=10).turned(x=90).at(y=1.32, z=0.5)
    return pillar + head + tube_ + eyepiece + lens
