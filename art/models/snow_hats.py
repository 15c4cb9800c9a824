"""The snow world's three prizes: hats for the biggest snowball, fifty snowmen and two hundred."""

from art.kit.assets import asset
from art.kit.shapes import box, cone, lathe, sphere


@asset
def snowman_hat():
    """A coal-black top hat with a sprig of holly in its band."""
    profile = [(0, 0), (0.16, 0), (0.165, 0.02), (0.1, 0.02), (0.1, 0.07), (0.11, 0.25), (0, 0.25)]
    hat = lathe(profile, ["black"] * 3 + ["red"] + ["black"] * 2, sides=14)
    leaf = box(0.05, 0.008, 0.02, "leaf").turned(y=30).at(0.02, 0.055, 0.1)
    berries = sphere(0.012, "red", sides=5).at(0, 0.06, 0.105).row(2, x=0.02)
    return hat + leaf + leaf.scaled(x=-1) + berries


@asset
def cat_hat():
    """A tall, floppy stovepipe striped red and white."""
    rings = [(0.16, 0), (0.165, 0.02)] + [(0.1 + 0.004 * n, 0.02 + 0.06 * n) for n in range(1, 7)] + [(0, 0.38)]
    colours = ["red", "white"] + ["red" if n % 2 else "white" for n in range(1, 7)] + ["red"]
    return lathe([(0, 0), *rings], colours, sides=14).turned(z=-6)


@asset
def grump_hat():
    """A green knitted hat with a drooping tip and a white bobble: for the grumpiest."""
    brim = lathe([(0, 0), (0.13, 0), (0.135, 0.05), (0.12, 0.06), (0, 0.06)], "white", sides=12)
    crown = cone(0.12, 0.3, "leaf", sides=10).at(y=0.05).turned(z=-25)
    bobble = sphere(0.04, "white", sides=8).at(0.12, 0.3, 0)
    return brim + crown + bobble
