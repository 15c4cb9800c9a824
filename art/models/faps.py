"""The catalogue's things: the floppy disk with its label, the placement crosshair, the desk, the mini terminals, the
portable spawner and the remotes of the beach huts."""

from art.kit.assets import asset
from art.kit.model import Model, Node
from art.kit.shapes import box, cylinder, sphere, torus

BAR = 0.08  # Width of the crosshair's lines, in metres.


@asset
def floppy_disk():
    """One unit high, centred, its label facing -z: a disk's material lays its picture there."""
    body = box(1, 1, 0.06, "blue").at(y=-0.5)
    shutter = box(0.5, 0.32, 0.08, "silver").at(y=0.18)
    label = box(0.76, 0.5, 0.08, "white").at(y=-0.45)
    label = label.mapped(origin=(-0.38, -0.45, -0.04), right=(0.76, 0, 0), up=(0, 0.5, 0))
    label = label.mapped(origin=(0.38, -0.45, 0.04), right=(-0.76, 0, 0), up=(0, 0.5, 0))
    return body + shutter + label


def _ring(radius):
    return torus(radius, BAR / 2, "white", sides=32, thickness_sides=4).scaled(y=0.25)


def _square(width, depth):
    along_x = box(width + BAR, BAR / 2, BAR, "white")
    along_z = box(BAR, BAR / 2, depth - BAR, "white")
    return (along_x.at(z=depth / 2) + along_x.at(z=-depth / 2)) + (along_z.at(x=width / 2) + along_z.at(x=-width / 2))


def _disc(radius):
    return cylinder(radius, BAR / 2, "white", sides=16)


@asset
def crosshair():
    """The four shapes of the placement marker, flat on the ground. Each grows by its blend shapes: at full weight
    the circle's radius is 16 m, the square 32 m a side, the dot's radius 2 m and the square dot 4 m a side."""
    circle = _ring(2).with_shape("scale.fapsCrosshair_MESH5", _ring(16))
    square = _square(4, 4)
    square = square.with_shape("X_Axis.fapsCrosshair_square_MESH1", _square(32, 4))
    square = square.with_shape("Z_Axis.fapsCrosshair_square_MESH1", _square(4, 32))
    dot = _disc(0.375).with_shape("scale.fapsCrosshair_dot_MESH1", _disc(2))
    square_dot = box(0.75, BAR / 2, 0.75, "white")
    square_dot = square_dot.with_shape("scaleX.fapsCrosshair_squareDot_MESH1", box(4, BAR / 2, 0.75, "white"))
    square_dot = square_dot.with_shape("scaleY.fapsCrosshair_squareDot_MESH1", box(0.75, BAR / 2, 4, "white"))
    return Model([Node("circle", circle), Node("square", square), Node("dot", dot), Node("square_dot", square_dot)])


@asset
def catalogue_hut():
    """An open kiosk, 4 m wide and 3 deep, its open side to -z with a counter across it."""
    floor = box(4, 0.1, 3, "wood")
    back = box(4, 2.7, 0.12, "sky").at(z=1.44)
    sides = box(0.12, 2.7, 3, "white").at(x=1.94) + box(0.12, 2.7, 3, "white").at(x=-1.94)
    roof = box(4.4, 0.15, 3.4, "red").at(y=2.7)
    sign = box(2.4, 0.45, 0.06, "yellow").at(y=2.25, z=-1.5)
    counter = box(1.2, 1, 0.5, "white").at(x=1.2, z=-1.2) + box(1.3, 0.06, 0.6, "wood").at(x=1.2, y=1, z=-1.2)
    return floor + back + sides + roof + sign + counter


@asset
def desk():
    """A counter with the catalogue's screen on it; the seat is before its -z side."""
    top = box(1.6, 0.06, 0.7, "wood").at(y=0.9)
    front = box(1.6, 0.9, 0.06, "brown").at(z=-0.32)
    sides = box(0.06, 0.9, 0.7, "brown").at(x=0.77) + box(0.06, 0.9, 0.7, "brown").at(x=-0.77)
    screen = box(0.6, 0.42, 0.05, "charcoal").at(y=1.05, z=0.15) + box(0.54, 0.34, 0.01, "sky").at(y=1.09, z=0.12)
    keys = box(0.5, 0.03, 0.18, "silver").at(y=0.96, z=-0.12)
    return top + front + sides + screen + keys


def _lamp(colour):
    return sphere(0.05, colour, sides=6)


@asset
def mini_terminal():
    """A post with a screen, a disk slot, a big E button and two lamps, ready and not ready."""
    post = box(0.5, 1.1, 0.35, "teal", bevel=0.03)
    head = box(0.62, 0.4, 0.45, "white", bevel=0.03).at(y=1.1)
    screen = box(0.4, 0.24, 0.02, "charcoal").at(y=1.2, z=-0.23)
    slot = box(0.3, 0.03, 0.02, "black").at(y=1.14, z=-0.23)
    button = cylinder(0.08, 0.05, "red", sides=10).turned(x=90).at(y=0.85, z=-0.2)
    return Model([
        Node("body", post + head + screen + slot + button),
        Node("ready", _lamp("lime"), position=(-0.18, 1.55, -0.1)),
        Node("busy", _lamp("red"), position=(0.18, 1.55, -0.1)),
        Node("disk", box(0.2, 0.2, 0.012, "blue"), position=(0, 1.3, -0.24)),
    ])  # fmt: skip


@asset
def portable_spawner():
    """Held by its grip at the origin, its mouth along +z, with its lamps on top and its disk in the side."""
    grip = box(0.05, 0.14, 0.06, "charcoal").at(y=-0.12)
    body = box(0.1, 0.1, 0.32, "orange", bevel=0.02).at(z=0.08)
    mouth = cylinder(0.045, 0.06, "silver", sides=10).turned(x=90).at(y=0.05, z=0.26)
    return Model([
        Node("body", grip + body + mouth),
        Node("ready", _lamp("lime").scaled(0.4, 0.4, 0.4), position=(-0.025, 0.105, 0.02)),
        Node("busy", _lamp("red").scaled(0.4, 0.4, 0.4), position=(0.025, 0.105, 0.02)),
        Node("disk", box(0.004, 0.06, 0.06, "blue"), position=(0.052, 0.05, 0.1)),
    ])  # fmt: skip


@asset
def tv_remote():
    """A remote as long as a hand, its buttons up."""
    body = box(0.05, 0.02, 0.17, "charcoal", bevel=0.008)
    power = cylinder(0.008, 0.006, "red", sides=8).at(y=0.02, z=0.06)
    pad = box(0.03, 0.005, 0.07, "silver").at(y=0.02, z=-0.02)
    return body + power + pad


@asset
def toy_controller():
    """A radio controller with two sticks and two buttons, each a part of its own that moves: a stick leans sideways
    by its own node and forward by the one inside it, and a button's node rests at height 0, its cap above."""
    body = box(0.22, 0.05, 0.12, "yellow", bevel=0.015)
    aerial = cylinder(0.004, 0.16, "silver", sides=6).at(x=0.08, y=0.05, z=0.04)
    stick = cylinder(0.008, 0.035, "black", sides=6) + sphere(0.012, "red", sides=6).at(y=0.035)
    button = cylinder(0.012, 0.012, "red", sides=8).at(y=0.045)

    def lever(side, x):
        return Node(f"{side}_stick", position=(x, 0.05, -0.01), children=[Node(f"{side}_pitch", stick)])

    return Model([
        Node("body", body + aerial), lever("left", -0.06), lever("right", 0.06),
        Node("button_a", button, position=(-0.02, 0, -0.04)),
        Node("button_b", button, position=(0.02, 0, -0.04)),
    ])  # fmt: skip


@asset
def ring_buoy():
    """Orange and white, lying flat."""
    return torus(0.32, 0.08, "orange", sides=12, thickness_sides=6).painted("white", where=lambda p: -abs(p[..., 0]) + 0.12)


@asset
def beach_ball():
    return sphere(0.3, "white", sides=10).painted("red", where=lambda p: abs(p[..., 0]) - 0.1).painted(
        "blue", where=lambda p: abs(p[..., 2]) - 0.08
    )
