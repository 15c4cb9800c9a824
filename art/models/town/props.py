"""Loose things, to kick and throw."""

from art.kit.assets import asset
from art.kit.shapes import arc, box, lathe, loft, torus
from art.kit.space import rotation


@asset
def crate():
    size, batten = 0.8, 0.11
    inset = size / 2 - batten / 2
    brace = box(0.95, batten, 0.04, "sand").at(y=-batten / 2).turned(z=45).at(y=size / 2, z=size / 2 - 0.035)
    rails = box(size - 2 * batten, batten, batten, "sand").row(2, y=2 * inset).at(y=inset, z=inset)
    post = box(batten, size, batten, "sand").at(x=inset, z=inset)
    return box(size - 0.08, size - 0.04, size - 0.08, "wood").at(y=0.02) + (brace + rails + post).ringed(4)


@asset
def barrel():
    profile = [(0, 0), (0.3, 0), (0.345, 0.16), (0.365, 0.24), (0.39, 0.48), (0.365, 0.72), (0.345, 0.8), (0.3, 0.96),
               (0.26, 0.96), (0.26, 0.91), (0, 0.91)]  # fmt: skip
    return lathe(profile, ["brown", "wood", "slate", "wood", "wood", "slate", "wood", "sand", "brown", "wood"])


@asset
def cone():
    profile = [(0.17, 0.05), (0.125, 0.26), (0.085, 0.44), (0.04, 0.65), (0, 0.66)]
    return box(0.44, 0.06, 0.44, "orange", bevel=0.02) + lathe(profile, ["orange", "white", "orange", "charcoal"], 10)


@asset
def ball():
    radius = 0.3
    meridian = [(0, y, z) for z, y in arc(radius, -90, 90, 8)]
    rows = [[rotation(y=angle) @ point for point in reversed(meridian)] for angle in range(0, 361, 30)]
    colours = [colour for colour in ("red", "white", "blue", "white", "yellow", "white") for _ in range(2)]
    return loft(rows, colours, closed=False).at(y=radius)


@asset
def mug():
    # Out and down the outside, then up the inside, so that it holds nothing but looks hollow.
    profile = [(0, 0), (0.055, 0), (0.06, 0.012), (0.06, 0.11), (0.05, 0.11), (0.05, 0.016), (0, 0.016)]
    body = lathe(profile, ["sky", "sky", "sky", "white", "white", "white"], 12)
    handle = torus(0.032, 0.01, "sky", sides=10).turned(x=90).at(x=0.062, y=0.058)
    return body + handle


@asset
def rubbish():
    profile = [(0, 0), (0.13, 0.01), (0.18, 0.07), (0.19, 0.16), (0.15, 0.25), (0.05, 0.31), (0.025, 0.33),
               (0.045, 0.37), (0, 0.38)]  # fmt: skip
    sack = lathe(profile, ["charcoal"] * 5 + ["yellow"] * 3, 9).scaled(x=1.1, z=0.9)
    return sack


@asset
def bat():
    profile = [(0, 0), (0.028, 0), (0.03, 0.015), (0.018, 0.03), (0.017, 0.3), (0.03, 0.55), (0.038, 0.8),
               (0.036, 0.84), (0, 0.85)]  # fmt: skip
    return lathe(profile, ["charcoal", "charcoal", "red", "red", "wood", "wood", "wood", "wood"], 10)
