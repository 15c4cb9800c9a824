"""The handful of controls that the frog's clips are written in, and the pose that they make."""

from art.kit.posing import Pose
from art.kit.space import rotation, vector
from art.models.characters.frog_skeleton import SIDES, SKELETON

ANKLE_HEIGHT = SKELETON.rest["RightFoot"][1]
TOES_OUT = 14


def both(**controls):
    """The same controls for the left and the right limb."""
    return {f"{side.lower()}_{name}": value for side in SIDES for name, value in controls.items()}


# Places are in the root's space, and turns are (pitch, yaw, roll) in degrees. A left limb's controls are
# written as the right limb's would be, and mirrored: x is always "outwards".
STANDING = {
    "hips": (0, 0.675, 0),
    "pelvis": (0, 0, 0),
    "spine": (0, 0, 0),  # Shared by the spine and the chest.
    "head": (0, 0, 0),  # Shared by the neck and the head.
    "breath": 0,  # Metres that the belly swells and the chest rises.
    **both(
        foot=(0.16, ANKLE_HEIGHT, -0.01),
        sole=(0, TOES_OUT, 0),  # The foot's turn in the root's space.
        knee=(0.45, 0, 1),  # Where the knee points.
        hand=(0.33, 0.585, 0.04),
        elbow=(0.5, 0, -1),  # Where the elbow points.
        wrist=(0, 0, -8),  # The hand's turn from the forearm.
        palm=(0, -70, 0),  # The hand's turn in the root's space, as far as it is...
        planted=0,  # ...planted, from 0 to 1.
        shrug=-10,
    ),
}


def pose_of(controls):
    """The pose for some controls; those left out are as when standing."""
    controls = STANDING | controls
    pose = Pose(SKELETON)
    pose.positions["Hips"] = vector(*controls["hips"])
    pose.turn("Hips", *controls["pelvis"])
    for control, bones in (("spine", ("Spine", "Chest")), ("head", ("Neck", "Head"))):
        for bone in bones:
            pose.turn(bone, *vector(*controls[control]) / 2)
    pose.positions["Spine"] = SKELETON.offset("Spine") + vector(0, 0, 1) * controls["breath"]
    pose.positions["Chest"] = SKELETON.offset("Chest") + vector(0, 0.6, -1) * controls["breath"]
    for side in SIDES:
        prefix = side.lower() + "_"
        _pose_limbs(pose, side, {name.removeprefix(prefix): value for name, value in controls.items()})
    return pose


def _pose_limbs(pose, side, controls):
    place, turn = vector(SIDES[side], 1, 1), vector(1, SIDES[side], SIDES[side])
    pose.reach(side + "Foot", place * controls["foot"], place * controls["knee"])
    pose.orient(side + "Foot", rotation(*turn * controls["sole"]))
    pose.turn(side + "Shoulder", z=SIDES[side] * controls["shrug"])
    pose.reach(side + "Hand", place * controls["hand"], place * controls["elbow"])
    pose.turn(side + "Hand", *turn * controls["wrist"])
    pose.orient(side + "Hand", rotation(*turn * controls["palm"]), weight=controls["planted"])
