"""Pictures laid over the view by what the frog holds, and the guns' pictures on the ammunition panel."""

from art.kit.assets import asset
from art.kit.drawing import Picture, disc, polygon, rectangle, stroke


@asset
def reticule():
    """A ring with four ticks that stop short of the middle."""
    ticks = stroke([(0.5, 0.06), (0.5, 0.3)], 0.05) | stroke([(0.5, 0.7), (0.5, 0.94)], 0.05)
    ticks |= stroke([(0.06, 0.5), (0.3, 0.5)], 0.05).paired()
    return Picture(128).fill(disc(0.3) - disc(0.25) | ticks | disc(0.04))


@asset
def scope():
    """Black but for a round window with a cross of fine hairs, thicker towards the rim."""
    hairs = stroke([(0.5, 0.04), (0.5, 0.96)], 0.006) | stroke([(0.04, 0.5), (0.96, 0.5)], 0.006)
    posts = stroke([(0.5, 0.02), (0.5, 0.3)], 0.03) | stroke([(0.5, 0.7), (0.5, 0.98)], 0.03)
    posts |= stroke([(0.02, 0.5), (0.3, 0.5)], 0.03).paired()
    window = disc(0.47)
    picture = Picture(512).fill(rectangle(1.2, 1.2) - window, "black")
    picture.fill(disc(0.47) - disc(0.455), "charcoal")
    return picture.fill((hairs | posts) & window, "black")


@asset
def gun_pistol():
    """Side on, muzzle to the right."""
    outline = [(0.14, 0.38), (0.86, 0.38), (0.86, 0.5), (0.42, 0.5), (0.36, 0.78), (0.2, 0.78), (0.24, 0.5),
               (0.14, 0.5)]  # fmt: skip
    return Picture(128).fill(polygon(outline).grown(0.02) | stroke([(0.4, 0.5), (0.46, 0.6)], 0.03))


@asset
def gun_rifle():
    outline = [(0.04, 0.44), (0.2, 0.4), (0.8, 0.4), (0.8, 0.44), (0.96, 0.44), (0.96, 0.48), (0.8, 0.48),
               (0.6, 0.5), (0.56, 0.68), (0.5, 0.68), (0.5, 0.52), (0.4, 0.52), (0.36, 0.66), (0.3, 0.66),
               (0.3, 0.52), (0.2, 0.52), (0.04, 0.6)]  # fmt: skip
    return Picture(128).fill(polygon(outline).grown(0.01))


@asset
def gun_shotgun():
    outline = [(0.04, 0.46), (0.24, 0.4), (0.96, 0.4), (0.96, 0.46), (0.6, 0.46), (0.6, 0.52), (0.3, 0.52),
               (0.26, 0.64), (0.2, 0.64), (0.22, 0.52), (0.04, 0.62)]  # fmt: skip
    return Picture(128).fill(polygon(outline).grown(0.01))
