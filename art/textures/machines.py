"""What the yard's machines show: the slats of a belt, which scroll as it runs."""

from art.kit.assets import asset
from art.kit.drawing import Picture, rectangle


@asset
def belt():
    """Dark rubber with two pale slats across it: tiled along the belt, it shows which way it goes."""
    picture = Picture(64).fill(rectangle(1.2, 1.2), "charcoal")
    for middle in (0.25, 0.75):
        picture.fill(rectangle(1.2, 0.2, centre=(0.5, middle)), "silver")
    return picture
