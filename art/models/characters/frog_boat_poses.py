"""The frog's poses on the water and in the cannon: seated at a helm, crouched astride a jet ski, curled in a barrel."""

from art.models.characters.frog_actions import CROUCHING, SEATED, _resting
from art.models.characters.frog_poses import both

# Seated as on a bench, leaning to the wheel before it, its feet forward on the deck.
AT_THE_HELM = SEATED | {"spine": (16, 0, 0), "head": (-12, 0, 0)} | both(hand=(0.2, 0.86, 0.42), elbow=(1, -0.3, -0.6))
# Astride a saddle whose top is 0.5 above the root, knees out, hands forward on the bars.
ASTRIDE = CROUCHING | {"hips": (0, 0.56, -0.05), "pelvis": (16, 0, 0), "spine": (22, 0, 0), "head": (-30, 0, 0)}
ASTRIDE |= both(foot=(0.3, 0.12, 0.05), sole=(10, 20, 0), knee=(1, 0.3, 1), hand=(0.3, 0.78, 0.5), elbow=(1, -0.2, -0.5))
# Curled up small, arms hugging the knees, as in a barrel that points the way its head does.
CURLED = CROUCHING | {"hips": (0, 0.3, -0.04), "pelvis": (40, 0, 0), "spine": (30, 0, 0), "head": (-20, 0, 0)}
CURLED |= both(foot=(0.14, 0.07, 0.04), knee=(0.6, 0.4, 1), hand=(0.16, 0.52, 0.3), elbow=(1, -0.4, -0.3), shrug=6)


def clips():
    def bob(pose, depth):
        return pose | {"hips": tuple(a + b for a, b in zip(pose["hips"], (0, -depth, 0)))}

    return [
        _resting("sit_helm", {0: AT_THE_HELM, 1: bob(AT_THE_HELM, 0.01), 2: {}}),
        _resting("crouch_ride", {0: ASTRIDE, 1: bob(ASTRIDE, 0.02), 2: {}}),
        _resting("crouch_cannon", {0: CURLED, 1: bob(CURLED, 0.01), 2: {}}),
    ]
