"""What the rooms that the phone travels to are furnished with."""

from art.kit.assets import asset
from art.kit.shapes import box, cylinder


@asset
def bed():
    """A low single bed 1.1 wide and 2.1 long, its head at -z; the mattress is 0.3 high, below the height at which a
    frog stepping off it would be in the air, the blanket over its foot half."""
    legs = box(0.08, 0.08, 0.08, "brown").row(2, x=1.0).row(2, z=1.98)
    frame = box(1.1, 0.1, 2.1, "wood", bevel=0.02).at(y=0.06)
    head = box(1.1, 0.5, 0.08, "wood", bevel=0.02).at(y=0.08, z=-1.01)
    foot = box(1.1, 0.2, 0.06, "wood", bevel=0.02).at(y=0.08, z=1.02)
    mattress = box(1.0, 0.14, 2.0, "white", bevel=0.04).at(y=0.16)
    blanket = box(1.04, 0.04, 1.2, "blue", bevel=0.015).at(y=0.28, z=0.42)
    pillow = box(0.7, 0.1, 0.36, "cream", bevel=0.04).at(y=0.28, z=-0.72)
    return legs + frame + head + foot + mattress + blanket + pillow


@asset
def signpost():
    """A board 1.6 wide at eye height on one post; what it says is written on its front, towards +z."""
    post = cylinder(0.05, 1.9, "grey", sides=8)
    board = box(1.6, 0.5, 0.05, "cream", bevel=0.01).at(y=1.4, z=0.06)
    rim = box(1.66, 0.56, 0.03, "navy", bevel=0.01).at(y=1.37, z=0.03)
    return post + board + rim
