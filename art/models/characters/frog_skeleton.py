"""The frog's bones. It rests with its arms out to the sides, palms down, elbows and knees slightly bent."""

from art.kit.posing import ROOT, Skeleton

SIDES = {"Left": -1, "Right": 1}


def _limbs(side):
    x = SIDES[side]
    return [
        (side + "Shoulder", "Chest", (x * 0.06, 1.04, 0)),
        (side + "UpperArm", side + "Shoulder", (x * 0.18, 1.04, 0)),
        (side + "Forearm", side + "UpperArm", (x * 0.42, 1.04, -0.015)),
        (side + "Hand", side + "Forearm", (x * 0.65, 1.04, 0)),
        (side + "Thigh", "Hips", (x * 0.125, 0.66, 0)),
        (side + "Shin", side + "Thigh", (x * 0.125, 0.36, 0.02)),
        (side + "Foot", side + "Shin", (x * 0.125, 0.06, 0)),
    ]


SKELETON = Skeleton(
    "frogBone_",
    [
        ("Hips", ROOT, (0, 0.70, 0)),
        ("Spine", "Hips", (0, 0.82, 0)),
        ("Chest", "Spine", (0, 0.96, 0)),
        ("Neck", "Chest", (0, 1.10, 0)),
        ("Head", "Neck", (0, 1.18, 0)),
        ("LeftEye", "Head", (-0.135, 1.40, 0.085)),
        ("RightEye", "Head", (0.135, 1.40, 0.085)),
        *_limbs("Left"),
        *_limbs("Right"),
    ],
)
