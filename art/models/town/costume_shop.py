"""The costume shop on the high street, and the frog-shaped mannequins in its window."""

from art.kit.assets import asset
from art.kit.mesh import Material
from art.kit.model import Model, Node
from art.kit.shapes import box, cylinder, sphere

GLASS = Material("mirror glass", glow="silver")

WIDTH = 8.0  # Along x; the shop front is the +z wall.
DEPTH = 10.0
HEIGHT = 3.6
WALL = 0.2
DOOR_X = 2.5  # The middle of the street door.
DOOR_WIDTH = 1.8
DOOR_HEIGHT = 2.5
WINDOW_LEFT, WINDOW_RIGHT = -3.7, 1.3  # The shop window, beside the door.
WINDOW_SILL, WINDOW_TOP = 0.5, 2.7
ROOM_WALL_Z = -2.0  # The changing room's wall, 3 m from the back.
ROOM_DOOR_X = 2.5
ROOM_DOOR_WIDTH = 1.2


def _front():
    """The +z wall with the door at `DOOR_X` and the window to its west."""
    half = WIDTH / 2
    z = (DEPTH - WALL) / 2
    door_left, door_right = DOOR_X - DOOR_WIDTH / 2, DOOR_X + DOOR_WIDTH / 2
    east = box(half - door_right, HEIGHT, WALL, "purple").at(x=(half + door_right) / 2)
    between = box(door_left - WINDOW_RIGHT, HEIGHT, WALL, "purple").at(x=(door_left + WINDOW_RIGHT) / 2)
    west = box(WINDOW_LEFT + half, HEIGHT, WALL, "purple").at(x=(WINDOW_LEFT - half) / 2)
    over_door = box(DOOR_WIDTH, HEIGHT - DOOR_HEIGHT, WALL, "purple").at(x=DOOR_X, y=DOOR_HEIGHT)
    width = WINDOW_RIGHT - WINDOW_LEFT
    middle = (WINDOW_LEFT + WINDOW_RIGHT) / 2
    sill = box(width, WINDOW_SILL, WALL, "purple").at(x=middle)
    over_window = box(width, HEIGHT - WINDOW_TOP, WALL, "purple").at(x=middle, y=WINDOW_TOP)
    sign = box(5.2, 0.5, 0.06, "yellow").at(x=-0.6, y=HEIGHT - 0.45, z=WALL / 2 + 0.03)
    awning = box(5.6, 0.08, 0.9, "pink").turned(x=-12).at(x=-0.6, y=WINDOW_TOP + 0.2, z=0.45)
    return (east + between + west + over_door + sill + over_window + sign + awning).at(z=z)


@asset
def costume_shop():
    """A shop open to the street through its door in the +z wall, with mannequins in the window beside it, a mirror on
    the west wall, and at the back a changing room behind a wall with a doorway of its own."""
    half_width, half_depth = WIDTH / 2, DEPTH / 2
    sides = box(WALL, HEIGHT, DEPTH, "purple").at(x=half_width - WALL / 2).paired()
    back = box(WIDTH, HEIGHT, WALL, "purple").at(z=-half_depth + WALL / 2)
    floor = box(WIDTH, 0.12, DEPTH, "wood")
    roof = box(WIDTH + 0.4, 0.2, DEPTH + 0.4, "wine").at(y=HEIGHT)
    door_left, door_right = ROOM_DOOR_X - ROOM_DOOR_WIDTH / 2, ROOM_DOOR_X + ROOM_DOOR_WIDTH / 2
    room_west = box(door_left + half_width, HEIGHT, WALL, "lilac").at(x=(door_left - half_width) / 2, z=ROOM_WALL_Z)
    room_east = box(half_width - door_right, HEIGHT, WALL, "lilac").at(x=(door_right + half_width) / 2, z=ROOM_WALL_Z)
    room_lintel = box(ROOM_DOOR_WIDTH, HEIGHT - DOOR_HEIGHT, WALL, "lilac").at(x=ROOM_DOOR_X, y=DOOR_HEIGHT, z=ROOM_WALL_Z)
    curtain = box(ROOM_DOOR_WIDTH, 0.12, 0.12, "gold").at(x=ROOM_DOOR_X, y=DOOR_HEIGHT - 0.06, z=ROOM_WALL_Z + 0.16)
    stand = box(5.0, 0.3, 1.0, "cream").at(x=(WINDOW_LEFT + WINDOW_RIGHT) / 2, z=half_depth - 0.8)
    counter = box(2.2, 1.0, 0.7, "brown").at(x=-2.4, z=ROOM_WALL_Z + 1.2)
    frame = box(0.08, 2.0, 1.1, "gold").at(x=-half_width + WALL + 0.04, y=0.3, z=0.8)
    shop = sides + back + floor + roof + _front() + room_west + room_east + room_lintel + curtain + stand + counter + frame
    mirror = box(0.03, 1.8, 0.9, "silver").made_of(GLASS).at(x=-half_width + WALL + 0.1, y=0.4, z=0.8)
    return Model([Node("shop", shop), Node("mirror", mirror)])


@asset
def mannequin():
    """A frog on a stand, 1.2 m high, facing +z, in three parts that take a costume's skins: its body, its shirt and its
    hat."""
    stand = cylinder(0.3, 0.06, "charcoal", sides=8) + cylinder(0.03, 0.3, "charcoal", sides=4)
    legs = cylinder(0.07, 0.35, "frog", sides=5).at(x=0.1, y=0.3).paired()
    belly = sphere(0.26, "frog", sides=7).scaled(y=1.15).at(y=0.72)
    head = sphere(0.24, "frog", sides=7).scaled(x=1.2, y=0.8).at(y=1.08)
    eyes = sphere(0.07, "white", sides=4).at(x=0.11, y=1.24, z=0.12).paired()
    shirt = cylinder(0.275, 0.34, "white", sides=8).at(y=0.62) + cylinder(0.08, 0.22, "white", sides=4).turned(z=70).at(x=0.3, y=0.86).paired()
    hat = cylinder(0.2, 0.03, "navy", sides=8).at(y=1.26) + cylinder(0.13, 0.2, "navy", sides=8).at(y=1.29)
    return Model([Node("stand", stand + eyes), Node("body", legs + belly + head), Node("shirt", shirt), Node("hat", hat)])
