"""The frog's face and eyes, with their blend shapes."""

import numpy as np

from art.kit import shapes
from art.kit.mesh import join
from art.kit.sculpt import ellipsoid, spot
from art.kit.space import ease, mix, rotation, vector
from art.models.characters.frog_skeleton import SIDES, SKELETON

MOUTH_CENTRE = vector(0, 1.245, 0.05)
HALF_WIDTH, SNOUT, NAPE = 0.265, 0.225, 0.185
JAW_HINGE, JAW_SWING = MOUTH_CENTRE + (0, 0, -0.02), 30
# Degrees from the front: close together about the corners of the mouth.
_HALF_RING = [13, 28, 43, 57, 68, 76, 84, 104, 138]
RING = np.array([0, *_HALF_RING, 180, *(-angle for angle in reversed(_HALF_RING))])
# Every other one, for a frog seen from afar; the corners of the mouth keep one close by.
COARSE_RING = np.array([0, *_HALF_RING[1::2], 180, *(-angle for angle in reversed(_HALF_RING[1::2]))])
MOUTH_CORNER = 80
_CHIN = ellipsoid((0, 1.3, 0.24), (0.43, 0.26, 0.21))
_BACK_OF_HEAD = ellipsoid(MOUTH_CENTRE, (HALF_WIDTH, 0.163, NAPE))
# (x, y, radius) of the spots on it.
SPOTS = [(-0.03, 1.335, 0.028), (0.055, 1.295, 0.02), (-0.085, 1.275, 0.015)]

EYE_RADIUS = 0.088
EYE_SPLAY = 12  # Degrees that the sockets face outwards.
# The latitude of each lid's edge, wide open and shut.
TOP_LID, BOTTOM_LID = (63, -5), (-58, -3)


def _skull(skin, belly, gape=0.0, smile=0.0, angles=RING):
    """Rings from the chin up: over the lower lip, round the inside of the mouth, and from the upper lip to the top."""
    x, z = np.sin(np.radians(angles)), np.cos(np.radians(angles))
    outline = np.column_stack([x * HALF_WIDTH, np.zeros(len(angles)), z * np.where(z > 0, SNOUT, NAPE)])
    mouth = 1 - ease(np.abs(angles), MOUTH_CORNER - 12, MOUTH_CORNER + 4)
    corner = np.interp(np.abs(angles), [0, MOUTH_CORNER, 125], [0, 1, 0])
    curl = np.where(np.abs(angles) < MOUTH_CORNER, corner**2.2, ease(corner)) * mix(0.046, 0.082, smile)

    def ring(size, height, tuck=0.0, jaw=0.0):
        """`tuck` draws the ring in along the mouth only; `jaw` is how far it follows the jaw."""
        points = MOUTH_CENTRE + outline * (size - tuck * mouth)[:, None]
        near_lips = np.exp(-((height / 0.085) ** 2)) * size**2
        points[:, 1] += height + curl * near_lips
        points[:, 0] *= 1 + 0.05 * smile * corner * near_lips
        swing = jaw * gape * JAW_SWING * (1 - ease(np.abs(angles), 45, MOUTH_CORNER + 8) * size)
        return np.array([JAW_HINGE + rotation(x=angle) @ (point - JAW_HINGE) for point, angle in zip(points, swing)])

    bands = [
        (ring(0, -0.125), belly),
        (ring(0.5, -0.112, jaw=0.45), belly),
        (ring(0.78, -0.078, jaw=0.9), belly),
        (ring(0.93, -0.042, jaw=1), belly),
        (ring(0.985, -0.017, jaw=1), belly),
        (ring(0.995, -0.0045, tuck=0.035, jaw=1), "wine"),
        (ring(0.997, -0.002, tuck=0.9, jaw=0.1), "wine"),
        (ring(1, 0.0045, tuck=0.02), skin),
        (ring(1, 0.018, tuck=-0.015), skin),
        (ring(0.96, 0.048), skin),
        (ring(0.85, 0.087), skin),
        (ring(0.66, 0.122), skin),
        (ring(0.38, 0.146), skin),
        (ring(0, 0.155), skin),
    ]
    rings, colours = [points for points, _ in bands], [colour for _, colour in bands[:-1]]
    tongue = shapes.dome(1, "pink", sides=10 if angles is RING else 6).scaled(0.09, 0.022, 0.075).at(y=-0.008, z=0.115)
    return shapes.loft(rings, colours, crease=75) + tongue.turned(x=JAW_SWING * gape * 0.9).at(*JAW_HINGE)


def _head(skin, belly, angles=RING):
    head = _skull(skin, belly, angles=angles)
    head = head.with_shape("mouth", _skull(skin, belly, gape=1, angles=angles))
    head = head.with_shape("smile", _skull(skin, belly, smile=1, angles=angles))
    behind_mouth = head.positions[..., 2].max(axis=1) < MOUTH_CENTRE[2] + 0.03
    jaw = head.has_colour(belly) & ~behind_mouth
    chin = head.selected(jaw).painted(skin, where=lambda points: -_CHIN(points))
    return head.selected(behind_mouth).painted(skin) + chin + head.selected(~jaw & ~behind_mouth)


def _lids(side, skin, rim, top=0, bottom=0, across=11):
    """A hood over an eye, from the edge of the lower lid round the back to the edge of the upper one."""
    across = np.radians(np.linspace(-90, 90, across))

    def row(travel, shut, size=1.06):
        # A blend shape moves in a straight line, so a row stands off far enough for that line to clear the eye.
        reach = size / np.cos(np.radians(travel[0] - travel[1]) / 2)
        latitude = np.radians(travel[shut])
        height, depth = np.outer([np.sin(latitude), np.cos(latitude)], np.cos(across) * reach)
        return np.column_stack([np.sin(across) * min(size, 1.07), height, depth]) * EYE_RADIUS

    rows = [
        row(TOP_LID, top, size=0.75),
        row(TOP_LID, top, size=1.02),
        row((67, 0), top, size=1.03),
        row((82, 32), top, size=1.1),
        row((98, 66), top, size=1.14),
        *(row((latitude, latitude), 0, size=1.17) for latitude in (118, 150, 185, 225)),
        row((-85, -48), bottom, size=1.1),
        row(BOTTOM_LID, bottom),
        row(BOTTOM_LID, bottom, size=0.8),
    ]
    hood = shapes.loft(rows, [rim, rim, *[skin] * 8, rim], closed=False, crease=65)
    return hood.turned(y=SIDES[side] * EYE_SPLAY, z=SIDES[side] * -7).at(*SKELETON.rest[side + "Eye"])


def face(skin, belly, spots, coarse=False):
    """`coarse` is for a frog seen from afar: about half the triangles, with the same blend shapes."""
    parts = [_head(skin, belly, angles=COARSE_RING if coarse else RING)]
    across = 5 if coarse else 8
    for side in SIDES:
        lids = _lids(side, skin, spots, across=across)
        lids = lids.with_shape(side.lower() + "EyeTop", _lids(side, skin, spots, top=1, across=across))
        parts.append(lids.with_shape(side.lower() + "EyeBottom", _lids(side, skin, spots, bottom=1, across=across)))
    if not coarse:
        nostril = shapes.dome(0.011, spots, sides=6).scaled(y=0.5).turned(x=52).at(0.036, 1.323, 0.243)
        parts += [spot(_BACK_OF_HEAD, (x, y, -0.11), radius, spots) for x, y, radius in SPOTS] + [nostril.paired()]
    return join(parts).weighted(SKELETON.rigid("Head"))


def _eyeball(side, pupil, sides=18):
    """An eye whose pupil reaches `pupil` degrees from its middle."""
    latitudes = np.radians([-25, 8, 32, 90 - pupil - 6, 90 - pupil, 90 - pupil / 2, 90])
    profile = EYE_RADIUS * np.column_stack([np.cos(latitudes), np.sin(latitudes)])
    ball = shapes.lathe(profile, ["white"] * 3 + ["gold", "black", "black"], sides=sides, crease=90)
    glint = shapes.lathe([(0.012, EYE_RADIUS), (0, EYE_RADIUS + 0.001)], "white", sides=7).turned(x=-11, z=-12)
    return (ball + glint).turned(x=86, y=SIDES[side] * -2).at(*SKELETON.rest[side + "Eye"])


def eyes(sides=18):
    return join(
        _eyeball(side, 25, sides).with_shape("iris", _eyeball(side, 40, sides)).weighted(SKELETON.rigid(side + "Eye"))
        for side in SIDES
    )
