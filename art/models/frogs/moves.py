"""The older frog's clips: the gaits and actions that it shares with every frog, and the expressions, attacks and limp
poses of its own. Each carries the curves "Footstep" and "ScaleOffsetCapsule" that its animator reads."""

import dataclasses

from art.models.characters import frog_actions, frog_dances, frog_gaits
from art.models.characters.frog_actions import CROUCHING, action
from art.models.characters.frog_poses import ANKLE_HEIGHT, STANDING, both

# Stand styles, as the animator's "StandStyle" asks for them: the small and big idle expressions and a cough,
# and the attacks of the fight.
EXPRESSIONS = {
    1: "wave", 2: "look_around", 5: "scratch_head", 8: "stretch", 10: "shrug", 12: "drum_belly", 17: "yawn",
    18: "tap_foot", 20: "cough", 24: "dance", 31: "clap", 33: "nod", 40: "flex", 48: "star_jumps", 49: "bow",
}  # fmt: skip
ATTACKS = {60: "jab", 61: "hook", 62: "kick", 63: "hadokin"}
# How long a foot counts as down after it lands, in seconds.
STEP_SECONDS = 0.12
STANDING_HIPS = STANDING["hips"][1]


def _hands(left, right, **more):
    return {"left_hand": left, "right_hand": right} | more


def expressions():
    """The expressions that a stand style plays, by the names that the table above gives them."""
    def wave(x):
        return {"right_hand": (0.42, 1.42, 0.12), "right_elbow": (1, -0.2, -0.3), "right_wrist": (0, 0, 35 * x)}

    def look(yaw):
        return {"head": (-4, yaw, 0), "spine": (0, yaw / 3, 0)}

    scratch = {"right_hand": (0.12, 1.46, -0.02), "right_elbow": (1, 0.6, 0), "head": (8, 0, -12), "spine": (0, 0, -4)}
    stretched = {"hips": (0, 0.7, 0), "spine": (-14, 0, 0), "head": (-22, 0, 0)}
    stretched |= both(hand=(0.28, 1.55, -0.02), shrug=20)
    shrugged = {"head": (6, 0, 10), **both(hand=(0.45, 0.82, 0.2), elbow=(1, -0.4, -0.2), palm=(0, -30, 100), shrug=22)}
    shrugged |= both(planted=1)

    def drum(left, right):
        return _hands((0.14, 0.8 + left, 0.28), (0.14, 0.8 + right, 0.28), head=(14, 0, 0))

    yawning = {"spine": (-10, 0, 0), "head": (-30, 0, 0)}
    yawning |= both(hand=(0.4, 1.35, -0.05), elbow=(1, 0.5, -0.2), shrug=16)

    def tap(up):
        foot = {"right_foot": (0.18, ANKLE_HEIGHT, 0.06), "right_sole": (-22 * up, 14, 0)}
        return foot | {"right_hand": (0.16, 0.66, -0.1)}

    bent = {"hips": (0, 0.62, -0.05), "pelvis": (28, 0, 0), "spine": (22, 0, 0), "head": (-18, 0, 0)}
    bent |= both(hand=(0.2, 0.62, 0.22), knee=(0.8, 0, 1))
    cough = {**bent, "spine": (34, 0, 0), "right_hand": (0.08, 1.1, 0.3), "right_elbow": (1, -0.5, 0)}

    def dance(x):
        body = {"hips": (0.05 * x, 0.64, 0), "pelvis": (0, 20 * x, -8 * x), "spine": (0, -25 * x, 10 * x)}
        body |= {"head": (0, 0, -14 * x)}
        lifted = {"left_foot": (0.2, ANKLE_HEIGHT + 0.04 * (x > 0), 0)}
        return body | lifted | _hands((0.3, 1.0 - 0.3 * x, 0.2), (0.3, 1.0 + 0.3 * x, 0.2))

    def clap(apart):
        return _hands((0.06 + apart, 1.0, 0.32), (0.06 + apart, 1.0, 0.32), head=(8, 0, 0))

    nod = {"head": (24, 0, 0)}
    flexed = {"hips": (0, 0.63, 0), "spine": (-6, 0, 0), "head": (-10, 0, 0)}
    flexed |= both(hand=(0.3, 1.3, -0.02), elbow=(1, -1, 0.2), wrist=(0, 0, -40), shrug=14)
    flexed |= both(knee=(1, 0, 0.6), foot=(0.22, ANKLE_HEIGHT, 0))

    def star(out):
        high = {"hips": (0, 0.7, 0), **both(foot=(0.3, ANKLE_HEIGHT + 0.02, 0), hand=(0.62, 1.4, 0.02), shrug=18)}
        return high if out else {"hips": (0, 0.66, 0), **both(foot=(0.13, ANKLE_HEIGHT, 0), hand=(0.22, 0.62, 0.02))}

    bowed = {"hips": (0, 0.62, -0.08), "pelvis": (45, 0, 0), "spine": (20, 0, 0), "head": (-10, 0, 0)}
    bowed |= {"right_hand": (0.1, 0.82, 0.25), "right_elbow": (1, -0.4, 0), "left_hand": (0.3, 0.7, -0.3)}
    scratched = scratch | {"right_hand": (0.14, 1.5, 0)}
    keys = {
        "wave": {0.4: wave(1), 0.7: wave(-1), 1.0: wave(1), 1.3: wave(-1), 1.8: STANDING},
        "look_around": {0.6: look(-55), 1.4: look(-55), 2.2: look(55), 3.0: look(55), 3.6: STANDING},
        "scratch_head": {0.5: scratch, 0.7: scratched, 0.9: scratch, 1.1: scratched, 1.3: scratch, 1.9: STANDING},
        "stretch": {0.8: stretched, 1.8: stretched | {"hips": (0, 0.72, 0)}, 2.6: STANDING},
        "shrug": {0.35: shrugged, 0.9: shrugged, 1.3: STANDING},
        "drum_belly": {0.3: drum(0, 0), **{0.5 + 0.18 * beat: drum(*((0, -0.08) if beat % 2 else (-0.08, 0)))
                                           for beat in range(8)}, 2.2: STANDING},
        "yawn": {0.9: yawning, 1.9: yawning | {"head": (-34, 8, 6)}, 2.7: STANDING},
        "tap_foot": {0.3: tap(0), 0.45: tap(1), 0.6: tap(0), 0.95: tap(1), 1.1: tap(0), 1.45: tap(1), 1.6: tap(0),
                     2.0: STANDING},
        "cough": {0.4: bent, 0.6: cough, 0.75: bent, 0.95: cough, 1.1: bent, 1.7: STANDING},
        "dance": {**{0.3 * beat: dance(1 if beat % 2 else -1) for beat in range(1, 7)}, 2.3: STANDING},
        "clap": {0.35: clap(0.12), **{0.5 + 0.22 * beat: clap(0.12 if beat % 2 else 0) for beat in range(6)},
                 2.0: STANDING},
        "nod": {0.3: nod, 0.5: {"head": (-4, 0, 0)}, 0.7: nod, 0.9: {"head": (-4, 0, 0)}, 1.3: STANDING},
        "flex": {0.5: flexed, 1.2: flexed | {"spine": (-6, 20, 0)}, 1.9: flexed | {"spine": (-6, -20, 0)},
                 2.6: STANDING},
        "star_jumps": {**{0.3 + 0.25 * beat: star(beat % 2 == 0) for beat in range(8)}, 2.5: STANDING},
        "bow": {0.6: bowed, 1.3: bowed, 2.0: STANDING},
    }  # fmt: skip
    events = {
        "tap_foot": [(0.45, "MakeStep"), (0.95, "MakeStep"), (1.45, "MakeStep")],
        "cough": [(0.95, "CoughFart")],
        "dance": [(0.6, "MakeStep"), (1.2, "MakeStep"), (1.8, "MakeStep")],
        "star_jumps": [(0.3 + 0.5 * beat, "MakeStep") for beat in range(4)],
    }
    names = [EXPRESSIONS[style] for style in sorted(EXPRESSIONS)]
    return [action(name, {0: {}} | keys[name], events=events.get(name, [])) for name in names]


# The fighter's stance, which every attack starts and ends in.
GUARD = {"hips": (0, 0.62, -0.02), "pelvis": (4, -20, 0), "spine": (4, 15, 0), "head": (-8, 5, 0)}
GUARD |= both(foot=(0.2, ANKLE_HEIGHT, 0), knee=(0.7, 0, 1), hand=(0.15, 1.05, 0.3), elbow=(1, -0.6, -0.3))
GUARD |= {"left_foot": (0.2, ANKLE_HEIGHT, 0.14), "right_foot": (0.18, ANKLE_HEIGHT, -0.12)}


def _fight():
    jabbed = GUARD | {"left_hand": (0.05, 1.08, 0.62), "left_elbow": (1, -1, 0), "pelvis": (4, 10, 0)}
    wound = GUARD | {"right_hand": (0.35, 1.05, -0.1), "pelvis": (4, -40, 0), "spine": (4, -20, 0)}
    hooked = GUARD | {"right_hand": (-0.15, 1.1, 0.45), "right_elbow": (1, 0.2, -0.8), "pelvis": (4, 30, 0)}
    hooked |= {"spine": (4, 30, 0)}
    chambered = GUARD | {"right_foot": (0.18, 0.45, 0.2), "right_sole": (-30, 0, 0), "right_knee": (0.2, 1, 1)}
    chambered |= {"pelvis": (-8, -10, 0)}
    kicked = chambered | {"right_foot": (0.18, 0.6, 0.62), "right_sole": (-70, 0, 0), "pelvis": (-20, -10, 0)}
    kicked |= {"spine": (10, 0, 0)}
    gathered = GUARD | both(hand=(0.28, 0.9, -0.12), elbow=(1, 0, -1), palm=(90, -90, 0), planted=1)
    gathered |= {"pelvis": (4, -35, 0)}
    pushed = GUARD | both(hand=(0.1, 1.0, 0.66), elbow=(1, 0, -0.5), palm=(-90, 0, 0), planted=1)
    pushed |= {"pelvis": (4, 5, 0), "hips": (0, 0.6, 0.06)}
    return [
        action("guard", {0: GUARD, 1: GUARD | {"hips": (0, 0.6, -0.02)}, 2: {}}, loop=True, breathing=1),
        action("jab", {0: GUARD, 0.12: jabbed, 0.3: GUARD}),
        action("hook", {0: GUARD, 0.15: wound, 0.3: hooked, 0.55: GUARD}),
        action("kick", {0: GUARD, 0.18: chambered, 0.32: kicked, 0.5: chambered, 0.7: GUARD},
               events=[(0.62, "MakeStep")]),  # fmt: skip
        action("hadokin", {0: GUARD, 0.4: gathered, 0.6: pushed, 0.9: pushed, 1.2: GUARD}),
    ]


def _landing():
    """A landing at speed: it splats onto its hands and pushes itself up."""
    splat = CROUCHING | {"hips": (0, 0.3, 0.02), "pelvis": (40, 0, 0), "spine": (20, 0, 0), "head": (-40, 0, 0)}
    splat |= both(hand=(0.3, 0.06, 0.45), elbow=(1, 0, -0.3), palm=(0, -90, 0), planted=1)
    keys = {0: both(hand=(0.55, 0.9, 0.1)), 0.12: splat, 0.45: splat, 0.75: CROUCHING, 1.1: STANDING}
    return action("land_hard", keys, events=[(0.02, "MakeStep")])


def _limp_and_dead():
    """Lying as the ragdoll leaves it: slack on its back, and dead on its belly with everything spread."""
    slack = {"hips": (0, 0.185, 0), "pelvis": (-90, 0, 0), "spine": (-6, 0, 0), "head": (-20, 14, 0)}
    slack |= both(foot=(0.3, 0.06, 0.55), sole=(-80, 35, 0), knee=(1, 1, 0.3))
    slack |= both(hand=(0.68, 0.05, 0.05), elbow=(0.3, 1, -1))
    dead = {"hips": (0, 0.24, 0), "pelvis": (90, 0, 0), "spine": (4, 0, 0), "head": (-30, 0, 20)}
    dead |= both(foot=(0.36, 0.12, -0.5), sole=(150, -30, 0), knee=(1, -0.3, 0))
    dead |= both(hand=(0.68, 0.05, 0.3), elbow=(0.3, 1, 0), palm=(0, -90, 0), planted=1)
    return [
        action("limp", {0: slack, 1: slack | {"head": (-24, 18, 0)}, 2: {}}, loop=True, breathing=1),
        action("dead", {0: dead, 2: {}}, loop=True),
    ]


def _carry():
    """Holding another frog over its head, and walking under it."""
    holding = {"hips": (0, 0.655, 0), "spine": (-6, 0, 0), "head": (-12, 0, 0)}
    holding |= both(hand=(0.26, 1.62, 0.05), elbow=(1, -0.3, -0.5), palm=(-180, -90, 0), planted=1, shrug=18)
    carry = action("carry", {0: holding, 1: holding | {"hips": (0, 0.645, 0)}, 2: {}}, loop=True, breathing=1)
    under = dataclasses.replace(frog_gaits.WALK, seconds=0.8, speed=1.0, hand=holding["right_hand"], swing=0.02)
    under = dataclasses.replace(under, lean=-3)
    return [carry, frog_gaits.cycle("carry_walk", under)]


def clips():
    shared = frog_gaits.clips() + frog_actions.clips()
    own = [*expressions(), *frog_dances.clips(), *_fight(), _landing(), *_limp_and_dead(), *_carry()]
    return [with_curves(clip) for clip in shared + own]


def with_curves(clip):
    """The clip with "Footstep", which is 1 for a short while after each step lands (-1 for the right foot's), and
    "ScaleOffsetCapsule", how far the hips are below standing, in metres."""
    seconds = float(clip.times[-1])
    steps = sorted(time for time, name, *_ in clip.events if name == "MakeStep")
    down = []
    for index, time in enumerate(steps):
        sign = -1.0 if index % 2 else 1.0
        down.append((time, min(time + STEP_SECONDS, seconds), sign))
        if clip.loop and time + STEP_SECONDS > seconds:
            down.append((0.0, time + STEP_SECONDS - seconds, sign))

    def value(time):
        return next((sign for start, end, sign in down if start <= time < end), 0.0)

    edges = sorted({edge for start, end, _ in down for edge in (start, end) if 0 < edge < seconds})
    footstep = [[0.0, value(0.0)]]
    for edge in edges:
        footstep += [[round(edge - 0.001, 4), value(edge - 0.002)], [round(edge, 4), value(edge)]]
    footstep.append([seconds, value(seconds - 0.002)])
    stride = max(1, len(clip.times) // 12)
    offsets = [[float(time), round(max(0.0, STANDING_HIPS - float(pose.positions["Hips"][1])), 4)]
               for time, pose in list(zip(clip.times, clip.poses))[::stride]]  # fmt: skip
    if offsets[-1][0] < seconds:
        offsets.append([seconds, round(max(0.0, STANDING_HIPS - float(clip.poses[-1].positions["Hips"][1])), 4)])
    return dataclasses.replace(clip, curves=clip.curves | {"Footstep": footstep, "ScaleOffsetCapsule": offsets})
