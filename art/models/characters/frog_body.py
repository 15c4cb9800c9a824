"""The frog from the neck down: one sculpted skin."""

import functools

from art.kit import sculpt
from art.kit.mesh import join
from art.kit.posing import nearest_part
from art.kit.sculpt import blend, ellipsoid, limb
from art.kit.space import FORWARD, RIGHT, mix, rotation
from art.models.characters.frog_skeleton import SIDES, SKELETON

TRIANGLES = 1800
# The thinner skins that a distant frog is drawn with: (metres away, triangles). Clothes are cut from the same ones.
LEVELS = [(7, 800), (18, 380)]
# (x, y, radius) of the spots on its back.
SPOTS = [(-0.05, 1.02, 0.04), (0.07, 0.95, 0.033), (-0.075, 0.88, 0.03), (0.035, 0.835, 0.046), (0.06, 1.07, 0.02),
         (0.14, 0.84, 0.022), (-0.12, 0.795, 0.02)]  # fmt: skip

_TORSO = blend(
    0.03,
    blend(
        0.09,
        ellipsoid((0, 0.80, 0.05), (0.24, 0.205, 0.225)),
        ellipsoid((0, 1.0, 0.005), (0.165, 0.13, 0.135)),
        ellipsoid((0, 1.135, 0.005), (0.15, 0.06, 0.125)),
    ),
    sculpt.mirrored(ellipsoid((0.075, 0.695, -0.06), 0.118)),
    ellipsoid((0, 1.2, -0.03), (0.15, 0.085, 0.075)),
)
_BELLY = ellipsoid((0, 0.86, 0.2), (0.195, 0.235, 0.2))
_THROAT = ellipsoid((0, 1.13, 0.14), (0.12, 0.22, 0.12))
# Where it is painted in its belly's colour.
BELLY = blend(0.05, _BELLY, _THROAT)


def _digit(start, end, radius):
    """A finger or toe with a round pad at its tip."""
    return blend(0.012, limb(start, end, radius * 1.15, radius), ellipsoid(end, radius * 1.55))


def _hand(wrist):
    palm = wrist + RIGHT * 0.06
    fingers = [(32, 0.125), (0, 0.135), (-32, 0.125), (-88, 0.1)]
    digits = [_digit(palm, palm + rotation(y=yaw, z=-7) @ RIGHT * reach, 0.0165) for yaw, reach in fingers]
    return blend(0.012, ellipsoid(palm, (0.062, 0.027, 0.055)), *digits)


def _foot(ankle):
    ball = ankle + (0, -0.032, 0.07)
    toes = [_digit(ball, ball + rotation(y=yaw) @ FORWARD * 0.17 + (0, 0.004, 0), 0.02) for yaw in (-24, 3, 30)]
    web = ellipsoid(ball + (0.005, -0.004, 0.07), (0.075, 0.017, 0.08))
    return blend(0.02, limb(ankle + (0, -0.018, -0.015), ball + (0, 0.005, 0), 0.04, 0.03), web, *toes)


def _right_limbs():
    """The field of each bone of the right arm and leg."""
    shoulder, arm, elbow, wrist, hip, knee, ankle = (
        SKELETON.rest["Right" + bone] for bone in ("Shoulder", "UpperArm", "Forearm", "Hand", "Thigh", "Shin", "Foot")
    )
    thigh, calf = mix(hip, knee, 0.3), mix(knee, ankle, 0.3) - (0, 0, 0.008)
    return {
        "Shoulder": limb(shoulder, arm - (0.03, 0, 0), 0.055, 0.048),
        "UpperArm": limb(arm, elbow, 0.049, 0.034),
        "Forearm": limb(elbow, wrist, 0.036, 0.029),
        "Hand": _hand(wrist),
        "Thigh": blend(0.002, limb(hip, thigh, 0.066, 0.067), limb(thigh, knee, 0.067, 0.04)),
        "Shin": blend(0.002, limb(knee, calf, 0.041, 0.044), limb(calf, ankle + (0, 0.02, 0), 0.044, 0.028)),
        "Foot": _foot(ankle),
    }


_LIMBS = _right_limbs()
FIELD = blend(0.035, _TORSO, sculpt.mirrored(blend(0.01, *_LIMBS.values())))


def weights(points):
    """How points on or near the body follow the bones; garments use it too."""
    parts = [(_TORSO, SKELETON.chain({"Hips": 0.72, "Spine": 0.87, "Chest": 1.02, "Neck": 1.11, "Head": 1.17}))]
    for side, x in SIDES.items():
        for bone, field in _LIMBS.items():
            parts.append((lambda at, field=field, x=x: field(at * (x, 1, 1)), SKELETON.rigid(side + bone)))
    return nearest_part(parts, softness=0.011)(points)


@functools.cache
def bare_skin(triangles=TRIANGLES):
    """The body without paint or weights."""
    return sculpt.sculpt(FIELD, (-0.92, -0.04, -0.24), (0.92, 1.32, 0.34), "white", triangles)


def body(skin, belly, spots, triangles=TRIANGLES):
    painted = bare_skin(triangles).painted(skin).painted(belly, where=BELLY)
    # Spots are too small to see on the thinnest.
    far = triangles <= LEVELS[-1][1]
    marks = [] if far else [sculpt.spot(FIELD, (x, y, -0.17), radius, spots) for x, y, radius in SPOTS]
    return join([painted, *marks]).weighted(weights)
