"""The gas of the toilet cubicles."""

from art.kit.assets import asset
from art.kit.drawing import Picture, disc


@asset
def gas():
    """White puffs over the lower half, clear above, for the game to tint. A cubicle's mist reaches as far below the
    floor as above it, so that at rest the puffs lie hidden under the floor, and a scroll of the texture carries them
    up through the cubicle once."""
    cloud = disc(0.12, (0.2, 0.8))
    for x, y, radius in ((0.45, 0.72, 0.16), (0.75, 0.8, 0.14), (0.3, 0.62, 0.1), (0.6, 0.9, 0.1), (0.9, 0.66, 0.09),
                         (0.08, 0.68, 0.08), (0.5, 0.58, 0.07)):
        cloud |= disc(radius, (x, y))
    return Picture(128).fill(cloud, blur=0.12)
