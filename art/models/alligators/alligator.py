"""The alligator: one sculpted skin on the frog's bones, so that it stands, walks and falls as the frog does, with a
long snout that points along the head's forward and a tail that trails from its rump to the ground."""

import functools

import numpy as np

from art.kit import sculpt, shapes
from art.kit.assets import variants
from art.kit.mesh import join
from art.kit.model import Model, Node
from art.kit.posing import nearest_part
from art.kit.sculpt import blend, ellipsoid, limb
from art.kit.space import RIGHT
from art.models.characters.frog_body import LEVELS
from art.models.characters.frog_skeleton import SIDES, SKELETON

TRIANGLES = 2800
HEAD = np.array([0, 1.28, 0.04])
SNOUT_TIP = HEAD + (0, -0.05, 0.5)
TAIL = [(0, 0.74, -0.16), (0, 0.5, -0.5), (0, 0.22, -0.8), (0, 0.06, -1.02)]
TAIL_RADII = [0.17, 0.13, 0.08, 0.025]


def _head():
    skull = ellipsoid(HEAD, (0.17, 0.13, 0.17))
    snout = limb(HEAD + (0, -0.02, 0.1), SNOUT_TIP, 0.11, 0.075)
    flat = ellipsoid(HEAD + (0, -0.04, 0.3), (0.13, 0.075, 0.25))
    brows = sculpt.mirrored(ellipsoid(HEAD + (0.075, 0.11, 0.06), (0.055, 0.05, 0.06)))
    return blend(0.04, skull, snout, flat), blend(0.02, brows)


def _tail():
    pieces = [limb(a, b, ra, rb) for a, b, ra, rb in zip(TAIL, TAIL[1:], TAIL_RADII, TAIL_RADII[1:])]
    return blend(0.05, *pieces)


def _right_limbs():
    shoulder, arm, elbow, wrist, hip, knee, ankle = (
        SKELETON.rest["Right" + bone] for bone in ("Shoulder", "UpperArm", "Forearm", "Hand", "Thigh", "Shin", "Foot")
    )
    return {
        "Shoulder": limb(shoulder, arm - (0.03, 0, 0), 0.075, 0.065),
        "UpperArm": limb(arm, elbow, 0.065, 0.05),
        "Forearm": limb(elbow, wrist, 0.05, 0.042),
        "Hand": blend(0.02, limb(wrist, wrist + RIGHT * 0.06, 0.044, 0.04),
                      ellipsoid(wrist + RIGHT * 0.08, (0.055, 0.025, 0.06))),
        "Thigh": blend(0.02, limb(hip, knee, 0.11, 0.07)),
        "Shin": limb(knee, ankle + (0, 0.02, 0), 0.07, 0.05),
        "Foot": blend(0.015, limb(ankle, ankle + (0, -0.02, 0.08), 0.05, 0.045),
                      ellipsoid(ankle + (0, -0.03, 0.1), (0.075, 0.03, 0.11))),
    }


_LIMBS = _right_limbs()


@functools.cache
def _fields():
    torso = blend(
        0.08,
        ellipsoid((0, 0.84, 0.0), (0.27, 0.29, 0.24)),
        ellipsoid((0, 1.05, 0.0), (0.2, 0.14, 0.17)),
    )
    head, brows = _head()
    upper = blend(0.06, torso, head, brows, _tail())
    return upper, blend(0.03, upper, sculpt.mirrored(blend(0.01, *_LIMBS.values())))


def _weights():
    upper = _fields()[0]
    parts = [(upper, SKELETON.chain({"Hips": 0.72, "Spine": 0.87, "Chest": 1.02, "Neck": 1.11, "Head": 1.17}))]
    for side, x in SIDES.items():
        for bone, field in _LIMBS.items():
            parts.append((lambda at, field=field, x=x: field(at * (x, 1, 1)), SKELETON.rigid(side + bone)))
    return nearest_part(parts, softness=0.012)


@functools.cache
def _bare(triangles):
    return sculpt.sculpt(_fields()[1], (-0.95, -0.04, -1.1), (0.95, 1.6, 0.66), "leaf", triangles, cell=0.012)


def _teeth(colour):
    """Two rows along the snout's sides, pointing down, on the head."""
    teeth = []
    for index in range(6):
        z = HEAD[2] + 0.16 + index * 0.06
        for x in SIDES.values():
            teeth.append(shapes.cone(0.014, 0.04, colour, sides=4).turned(x=180).at(x * 0.095, HEAD[1] - 0.07, z))
    return join(teeth).weighted(SKELETON.rigid("Head"))


def body(skin, belly, back, triangles=TRIANGLES):
    """The skin painted: a pale belly and throat, a dark ridge down the back and the tail, and the nostrils."""
    painted = _bare(triangles).painted(skin)
    painted = painted.painted(belly, where=lambda at: np.maximum(0.1 - at[..., 2], np.abs(at[..., 1] - 0.8) - 0.3))
    painted = painted.painted(belly, where=lambda at: np.maximum(at[..., 1] - (HEAD[1] - 0.09), 0.05 - at[..., 2]))
    painted = painted.painted(back, where=lambda at: np.maximum(np.abs(at[..., 0]) - 0.06, -0.14 - at[..., 2]))
    far = triangles <= LEVELS[-1][1]
    field = _fields()[1]
    nostrils = [(x * 0.035, SNOUT_TIP[1] + 0.07, SNOUT_TIP[2]) for x in SIDES.values()]
    marks = [] if far else [sculpt.spot(field, nostril, 0.014, "charcoal") for nostril in nostrils]
    teeth = [] if far else [_teeth("cream")]
    return join([painted, *marks, *teeth]).weighted(_weights())


def _eyes(sides=8):
    field = _fields()[0]
    centres = sculpt.settle(field, np.array([(x * 0.075, HEAD[1] + 0.2, HEAD[2] + 0.08) for x in SIDES.values()]))
    eyes = [shapes.sphere(0.034, "yellow", sides=sides).at(*centre) for centre in centres]
    pupils = [shapes.sphere(0.02, "black", sides=sides).scaled(x=0.4).at(*(centre + (0, 0.006, 0.02))) for centre in centres]
    return join(eyes + pupils).weighted(SKELETON.rigid("Head"))


@variants(alligator=dict(skin="leaf", belly="butter", back="pine"))
def coloured_alligator(**colours):
    levels = [(distance, body(**colours, triangles=triangles)) for distance, triangles in LEVELS]
    nodes = [
        Node("body", body(**colours), levels=levels),
        Node("eyes", _eyes(), levels=[(LEVELS[0][0], _eyes(sides=5))]),
    ]
    return Model(nodes, SKELETON)
