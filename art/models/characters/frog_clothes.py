"""Clothes cut from the frog's own skin, so that they bend as it does. What is white takes the colour of its file."""

import numpy as np

from art.kit import sculpt
from art.kit.assets import asset
from art.kit.mesh import join
from art.kit.model import Model, Node
from art.kit.shapes import sphere, torus
from art.models.characters.frog_body import FIELD, LEVELS, TRIANGLES, bare_skin, weights
from art.models.characters.frog_skeleton import SKELETON

WAIST = 0.74
COLLAR = 1.115
# Where each garment lies on the skin (see `_piece`), and how far off it.
COVERS = {
    "t_shirt": dict(thickness=0.014, low=WAIST, reach=0.33),
    "striped_jumper": dict(thickness=0.014, low=WAIST, reach=0.62),
    "jacket": dict(thickness=0.028, low=WAIST - 0.03, reach=0.6),
    "onesie": dict(thickness=0.02, low=0.13, reach=0.62),
    "socks": dict(thickness=0.007, high=0.3),
    "boots": dict(thickness=0.017, high=0.2),
    "gloves": dict(thickness=0.008, low=0.9, start=0.6),
}
# The triangles of the skin that a garment lying well off the body is cut from up close: the body's finer curve stays
# beneath its flatter facets. The tight ones (socks, gloves, t-shirt) and the onesie keep the body's own.
NEAR = {"striped_jumper": 1600, "jacket": 1600, "boots": 1300}
# How far in from a garment's edge what lies beneath it is still drawn, so that no gap shows under the edge.
TUCK = 0.04


def _piece(skin, thickness, low=-1.0, high=COLLAR, reach=1.0, start=-1.0):
    """The skin between two heights, and from `start` to `reach` away from the middle, lifted off the body."""
    cuts = [
        lambda at: low - at[..., 1],
        lambda at: at[..., 1] - high,
        lambda at: np.abs(at[..., 0]) - reach,
        lambda at: start - np.abs(at[..., 0]),
    ]
    piece = skin
    for cut in cuts:
        piece = piece.split(cut)[0]
    return piece.inflated(thickness)


def under(thickness):
    """Names each triangle by the garments, farther off the body than `thickness`, that cover it whole."""

    def parts(corners):
        height, side = corners[..., 1], np.abs(corners[..., 0])
        names = [[] for _ in corners]
        for garment, cut in COVERS.items():
            if cut["thickness"] <= thickness:
                continue
            low, high = cut.get("low", -1.0) + TUCK, cut.get("high", COLLAR) - TUCK
            start, reach = cut.get("start", -1.0) + TUCK, cut.get("reach", 1.0) - TUCK
            inside = (height > low) & (height < high) & (side > start) & (side < reach)
            for triangle in np.flatnonzero(inside.all(axis=1)):
                names[triangle].append(garment)
        return np.array([" ".join(each) for each in names])

    return parts


def _banded(cloth, colour, height, width):
    """With a level stripe. Its edges are cut one at a time, as both may cross the same triangle."""
    below, rest = cloth.split(lambda at: at[..., 1] - height + width / 2)
    return below + rest.painted(colour, where=lambda at: at[..., 1] - height - width / 2)


def _buttons(heights, colour, thickness):
    spots = sculpt.settle(FIELD, np.array([(0.0, y, 0.3) for y in heights]))
    return [sphere(0.02, colour, sides=6).scaled(z=0.5).at(x, y, z + thickness) for x, y, z in spots]


def _garment(name, cut):
    """`cut` answers the parts of a garment made from a skin, and whether it is seen from afar; each of the body's levels
    gets its own."""
    skins = (NEAR.get(name, TRIANGLES), *dict(LEVELS).values())
    farthest = skins[-1]
    made = [join(cut(bare_skin(triangles), far=triangles == farthest)).weighted(weights) for triangles in skins]
    levels = [(distance, mesh) for (distance, _), mesh in zip(LEVELS, made[1:])]
    return Model([Node("cloth", made[0], levels=levels, parts=under(COVERS[name]["thickness"]))], SKELETON)


@asset
def t_shirt():
    return _garment("t_shirt", lambda skin, far: [_piece(skin, **COVERS["t_shirt"])])


@asset
def striped_jumper():
    def cut(skin, far):
        # Each edge of a stripe splits every triangle that it crosses. From afar, where a stripe is a pixel or two, two
        # broader ones keep as much navy with fewer edges.
        jumper = _piece(skin, **COVERS["striped_jumper"])
        for height, width in ((0.82, 0.06), (0.94, 0.06)) if far else ((0.8, 0.04), (0.88, 0.04), (0.96, 0.04)):
            jumper = _banded(jumper, "navy", height, width)
        return [jumper]

    return _garment("striped_jumper", cut)


@asset
def jacket():
    def cut(skin, far):
        cloth = _banded(_piece(skin, **COVERS["jacket"]), "grey", WAIST - 0.03, 0.08)
        collar = torus(0.168, 0.032, "silver").scaled(z=0.88).at(y=COLLAR - 0.015, z=0.005)
        return [cloth, collar, *_buttons((0.82, 0.91, 1.0), "charcoal", 0.028)]

    return _garment("jacket", cut)


@asset
def onesie():
    buttons = _buttons((0.8, 0.88, 0.96, 1.04), "charcoal", 0.02)
    return _garment("onesie", lambda skin, far: [_piece(skin, **COVERS["onesie"]), *buttons])


@asset
def socks():
    return _garment("socks", lambda skin, far: [_banded(_piece(skin, **COVERS["socks"]), "red", 0.26, 0.025)])


@asset
def boots():
    return _garment("boots", lambda skin, far: [_banded(_piece(skin, **COVERS["boots"]), "charcoal", 0, 0.025)])


@asset
def gloves():
    return _garment("gloves", lambda skin, far: [_piece(skin, **COVERS["gloves"])])
