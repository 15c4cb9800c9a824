"""The pig and the tiny pig: one sculpted skin each, on the frog's bones, so that they walk, fall and sit as it does."""

import functools

import numpy as np

from art.kit import sculpt, shapes
from art.kit.assets import variants
from art.kit.mesh import join
from art.kit.model import Model, Node
from art.kit.posing import nearest_part
from art.kit.sculpt import blend, ellipsoid, limb
from art.kit.space import RIGHT, mix
from art.models.characters.frog_body import LEVELS
from art.models.characters.frog_skeleton import SIDES, SKELETON

TRIANGLES = 2600
# The tiny pig is a piglet: its head is larger for its body, and its ears flop. The game scales it down.
BUILDS = {
    "pig": dict(head=1.0, belly=1.0, ears=1.0),
    "tiny": dict(head=1.22, belly=0.9, ears=1.25),
}
HOOF_TOP = 0.05  # Below this, a foot is hoof.
TROTTER = 0.66  # Beyond this from the middle, a hand is hoof.


def _head(size, ears):
    centre = np.array([0, 1.3, 0.05])
    skull = ellipsoid(centre, np.array([0.22, 0.19, 0.2]) * size)
    jowls = ellipsoid(centre + (0, -0.07, 0.04), np.array([0.2, 0.13, 0.18]) * size)
    snout_start = centre + (0, -0.04, 0.14 * size)
    snout = limb(snout_start, snout_start + (0, -0.005, 0.1 * size), 0.075 * size, 0.082 * size)
    ear_centre = centre + np.array([0.14, 0.17, -0.02]) * (1, size, size)
    ear = sculpt.mirrored(ellipsoid(ear_centre, (0.065 * ears, 0.1 * ears, 0.022)))
    return blend(0.04, skull, jowls), blend(0.015, snout), blend(0.02, ear)


def _right_limbs():
    shoulder, arm, elbow, wrist, hip, knee, ankle = (
        SKELETON.rest["Right" + bone] for bone in ("Shoulder", "UpperArm", "Forearm", "Hand", "Thigh", "Shin", "Foot")
    )
    return {
        "Shoulder": limb(shoulder, arm - (0.03, 0, 0), 0.07, 0.062),
        "UpperArm": limb(arm, elbow, 0.062, 0.046),
        "Forearm": limb(elbow, wrist, 0.046, 0.04),
        "Hand": blend(0.02, limb(wrist, wrist + RIGHT * 0.05, 0.042, 0.046),
                      ellipsoid(wrist + RIGHT * 0.07, (0.045, 0.042, 0.05))),
        "Thigh": blend(0.02, limb(hip, mix(hip, knee, 0.4), 0.1, 0.085), limb(mix(hip, knee, 0.4), knee, 0.085, 0.055)),
        "Shin": limb(knee, ankle + (0, 0.02, 0), 0.055, 0.045),
        "Foot": blend(0.015, limb(ankle, ankle + (0, -0.01, 0.04), 0.045, 0.05),
                      ellipsoid(ankle + (0, -0.015, 0.045), (0.055, 0.045, 0.07))),
    }


_LIMBS = _right_limbs()


@functools.cache
def _fields(build):
    size = BUILDS[build]
    belly = size["belly"]
    torso = blend(
        0.08,
        ellipsoid((0, 0.84, 0.03), np.array([0.27, 0.27, 0.25]) * belly),
        ellipsoid((0, 1.04, 0.0), (0.2, 0.14, 0.17)),
        sculpt.mirrored(ellipsoid((0.08, 0.7, -0.06), 0.12)),
    )
    head, snout, ears = _head(size["head"], size["ears"])
    upper = blend(0.05, torso, head, snout, ears)
    return upper, snout, blend(0.03, upper, sculpt.mirrored(blend(0.01, *_LIMBS.values())))


def _weights(build):
    upper = _fields(build)[0]
    parts = [(upper, SKELETON.chain({"Hips": 0.72, "Spine": 0.87, "Chest": 1.02, "Neck": 1.11, "Head": 1.17}))]
    for side, x in SIDES.items():
        for bone, field in _LIMBS.items():
            parts.append((lambda at, field=field, x=x: field(at * (x, 1, 1)), SKELETON.rigid(side + bone)))
    return nearest_part(parts, softness=0.012)


@functools.cache
def _bare(build, triangles):
    field = _fields(build)[2]
    return sculpt.sculpt(field, (-0.92, -0.04, -0.34), (0.92, 1.62, 0.5), "white", triangles)


def _tail(skin):
    """A curl of three quarters of a turn, from the rump."""
    turns = np.linspace(0, 1.6 * np.pi, 9)
    rise, back = 0.04 * (1 - np.cos(turns)) + 0.02 * turns / np.pi, 0.03 * turns / np.pi
    path = np.column_stack([0.04 * np.sin(turns), 0.72 + rise, -0.26 - back])
    return shapes.tube(path, np.linspace(0.016, 0.009, len(path)), skin, sides=5)


def _eyes(build, sides=8):
    field = _fields(build)[0]
    size = BUILDS[build]["head"]
    centres = sculpt.settle(field, np.array([(x * 0.105 * size, 1.37 + 0.02 * size, 0.3) for x in SIDES.values()]))
    eyes = [shapes.sphere(0.036 * size, "black", sides=sides).scaled(z=0.6).at(*centre) for centre in centres]
    glints = [shapes.sphere(0.011 * size, "white", sides=4).at(*(centre + (0.012, 0.014, 0.016))) for centre in centres]
    return join(eyes + glints).weighted(SKELETON.rigid("Head"))


def body(build, skin, snout, hooves, triangles=TRIANGLES):
    """The skin painted: the snout's end, the nostrils, the hooves and the inside of the ears."""
    upper, snout_field, _ = _fields(build)
    size = BUILDS[build]["head"]
    tip = 1.3 - 0.045 * size, 0.05 + 0.2 * size
    painted = _bare(build, triangles).painted(skin)
    # The snout's flat end: within its field and ahead of where its round rim begins.
    end = tip[1] + 0.04 * size
    painted = painted.painted(snout, where=lambda at: np.maximum(snout_field(at) - 0.004, end - at[..., 2]))
    painted = painted.painted(hooves, where=lambda at: np.minimum(at[..., 1] - HOOF_TOP, TROTTER - np.abs(at[..., 0])))
    far = triangles <= LEVELS[-1][1]
    field = _fields(build)[2]
    nostrils = [(x * 0.03 * size, tip[0], tip[1] + 0.1) for x in (-1, 1)]
    marks = [] if far else [sculpt.spot(field, nostril, 0.016 * size, "wine") for nostril in nostrils]
    return join([painted, *marks, _tail(skin)]).weighted(_weights(build))


@variants(
    pig=dict(build="pig", skin="pink", snout="peach", hooves="soil"),
    pig_tiny=dict(build="tiny", skin="blush", snout="pink", hooves="brown"),
)
def coloured_pig(build, **colours):
    levels = [(distance, body(build, **colours, triangles=triangles)) for distance, triangles in LEVELS]
    nodes = [
        Node("body", body(build, **colours), levels=levels),
        Node("eyes", _eyes(build), levels=[(LEVELS[0][0], _eyes(build, sides=5))]),
    ]
    return Model(nodes, SKELETON)
