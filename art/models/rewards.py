"""What the reward screens hold up, each about one unit high and centred."""

from art.kit.assets import asset
from art.kit.shapes import box, sphere, tube


def _plate(width, height, depth, colour, y):
    return box(width, height, depth, colour).at(y=y - height / 2)


def _suit():
    arm = tube([(0.12, 0.14, 0), (0.42, -0.02, 0)], 0.075, "white", sides=6)
    leg = tube([(0.1, -0.12, 0), (0.16, -0.52, 0)], 0.09, "white", sides=6)
    return sphere(0.24, "white", sides=10) + (arm + leg) + (arm + leg).turned(y=180)


@asset
def floppy_disk():
    return _plate(1, 1, 0.06, "blue", 0) + _plate(0.5, 0.32, 0.08, "silver", 0.34) + _plate(0.76, 0.5, 0.08, "white", -0.2)


@asset
def onesie_closed():
    return _suit() + sphere(0.18, "white", sides=10).at(y=0.35)


@asset
def onesie_open():
    return _suit() + sphere(0.13, "white", sides=10).scaled(x=1.4).at(y=0.24)
