"""The frog's holds: on a ladder's rungs, and squared up to fight with its eight moves and its guard."""

from art.models.characters.frog_actions import action
from art.models.characters.frog_poses import both

# Hands up on the rungs ahead, knees bent onto a lower rung, the body close in to the ladder.
GRIPPING = {
    "hips": (0, 0.72, 0.06), "pelvis": (-8, 0, 0), "spine": (6, 0, 0), "head": (-14, 0, 0),
    **both(hand=(0.2, 1.55, 0.3), elbow=(1, -0.2, -0.4), palm=(-80, 0, 0), planted=1, shrug=14),
    **both(foot=(0.15, 0.32, 0.24), sole=(-20, 10, 0), knee=(0.4, 0.4, 1)),
}  # fmt: skip

# Feet apart and knees soft, fists up before the chin.
STANCE = {
    "hips": (0, 0.62, -0.02), "pelvis": (0, -15, 0), "spine": (8, 15, 0), "head": (-6, 0, 0),
    **both(foot=(0.26, 0.08, 0), sole=(0, 25, 0), knee=(0.7, 0.2, 1)),
    **both(hand=(0.15, 1.02, 0.3), elbow=(1, -1, -0.3), wrist=(0, 0, -30), shrug=6),
}  # fmt: skip
GUARD = STANCE | both(hand=(0.09, 1.14, 0.2), elbow=(0.8, -1, 0.1)) | {"head": (10, 0, 0), "hips": (0, 0.58, -0.04)}


def _strike(name, struck, reach=0.16, recover=0.45):
    """A move out of the stance to `struck` at `reach` seconds and back by `recover`."""
    return action(name, {0: STANCE, reach * 0.5: STANCE | struck, reach: STANCE | struck, recover: STANCE})


def _moves():
    jab = {"right_hand": (0.12, 1.08, 0.62), "right_elbow": (1, 0, -1), "spine": (6, 5, 0)}
    cross = {"left_hand": (0.1, 1.08, 0.64), "left_elbow": (1, 0, -1), "spine": (6, 35, 0), "pelvis": (0, 10, 0)}
    hook = {"right_hand": (-0.1, 1.1, 0.42), "right_elbow": (0.4, 1, -0.4), "spine": (4, -30, 0)}
    uppercut = {"left_hand": (0.05, 1.3, 0.45), "left_elbow": (1, -1, 0), "hips": (0, 0.68, 0), "spine": (-8, 30, 0)}
    kick = {"right_foot": (0.12, 0.62, 0.55), "right_knee": (0.3, 1, 1), "hips": (0, 0.64, -0.08), "spine": (-10, 15, 0)}
    sweep = {"left_foot": (-0.05, 0.12, 0.6), "left_knee": (0.5, 0.5, 1), "hips": (0, 0.5, -0.06), "spine": (12, -20, 0)}
    flurry = both(hand=(0.08, 1.1, 0.55), elbow=(1, 0, -1)) | {"spine": (10, 0, 0)}
    slam = both(hand=(0.12, 0.8, 0.5), elbow=(1, 0.4, -1)) | {"hips": (0, 0.5, 0.04), "spine": (30, 0, 0)}
    return [
        _strike(f"fight_{number}", struck, recover=recover)
        for number, (struck, recover) in enumerate(
            [(jab, 0.4), (cross, 0.45), (hook, 0.5), (uppercut, 0.55), (kick, 0.6), (sweep, 0.6), (flurry, 0.5), (slam, 0.7)],
            start=1,
        )
    ]


def clips():
    return [
        action("climb_grip", {0: GRIPPING, 1: GRIPPING | {"head": (-18, 0, 0)}, 2: GRIPPING}, loop=True, breathing=1),
        action("fight_idle", {0: STANCE, 0.5: STANCE | {"hips": (0, 0.6, -0.02)}, 1: STANCE}, loop=True, breathing=1),
        action("fight_block", {0: GUARD, 1: GUARD | {"hips": (0, 0.57, -0.04)}, 2: GUARD}, loop=True, breathing=1),
        *_moves(),
    ]
