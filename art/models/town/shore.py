"""What stands on the beach and over the sea."""

from art.kit.assets import asset, variants
from art.kit.mesh import join
from art.kit.shapes import box, cone, cylinder, dome, lathe, panel, patch, prism, sphere, torus, tube

JETTY_LENGTH, JETTY_WIDTH, JETTY_DEPTH = 36, 3, 7


@asset
def jetty():
    """A boardwalk on piles, its deck at y = 0, that leaves the shore at the origin and runs out along +z."""
    deck = box(JETTY_WIDTH, 0.2, JETTY_LENGTH, "wood").at(y=-0.2, z=JETTY_LENGTH / 2)
    seams = patch(JETTY_WIDTH - 0.1, 0.05, "brown").row(JETTY_LENGTH - 1, z=1).at(y=0.005, z=JETTY_LENGTH / 2)
    pile = cylinder(0.16, JETTY_DEPTH + 0.9, "brown", sides=5).at(y=-JETTY_DEPTH)
    piles = pile.at(x=JETTY_WIDTH / 2 - 0.1).paired().row(7, z=5.8).at(z=JETTY_LENGTH / 2)
    rail = tube([(JETTY_WIDTH / 2 - 0.1, 0.9, 1), (JETTY_WIDTH / 2 - 0.1, 0.9, JETTY_LENGTH - 0.2)], 0.05, "white", 4)
    bollards = cylinder(0.14, 0.45, "charcoal", sides=6).at(x=1, z=JETTY_LENGTH - 0.5).paired()
    buoy = torus(0.32, 0.08, "red", sides=10, thickness_sides=4).turned(x=90)
    buoy += torus(0.32, 0.085, "white", sides=4, thickness_sides=4).turned(x=90).turned(z=45)
    stand = box(0.1, 1.4, 0.1, "white") + buoy.at(y=1.05, z=0.1)
    return join([deck, seams, piles, rail.paired(), bollards, stand.at(-1.2, 0, JETTY_LENGTH - 2)])


@variants(
    beach_hut_blue=dict(wall="sky", stripe="white", door="navy"),
    beach_hut_pink=dict(wall="pink", stripe="white", door="red"),
    beach_hut_yellow=dict(wall="butter", stripe="orange", door="teal"),
)
def beach_hut(wall, stripe, door):
    """A striped hut on a low deck, its door at the front."""
    width, depth, height = 2.2, 2, 2.2
    walls = box(width, height, depth, wall) + box(width + 0.02, 0.2, depth + 0.02, stripe).row(3, y=0.6).at(y=0.5)
    gable = prism([(-width / 2 - 0.15, 0), (width / 2 + 0.15, 0), (0, 0.8)], depth + 0.4, "white")
    roof = prism([(-width / 2 - 0.2, 0), (width / 2 + 0.2, 0), (0, 0.85), (0, 0.95)], depth + 0.5, stripe).at(y=0.02)
    front = panel(0.9, 1.7, door).at(y=0.25, z=depth / 2 + 0.01) + panel(0.5, 0.3, "sky").at(y=1.45, z=depth / 2 + 0.02)
    return join([box(width + 0.6, 0.25, depth + 1, "wood"), walls.at(y=0.25), (roof + gable).at(y=height + 0.25), front])


@asset
def parasol():
    canopy = lathe([(0, 2.1), (1.3, 1.75), (1.2, 1.7), (0, 1.95)], ["red", "white", "red"], sides=8)
    return cylinder(0.04, 2.1, "white", sides=4) + canopy + cone(0.08, 0.2, "white", 4).at(y=2.1)


@asset
def deckchair():
    frame = prism([(-0.4, 0), (-0.32, 0), (0.3, 0.75), (0.22, 0.75)], 0.06, "wood").turned(y=90).at(x=0.3).paired()
    cloth = box(0.55, 0.02, 0.95, "blue").turned(x=-50).at(y=0.36, z=-0.05)
    return frame + cloth + box(0.6, 0.04, 0.06, "wood").at(y=0.2, z=0.35)


@asset
def sandcastle():
    tower = cylinder(0.25, 0.5, "sand", sides=5) + cone(0.28, 0.25, "sand", 5).at(y=0.5)
    flag = tube([(0, 0.75, 0), (0, 1.1, 0)], 0.01, "brown", 3) + panel(0.18, 0.12, "red").at(0.09, 0.97)
    return box(1.2, 0.3, 1.2, "sand", bevel=0.08) + tower.at(-0.35, 0.3, -0.35).ringed(4) + flag + dome(0.3, "sand", 5).at(y=0.3)


@asset
def lantern():
    """A ship's lantern on its base, its ring on top: a glass between four posts under a hood."""
    base = cylinder(0.09, 0.04, "charcoal", sides=8)
    glass = cylinder(0.07, 0.18, "butter", sides=8).at(y=0.04)
    posts = box(0.02, 0.18, 0.02, "charcoal").at(x=0.075, y=0.13, z=0.075)
    posts = posts + posts.turned(y=90) + posts.turned(y=180) + posts.turned(y=270)
    hood = cone(0.1, 0.08, "charcoal", sides=8).at(y=0.22)
    ring = torus(0.04, 0.008, "charcoal", sides=8, thickness_sides=4).turned(x=90).at(y=0.33)
    return join([base, glass, posts, hood, ring])


@asset
def mooring_buoy():
    """A float that rides the swell, red above and white below, with a short mast; its waterline is at y = 0."""
    float_ = lathe([(0, -0.3), (0.35, -0.25), (0.45, 0), (0.4, 0.2), (0, 0.3)], ["white", "red", "red", "red"], sides=10)
    mast = cylinder(0.03, 0.6, "charcoal", sides=5).at(y=0.3)
    lamp = sphere(0.06, "butter", sides=6).at(y=0.9)
    return join([float_, mast, lamp])
