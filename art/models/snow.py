"""Snowballs at four levels of detail, a splat of snow, and the snowman's parts."""

from art.kit.assets import asset, variants
from art.kit.shapes import box, cone, cylinder, dome, lathe, sphere

# A ball of radius 0.33 shown at scale 1: the game scales it to its size. Rounder levels for bigger balls.
BALL = 0.33
LEVELS = {"ball_0": 10, "ball_1": 14, "ball_2": 18, "ball_3": 24}


@variants(**{name: dict(sides=sides) for name, sides in LEVELS.items()})
def snowball(sides):
    """A ball of packed snow, with a few lumps, centred on its origin."""
    lumps = sphere(BALL * 0.35, "stone", sides=5).at(y=BALL * 0.8).ringed(3).turned(x=30)
    return sphere(BALL, "white", sides=sides) + lumps


@asset
def snow_splat():
    """A flat scatter of snow left where a ball burst, about a metre across."""
    middle = dome(0.3, "white", sides=8).scaled(y=0.25)
    clumps = dome(0.12, "white", sides=6).scaled(y=0.4).at(z=0.38).ringed(5)
    return middle + clumps


@asset
def snowman_base():
    """The bottom ball of a snowman, 0.8 across, standing on its origin."""
    return sphere(0.4, "white", sides=12).at(y=0.38)


@asset
def snowman_middle():
    """The middle ball, with three coal buttons down its front."""
    buttons = sphere(0.035, "black", sides=5).at(z=0.29).row(3, y=0.12).at(y=-0.12)
    return sphere(0.3, "white", sides=12) + buttons


@asset
def snowman_head():
    """A head with coal eyes, a carrot nose along +z and a little black hat."""
    eyes = sphere(0.025, "black", sides=5).at(0.07, 0.05, 0.19).paired()
    nose = cone(0.035, 0.18, "orange", sides=6).turned(x=90).at(z=0.2)
    hat = cylinder(0.12, 0.18, "black").at(y=0.14) + cylinder(0.18, 0.02, "black").at(y=0.14)
    return sphere(0.21, "white", sides=10) + eyes + nose + hat


@asset
def snowman_arm():
    """A stick arm, along +x from its origin, with two twigs."""
    stick = box(0.5, 0.03, 0.03, "brown").at(x=0.25)
    twig = box(0.14, 0.02, 0.02, "brown").turned(z=35).at(x=0.45, y=0.04)
    return stick + twig + twig.turned(y=60)


@asset
def snow_sign():
    """A board on two posts, for the biggest ball and the snowmen felled, 1.6 wide, its face to -z."""
    board = box(1.6, 0.9, 0.08, "wood", bevel=0.02).at(y=1.55)
    posts = box(0.08, 1.2, 0.08, "brown").at(x=0.7).paired()
    cap = lathe([(0, 0), (0.85, 0), (0.8, 0.08), (0, 0.1)], "white", sides=8).scaled(z=0.1).at(y=2.0)
    return board + posts + cap


@asset
def snow_patch():
    """A level disc of packed snow, 5 m across and 0.2 thick, with a soft rim: where snowballs wait."""
    return lathe([(0, 0.2), (2.3, 0.2), (2.5, 0.1), (2.55, 0)], "white", sides=20, crease=40)
