"""Dances and taunts that any frog can do when the phone or the town asks: each loops until something else is asked."""

from art.models.characters.frog_actions import action
from art.models.characters.frog_poses import ANKLE_HEIGHT, both

# Expression styles, as the expression library numbers them.
DANCES = {25: "dance_twist", 26: "dance_robot"}
TAUNTS = {70: "taunt_point", 71: "taunt_wiggle", 72: "taunt_beckon"}


def _twist(x, low):
    """Knees bent and together, the hips swung one way and the shoulders the other."""
    body = {"hips": (0, 0.6 - low, 0.02), "pelvis": (8, 28 * x, 0), "spine": (4, -40 * x, 0), "head": (-6, 12 * x, 0)}
    body |= both(knee=(0.1, 0, 1), foot=(0.12, ANKLE_HEIGHT, 0.02))
    return body | both(hand=(0.3, 0.95, 0.25), elbow=(1, -0.5, -0.3), shrug=6)


def _robot(beat):
    """Stiff quarter turns of the arms, the head snapping with them."""
    up, side = (beat % 2 == 0), (1 if beat % 4 < 2 else -1)
    right = (0.3, 1.05, 0.32) if up else (0.45, 0.8, 0.05)
    left = (0.45, 0.8, 0.05) if up else (0.3, 1.05, 0.32)
    arms = {"right_hand": right, "left_hand": left, **both(elbow=(1, -1, 0), wrist=(0, 0, 0), shrug=4)}
    return arms | {"head": (0, 30 * side, 0), "spine": (0, 10 * side, 0), "hips": (0, 0.665, 0)}


def _point(laugh):
    """One arm out at whoever it laughs at, the other hand on its belly, bent over with laughing."""
    body = {"right_hand": (0.22, 1.15, 0.62), "right_elbow": (1, 0, -0.2), "left_hand": (0.12, 0.78, 0.24)}
    return body | {"spine": (10 + 12 * laugh, 0, 0), "head": (-16 + 14 * laugh, 0, 0), "hips": (0, 0.665 - 0.02 * laugh, 0)}


def _wiggle(x):
    """Hands by its head, thumbs in its ears, wiggling and swaying."""
    hands = both(hand=(0.2, 1.42, 0.02), elbow=(1, 0.3, 0.2), wrist=(0, 0, 30 * x), shrug=18)
    return hands | {"hips": (0.04 * x, 0.655, 0), "pelvis": (0, 0, 6 * x), "spine": (0, 0, -10 * x), "head": (0, 0, 14 * x)}


def _beckon(curl):
    """Leaning back, one hand held out palm up, its fingers curling: come on then."""
    hand = {"right_hand": (0.25, 1.0, 0.45), "right_elbow": (1, -0.6, -0.4), "right_palm": (0, -90, -90 * curl)}
    hand |= {"right_wrist": (0, 0, -50 * curl), "right_planted": 1, "left_hand": (0.36, 0.6, 0.0)}
    return hand | {"spine": (-10, -8, 0), "head": (-12, 0, 0), "hips": (0, 0.67, -0.03)}


def clips():
    return [
        action("dance_twist", {0: _twist(-1, 0), 0.35: _twist(1, 0.06), 0.7: _twist(-1, 0.12), 1.05: _twist(1, 0.06),
                               1.4: {}}, loop=True, events=[(0.35, "MakeStep"), (1.05, "MakeStep")]),  # fmt: skip
        action("dance_robot", {0.25 * beat: _robot(beat) for beat in range(8)} | {2.0: {}}, loop=True),
        action("taunt_point", {0: _point(0), **{0.3 + 0.25 * beat: _point(beat % 2) for beat in range(6)}, 1.8: {}},
               loop=True),  # fmt: skip
        action("taunt_wiggle", {0.3 * beat: _wiggle(1 if beat % 2 else -1) for beat in range(6)} | {1.8: {}}, loop=True),
        action("taunt_beckon", {0: _beckon(0), 0.4: _beckon(1), 0.8: _beckon(0), 1.2: _beckon(1), 1.6: {}}, loop=True),
    ]
