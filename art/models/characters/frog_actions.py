"""The frog's clips that go nowhere: idling, jumping, getting up and sitting."""

import numpy as np

from art.kit.posing import Clip, keyed
from art.kit.space import vector
from art.models.characters.frog_poses import ANKLE_HEIGHT, STANDING, both, pose_of

BREATH_SECONDS = 2

CROUCHING = {
    "hips": (0, 0.36, -0.07), "pelvis": (24, 0, 0), "spine": (10, 0, 0), "head": (-28, 0, 0),
    **both(knee=(0.9, 0.2, 1), hand=(0.42, 0.4, 0.2)),
}  # fmt: skip
AIRBORNE = {
    "hips": (0, 0.7, 0), "spine": (-6, 0, 0), "head": (4, 0, 0),
    **both(foot=(0.22, 0.27, -0.05), sole=(35, 30, 0), knee=(1, 0.2, 0.8)),
    **both(hand=(0.55, 1.2, 0.08), elbow=(0.3, -0.6, -1), shrug=8),
}  # fmt: skip
# The seat is 0.45 above the root.
SEATED = {
    "hips": (0, 0.575, 0), "pelvis": (-10, 0, 0), "spine": (10, 0, 0),
    **both(foot=(0.17, 0.21, 0.33), sole=(8, 14, 0), knee=(0.3, 1, 1), hand=(0.25, 0.66, 0.19), elbow=(1, 0, -0.7)),
    **both(palm=(0, -85, -5), planted=1),
}  # fmt: skip


def action(name, keys, loop=False, breathing=0.0, **details):
    """A clip through {seconds: controls}, which starts from standing; a loop's last key returns to its first."""
    seconds = max(keys)
    keys = keys | {0: STANDING | keys[0]}
    if loop:
        keys[seconds] = keys[0]
    controls_at = keyed(keys)

    def pose_at(time):
        controls = controls_at(time)
        breath = breathing * np.sin(2 * np.pi * time / BREATH_SECONDS)
        controls["breath"] += 0.011 * breath
        controls["head"] += vector(-2 * breath, 0, 0)
        return pose_of(controls)

    return Clip.sampled(name, seconds, pose_at, rate=20 if breathing else 30, loop=loop, **details)


def _resting(name, keys):
    return action(name, keys, loop=True, breathing=1)


def _idles():
    def sway(x):
        hands = {"left_hand": (0.33 - 0.01 * x, 0.58, 0.04), "right_hand": (0.33 + 0.01 * x, 0.58, 0.04)}
        return {"hips": (0.018 * x, 0.668, 0), "pelvis": (0, 0, 2.5 * x), "spine": (0, 0, -3.5 * x), **hands}

    def look(x):
        return sway(x) | {"head": (-5, 42 * x, 7 * x), "spine": (0, 14 * x, -3 * x)}

    def drum(left, right):
        return {"left_hand": (0.25 + left / 2, 0.84, 0.2 + left), "right_hand": (0.25 + right / 2, 0.84, 0.2 + right)}

    proud = {"hips": (0, 0.66, 0.03), "spine": (-10, 0, 0), "head": (24, 0, 0)}
    proud |= both(elbow=(1, -0.2, -0.4), palm=(-80, -132, -20), planted=1)
    ready = {"hips": (0, 0.61, 0), "pelvis": (4, 0, 0), **both(hand=(0.3, 0.76, 0.22))}
    beats = {1.1 + 0.2 * beat: drum(*((0, 0.09) if beat % 2 else (0.09, 0))) for beat in range(8)}
    return [
        _resting("idle", {0: sway(-1), 2: sway(1), 4: {}}),
        _resting("idle_look", {0: {}, 0.6: {}, 1.2: look(-1), 2.4: {}, 3.2: look(1), 4.6: {}, 5.3: STANDING, 6: {}}),
        _resting("idle_drum", {0: {}, 0.3: {}, 0.9: proud | drum(0.07, 0.07), **beats, 3.3: STANDING, 4: {}}),
        _resting("strafe_idle", {0: ready, 2: {}}),
    ]


def _jumps():
    stretched = {"hips": (0, 0.76, 0), "pelvis": (2, 0, 0), "spine": (-10, 0, 0), "head": (-8, 0, 0)}
    stretched |= both(foot=(0.14, 0.14, -0.07), sole=(18, 14, 0))
    stretched |= both(hand=(0.5, 1.42, 0.1), elbow=(1, -0.3, -0.6), shrug=14)

    def flail(x):
        hands = {"left_hand": (0.55, 1.2 + 0.14 * x, 0.08), "right_hand": (0.55, 1.2 - 0.14 * x, 0.08)}
        return AIRBORNE | hands | {"left_foot": (0.22, 0.27, -0.14 * x), "right_foot": (0.22, 0.27, 0.14 * x)}

    dipped = CROUCHING | {"hips": (0, 0.48, -0.05), **both(hand=(0.42, 0.5, 0.2))}
    return [
        action("jump", {0: dipped, 0.2: stretched, 0.5: STANDING | AIRBORNE}),
        action("fall", {0: flail(1), 0.25: flail(-1), 0.5: {}}, loop=True),
        action("land", {0: both(hand=(0.55, 0.9, 0.1)), 0.14: CROUCHING, 0.5: STANDING}, events=[(0.02, "MakeStep")]),
    ]


def _get_up_from_back():
    """Starts with its head towards -z: sits up, rocks onto its feet and rises."""
    lying = {"hips": (0, 0.185, 0), "pelvis": (-90, 0, 0), "head": (6, 0, 0)}
    lying |= both(foot=(0.22, 0.07, 0.58), sole=(-65, 25, 0), knee=(0.4, 1, 0.1))
    lying |= both(hand=(0.5, 0.05, -0.1), elbow=(0.6, 0.1, -1), palm=(0, -40, 0), planted=1)
    sitting = {"hips": (0, 0.165, -0.04), "pelvis": (-38, 0, 0), "spine": (22, 0, 0), "head": (18, 0, 0)}
    sitting |= both(foot=(0.22, 0.12, 0.34), sole=(-25, 20, 0), knee=(0.7, 1, 0.2), hand=(0.36, 0.04, -0.2))
    tucked = {"hips": (0, 0.22, -0.17), "pelvis": (-4, 0, 0), "spine": (26, 0, 0), "head": (-8, 0, 0)}
    tucked |= both(foot=STANDING["left_foot"], sole=STANDING["left_sole"], knee=(1, 0.6, 0.8), hand=(0.38, 0.1, -0.14))
    keys = {0: lying, 0.35: sitting, 0.62: tucked, 0.9: STANDING | CROUCHING, **_rise(1.2)}
    return action("get_up_back", keys, events=[(0.62, "MakeStep")])


def _get_up_from_belly():
    """Starts with its head towards +z: pushes up, hops its feet under itself and rises."""
    lying = {"hips": (0, 0.27, 0), "pelvis": (90, 0, 0), "spine": (12, 0, 0), "head": (-35, 0, 0)}
    lying |= both(foot=(0.24, 0.14, -0.56), sole=(158, -20, 0), knee=(1, -0.4, 0))
    lying |= both(hand=(0.34, 0.04, 0.36), elbow=(1, 0.5, -0.6), planted=1)
    pushed = {"hips": (0, 0.3, -0.05), "pelvis": (72, 0, 0), "spine": (-10, 0, 0), "head": (-40, 0, 0)}
    pushed |= both(foot=(0.24, 0.29, -0.46), sole=(80, 0, 0))
    hopping = {"hips": (0, 0.48, -0.04), "pelvis": (88, 0, 0), "spine": (8, 0, 0)}
    hopping |= both(foot=(0.22, 0.24, -0.22), sole=(40, 14, 0), knee=(1, -0.1, 0.7))
    squatting = {"hips": (0, 0.3, -0.06), "pelvis": (55, 0, 0), "spine": (16, 0, 0), "head": (-55, 0, 0)}
    squatting |= both(foot=STANDING["left_foot"], sole=STANDING["left_sole"], knee=(1, 0.3, 0.7))
    keys = {0: lying, 0.3: pushed, 0.5: hopping, 0.68: squatting, 0.92: STANDING | CROUCHING, **_rise(1.2)}
    return action("get_up_belly", keys, events=[(0.68, "MakeStep")])


def _rise(time):
    """Keys that come upright at `time`, a little too far, and settle."""
    overshot = {"hips": (0, 0.69, 0.01), "spine": (-8, 0, 0), "head": (3, 0, 6), **both(hand=(0.42, 0.66, 0))}
    return {time: STANDING | overshot, time + 0.2: STANDING}


def _sitting():
    def dangle(x):
        return SEATED | {"left_foot": (0.17, 0.22, 0.33 + 0.06 * x), "right_foot": (0.17, 0.22, 0.33 - 0.06 * x)}

    on_ground = {"hips": (0, 0.145, 0), "pelvis": (-24, 0, 0), "spine": (8, 0, 0), "head": (12, 0, 0)}
    on_ground |= both(foot=(0.26, ANKLE_HEIGHT, 0.55), sole=(-60, 25, 0), knee=(0.3, 1, 0))
    on_ground |= both(hand=(0.33, 0.04, -0.22), palm=(0, 20, 0), planted=1)
    # On a saddle, bent over the bars with the feet down on the pedals, which pin them; and upright on a platform.
    riding = SEATED | {"pelvis": (12, 0, 0), "spine": (18, 0, 0), "head": (-22, 0, 0)}
    riding |= both(foot=(0.11, 0.12, 0.2), sole=(0, 8, 0), hand=(0.19, 0.72, 0.32), elbow=(1, 0.2, -0.5))
    standing_on = STANDING | {"spine": (6, 0, 0), "head": (-4, 0, 0)} | both(hand=(0.18, 0.82, 0.22), elbow=(1, 0.2, -0.6))
    return [
        _resting("sit", {0: dangle(1), 1: dangle(-1), 2: {}}),
        _resting("sit_ground", {0: on_ground, 1: both(sole=(-70, 40, 0)), 2: {}}),
        _resting("ride", {0: riding, 1.5: riding | {"spine": (22, 0, 0)}, 3: {}}),
        _resting("stand_on", {0: standing_on, 1.5: standing_on | {"spine": (9, 0, 0)}, 3: {}}),
    ]


def _swing():
    """A swing of what the right hand holds: wound up over the right shoulder, across the front, and through."""
    wound = {"hips": (0, 0.65, -0.02), "pelvis": (0, 20, 0), "spine": (-6, 40, 0), "head": (0, -30, 0)}
    wound |= {"right_hand": (0.3, 1.2, -0.12), "right_elbow": (1, 0.6, -0.6), "right_shrug": 10}
    wound |= {"left_hand": (0.12, 0.9, 0.22), "left_elbow": (1, -0.3, -0.2)}
    struck = {"hips": (0, 0.63, 0.04), "pelvis": (0, -10, 0), "spine": (4, -25, 0), "head": (0, 20, 0)}
    struck |= {"right_hand": (0.12, 0.82, 0.55), "right_elbow": (1, 0, -1), "left_hand": (0.3, 0.8, 0.1)}
    through = {"hips": (0, 0.64, 0.02), "pelvis": (0, -25, 0), "spine": (0, -45, 0), "head": (0, 35, 0)}
    through |= {"right_hand": (-0.3, 0.9, 0.3), "right_elbow": (0.4, 0.3, -1), "left_hand": (0.4, 0.75, -0.05)}
    return action("swing", {0: {}, 0.18: wound, 0.34: struck, 0.46: through, 0.7: STANDING})


def _dance():
    """Both hands up, a glow stick in each, swaying from side to side on bent knees."""

    def sway(x):
        hands = {"left_hand": (0.34 - 0.1 * x, 1.28 + 0.08 * x, 0.12), "right_hand": (0.34 + 0.1 * x, 1.28 - 0.08 * x, 0.12)}
        bounce = {"hips": (0.05 * x, 0.62, 0), "pelvis": (0, 10 * x, 6 * x), "spine": (-4, -12 * x, -8 * x)}
        return bounce | hands | {"head": (-6, 8 * x, 10 * x)} | both(elbow=(1, 0.3, -0.2), shrug=12)

    def dip(x):
        return sway(x) | {"hips": (0, 0.58, 0.02), "head": (8, 0, 0)}

    return action("dance", {0: sway(-1), 0.3: dip(0), 0.6: sway(1), 0.9: dip(0), 1.2: {}}, loop=True)


def clips():
    return [*_idles(), *_jumps(), _get_up_from_back(), _get_up_from_belly(), *_sitting(), _swing(), _dance()]
