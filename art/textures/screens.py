"""What screens show when they have no picture: the snow of a lost signal."""

import numpy as np

from art.kit.assets import asset
from art.kit.drawing import Picture


@asset
def static():
    """Grey snow in streaks across the screen, the same grains each build."""
    picture = Picture(64)
    grains = np.random.default_rng(7).random((64, 64))
    streaks = 0.85 + 0.15 * np.sin(np.arange(64) * 1.7)[:, None]
    grey = np.clip(0.15 + 0.75 * grains * streaks, 0, 1)
    picture.colours = np.repeat(grey[..., None], 3, axis=-1)
    picture.alpha = np.ones((64, 64))
    return picture
