"""White sprites that emitters tint."""

from art.kit.assets import asset
from art.kit.drawing import Picture, disc, polygon, star


@asset
def puff():
    cloud = disc(0.31)
    for angle, radius in ((10, 0.25), (95, 0.21), (165, 0.25), (235, 0.2), (295, 0.23)):
        cloud |= disc(radius, (0.5, 0.35)).turned(angle)
    return Picture(64).fill(cloud, blur=0.2)


@asset
def spark():
    return Picture(64).fill(disc(0.2), opacity=0.6, blur=0.4).fill(star(4, 0.46, 0.1), blur=0.04)


@asset
def droplet():
    return Picture(64).fill(disc(0.27, (0.5, 0.65)) | polygon([(0.5, 0.06), (0.74, 0.526), (0.26, 0.526)]), blur=0.04)
