"""The places where a frog sits down to do one thing, or climbs, or spars, or grills."""

from art.kit.assets import asset
from art.kit.mesh import Material, join
from art.kit.model import Model, Node
from art.kit.shapes import box, cylinder, dome, lathe, sphere, torus, tube

SCREEN = Material("screen", glow="sky")
EMBERS = Material("embers", glow="orange")
FLAME = Material("flame", glow="yellow")

LADDER_RUNGS = 25
RUNG_GAP = 0.4


def _stool():
    """Its seat is 0.45 high, as the sitting clip expects."""
    return cylinder(0.04, 0.42, "charcoal", sides=6) + cylinder(0.2, 0.05, "red", sides=8).at(y=0.4)


@asset
def kiosk_terminal():
    """A booth with a lit screen facing +z, and its stool 0.7 before it."""
    cabinet = box(0.8, 1.5, 0.5, "teal") + box(0.9, 0.12, 0.6, "mint").at(y=1.5)
    screen = box(0.6, 0.45, 0.02, "black").made_of(SCREEN).turned(x=-15).at(y=1.05, z=0.26)
    keys = box(0.5, 0.04, 0.18, "charcoal").turned(x=-20).at(y=0.8, z=0.32)
    return Model([Node("booth", cabinet + screen + keys), Node("stool", _stool(), (0, 0, 0.7))])


@asset
def launch_console():
    """A grey desk with a panel of buttons, facing +z, and its stool."""
    desk = box(1.4, 0.75, 0.7, "slate", bevel=0.02) + box(1.4, 0.35, 0.12, "grey").turned(x=-35).at(y=0.75, z=-0.25)
    buttons = sphere(0.04, "red", sides=6).row(4, x=0.18).at(y=0.95, z=-0.22)
    lamp = sphere(0.05, "lime", sides=6).made_of(Material("ready", glow="lime")).at(0.55, 1.0, -0.28)
    return Model([Node("desk", desk + buttons + lamp), Node("stool", _stool(), (0, 0, 0.85))])


@asset
def launch_codes():
    """A red folder of codes, flat on its back."""
    folder = box(0.22, 0.02, 0.3, "red") + box(0.16, 0.022, 0.04, "white").at(z=0.08)
    return folder + box(0.16, 0.022, 0.02, "black").at(z=-0.04)


@asset
def telescope():
    """A pillar, a yoke that turns about y at 1.2 m, and a tube that tilts in it; the eyepiece is towards -z."""
    pillar = cylinder(0.25, 0.06, "slate", sides=10) + cylinder(0.06, 1.1, "grey", sides=8)
    yoke = box(0.36, 0.06, 0.12, "slate") + box(0.04, 0.3, 0.1, "slate").at(y=0.03).row(2, x=0.32)
    tube_ = cylinder(0.09, 1.1, "navy", sides=10, top_radius=0.12).turned(x=90).at(z=-0.45)
    eyepiece = cylinder(0.03, 0.12, "black", sides=6).turned(x=90).at(z=-0.57)
    lens = cylinder(0.11, 0.02, "sky", sides=10).turned(x=90).at(z=0.64)
    deck = (box(3, 0.1, 4, "grey").at(y=-0.1) + box(3, 0.02, 4, "slate").at(y=-0.02)).at(z=-0.6)
    return Model(
        [
            Node("deck", deck),
            Node("pillar", pillar),
            Node("yoke", yoke, (0, 1.12, 0), children=[Node("tube", tube_ + eyepiece + lens, (0, 0.22, 0))]),
        ]
    )


@asset
def barbecue():
    """A kettle grill on legs: its lid shut, or lifted back with the coals alight."""
    legs = tube([(0, 0, 0), (0, 0.62, 0)], 0.02, "charcoal", sides=4).at(0.22).ringed(3)
    bowl = lathe([(0, 0.6), (0.22, 0.62), (0.33, 0.72), (0.36, 0.86), (0.34, 0.86)], "black", sides=12)
    grate = torus(0.33, 0.012, "silver", sides=12, thickness_sides=3).at(y=0.86)
    closed = dome(0.35, "black", sides=12).scaled(y=0.7).at(y=0.86) + sphere(0.04, "wood", sides=5).at(y=1.12)
    lid = dome(0.35, "black", sides=12).scaled(y=0.7) + sphere(0.04, "wood", sides=5).at(y=0.26)
    opened = lid.turned(x=-110).at(y=0.86, z=-0.36)
    coals = cylinder(0.3, 0.03, "brown", sides=10).made_of(EMBERS).at(y=0.82)
    flames = join(
        cylinder(0.06, 0.22, "orange", sides=5, top_radius=0).at(x, 0.84, z)
        for x, z in ((0.12, 0.05), (-0.1, 0.1), (0.02, -0.14), (-0.14, -0.06))
    ).made_of(FLAME)
    return Model(
        [Node("grill", legs + bowl + grate), Node("lid_closed", closed), Node("lid_open", opened + coals + flames)]
    )


@asset
def sparring_ring():
    """Five metres square on a low mat, four corner posts and three ropes on each side but the front."""
    half = 2.5
    mat = box(2 * half + 0.4, 0.15, 2 * half + 0.4, "blue")
    post = cylinder(0.06, 1.4, "silver", sides=6)
    posts = join(post.at(x, 0.15, z) for x in (-half, half) for z in (-half, half))
    rope = tube([(-half, 0, 0), (half, 0, 0)], 0.025, "red", sides=4)
    side = join(rope.at(y=0.15 + height) for height in (0.5, 0.85, 1.2))
    # The front, towards +z, is left open to step in by.
    ropes = side.at(z=-half) + join(side.turned(y=90).at(x=x) for x in (-half, half))
    return Model([Node("mat", mat + posts), Node("ropes", ropes)])


@asset
def ladder():
    """Two rails and 25 rungs 0.4 apart, the first 0.4 up, flat against a wall at z = 0 and facing +z."""
    height = RUNG_GAP * (LADDER_RUNGS + 0.5)
    rails = box(0.06, height, 0.08, "silver").at(z=0.06).row(2, x=0.5)
    rung = cylinder(0.02, 0.46, "grey", sides=5).at(y=-0.23).turned(z=90).at(y=RUNG_GAP, z=0.08)
    rungs = join(rung.at(y=RUNG_GAP * step) for step in range(LADDER_RUNGS))
    stays = box(0.5, 0.04, 0.1, "charcoal").at(z=0.05).row(3, y=4).at(y=height / 2 - 0.02)
    return rails + rungs + stays


@asset
def siren_bar():
    """A bar on two posts half a metre tall, for behind an open car's seats: two red and two blue lamps, each lit or
    dark."""
    posts = box(0.05, 0.5, 0.05, "charcoal").at(y=-0.5).row(2, x=0.9)
    bar = box(1.1, 0.08, 0.24, "charcoal", bevel=0.02) + posts
    lamp = box(0.22, 0.12, 0.2, "white", bevel=0.03)
    return Model(
        [
            Node("bar", bar),
            Node("red_on", lamp.painted("red").made_of(Material("siren_red", glow="red"))),
            Node("red_off", lamp.painted("wine")),
            Node("blue_on", lamp.painted("blue").made_of(Material("siren_blue", glow="blue"))),
            Node("blue_off", lamp.painted("navy")),
        ]
    )


@asset
def taxi_sign():
    """A sign on a post half a metre tall, for behind an open car's seats, lit or dark."""
    stand = box(0.5, 0.04, 0.16, "charcoal") + box(0.05, 0.5, 0.05, "charcoal").at(y=-0.5)
    sign = box(0.46, 0.16, 0.1, "white", bevel=0.02) + box(0.3, 0.05, 0.102, "black").at(y=0.055)
    return Model(
        [
            Node("stand", stand),
            Node("sign_lit", sign.made_of(Material("taxi_lit", glow="yellow")).at(y=0.04)),
            Node("sign_dark", sign.at(y=0.04)),
        ]
    )
