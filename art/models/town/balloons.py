"""Balloons on strings, near and far: white, so that the material each one is given is its colour."""

from art.kit.assets import asset
from art.kit.shapes import lathe

# Up from the knot, which is the origin, to the top.
_ROUND = [(0, 0), (0.03, 0.01), (0.02, 0.04), (0.12, 0.1), (0.17, 0.2), (0.18, 0.3), (0.15, 0.4), (0.08, 0.46),
          (0, 0.48)]  # fmt: skip
_LONG = [(0, 0), (0.03, 0.01), (0.02, 0.04), (0.09, 0.1), (0.11, 0.25), (0.11, 0.45), (0.09, 0.58), (0.05, 0.64),
         (0, 0.66)]  # fmt: skip


def _far(profile):
    """Every other point, for a balloon seen from afar."""
    return profile[::2] + ([profile[-1]] if len(profile) % 2 == 0 else [])


@asset
def balloon_round():
    return lathe(_ROUND, "white", 14)


@asset
def balloon_round_far():
    return lathe(_far(_ROUND), "white", 6)


@asset
def balloon_long():
    return lathe(_LONG, "white", 12)


@asset
def balloon_long_far():
    return lathe(_far(_LONG), "white", 6)
