"""The town's NPC frog: the frog's skins on bones named as the town's NPC code names its limbs, with the clips that
its moving and standing machines play. Its skin's colours are pale, for each trade's skin to tint."""

import dataclasses

import numpy as np

from art.kit import sculpt
from art.kit.assets import asset
from art.kit.sculpt import blend, ellipsoid
from art.models.characters import frog_actions, frog_dances, frog_gaits
from art.models.characters import frog_body
from art.models.characters.frog import coloured_frog
from art.models.characters.frog_head import EYE_RADIUS, HALF_WIDTH, MOUTH_CENTRE, NAPE, SNOUT
from art.models.characters.frog_actions import action
from art.models.characters.frog_poses import ANKLE_HEIGHT, STANDING, both
from art.models.characters.frog_skeleton import SKELETON
from art.models.frogs import moves

COLOURS = dict(skin="frog", belly="butter", spots="pine")
# From so many metres on, a townsperson is one thin skin with its head and eyes in it, and its face and eyes are not
# drawn apart (the template's draw distance of the two): a crowd seen down the street costs little. (metres, triangles)
FAR = (25, 120)
# The bones' names in the file, where they differ from the frog's own.
NAMES = {
    "Chest": "Spine1",
    **{side + own: side + npc for side in ("Left", "Right")
       for own, npc in (("UpperArm", "Arm"), ("Forearm", "ForeArm"), ("Thigh", "UpLeg"), ("Shin", "Leg"))},
}  # fmt: skip
NPC_SKELETON = SKELETON.renamed("Character2_", NAMES)
# Upper-body poses as the machine's "UpperBodyMode" and "UpperbodyIdle" ask for them.
UPPER_BODY_MODES = {1: "push_away", 2: "shout", 3: "slap", 4: "pop_lock", 5: "zombie_1", 6: "zombie_2", 7: "zombie_3"}
UPPER_BODY_IDLES = {0: "arms_down", 1: "panic", 2: "coffee", 4: "phone", 4.79: "sign"}


def _act(name, keys, **details):
    """An action that starts from standing unless its keys say otherwise."""
    return action(name, {0: {}} | keys, **details)


def _upper_body():
    pushed = both(hand=(0.2, 1.05, 0.6), elbow=(1, 0, -0.4), palm=(-90, 0, 0), planted=1) | {"spine": (6, 0, 0)}
    wound = both(hand=(0.25, 1.0, 0.15), elbow=(1, -0.3, -1)) | {"spine": (-8, 0, 0)}
    shouting = both(hand=(0.12, 1.3, 0.2), elbow=(1, -0.5, -0.5)) | {"spine": (-14, 0, 0), "head": (-22, 0, 0)}
    raised = {"right_hand": (0.35, 1.4, 0.3), "right_elbow": (1, 0.3, -0.5), "spine": (-4, -20, 0)}
    slapped = {"right_hand": (-0.1, 1.15, 0.5), "right_elbow": (1, -0.4, -0.6), "spine": (6, 25, 0), "head": (0, 10, 0)}

    def pop(x):
        arm = {"right_hand": (0.55, 1.04 + 0.1 * x, 0.05), "left_hand": (0.55, 1.04 - 0.1 * x, 0.05)}
        return arm | both(elbow=(0, 1, 0), wrist=(0, 0, 40 * x)) | {"head": (0, 20 * x, 0), "spine": (0, 0, 6 * x)}

    def flail(x):
        arms = {"right_hand": (0.3, 1.5 + 0.08 * x, 0.15), "left_hand": (0.3, 1.5 - 0.08 * x, 0.15)}
        return arms | both(elbow=(1, 0.4, -0.2), shrug=20) | {"head": (-14, 16 * x, 0)}

    def zombie(reach, droop):
        arms = both(hand=(0.2, 1.02 + reach, 0.62), elbow=(1, 0.2, -0.3), palm=(-60, 0, 0), planted=0.7)
        return arms | {"spine": (14, 0, 0), "head": (20 + droop, 0, 14)}

    cup = {"right_hand": (0.2, 1.0, 0.3), "right_elbow": (1, -0.4, -1), "right_palm": (0, -80, 0), "right_planted": 1}
    phone = {"right_hand": (0.14, 1.38, 0.02), "right_elbow": (1, 0.5, -0.3), "head": (4, 0, 10)}
    sign = both(hand=(0.08, 1.35, 0.2), elbow=(1, -0.6, -0.5), palm=(0, -90, 0), planted=1, shrug=16)
    return [
        _act("push_away", {0.2: wound, 0.4: pushed, 0.8: pushed, 1.1: {}}),
        _act("shout", {0.25: shouting, 0.5: shouting | {"head": (-28, 6, 0)}, 1.0: shouting, 1.3: {}}),
        _act("slap", {0.25: raised, 0.4: slapped, 0.8: {}}),
        action("pop_lock", {0.2 * beat: pop(1 if beat % 2 else -1) for beat in range(6)} | {1.2: {}}, loop=True),
        action("panic", {0: flail(1), 0.25: flail(-1), 0.5: {}}, loop=True),
        *[action(f"zombie_{n}", {0: zombie(reach, droop), 0.8: zombie(reach + 0.05, droop + 6), 1.6: {}}, loop=True)
          for n, (reach, droop) in ((1, (0, 0)), (2, (0.12, 8)), (3, (-0.1, 16)))],  # fmt: skip
        action("arms_down", {0: {}, 2: {}}, loop=True, breathing=1),
        action("coffee", {0: cup, 2: cup | {"right_hand": (0.2, 1.02, 0.3)}, 4: {}}, loop=True, breathing=1),
        action("phone", {0: phone, 2: phone | {"head": (6, 8, 10)}, 4: {}}, loop=True, breathing=1),
        action("sign", {0: sign, 1: sign | {"hips": (0, 0.665, 0)}, 2: {}}, loop=True, breathing=1),
    ]


def _flinch():
    """Struck: it doubles up with its hands to its belly, and straightens again."""
    struck = {"hips": (0, 0.63, -0.06), "pelvis": (20, 0, 0), "spine": (20, 0, 0), "head": (10, 0, 0)}
    struck |= both(hand=(0.14, 0.82, 0.26), elbow=(1, -0.3, -0.4), knee=(0.6, 0, 1), foot=(0.16, ANKLE_HEIGHT, 0.02))
    return _act("flinch", {0.12: struck, 0.4: struck, 0.8: STANDING})


def clips():
    # A dance goes on for as long as the town asks; the expression's last pose is its first.
    expressions = [dataclasses.replace(clip, loop=clip.loop or clip.name == "dance") for clip in moves.expressions()]
    expressions += frog_dances.clips()
    named = {clip.name for clip in expressions}
    # The frog's own glow-stick dance gives way to the expression of that name.
    shared = [clip for clip in frog_gaits.clips() + frog_actions.clips() if clip.name not in named]
    return [moves.with_curves(clip) for clip in shared + expressions + [*_upper_body(), _flinch()]]


def _far_frog(skin, belly, spots):
    """The whole frog as one skin, for where its face and eyes are a few pixels across."""
    head = ellipsoid(MOUTH_CENTRE + (0, 0.03, 0.02), (HALF_WIDTH, 0.15, (SNOUT + NAPE) / 2))
    eyes = sculpt.mirrored(ellipsoid(SKELETON.rest["LeftEye"] * (-1, 1, 1), EYE_RADIUS * 1.1))
    field = blend(0.04, frog_body.FIELD, head, eyes)
    mesh = sculpt.sculpt(field, (-0.92, -0.04, -0.24), (0.92, 1.5, 0.4), "white", FAR[1])
    eyeball = sculpt.mirrored(ellipsoid(SKELETON.rest["LeftEye"] * (-1, 1, 1) + (0, 0.01, 0.02), EYE_RADIUS * 1.05))
    mesh = mesh.painted(skin).painted(belly, where=frog_body.BELLY).painted("white", where=eyeball)
    in_head = SKELETON.rigid("Head")

    def weigh(points):
        # The head and eyes go with the head; the rest as the body's own skin goes.
        share = np.clip((points[:, 1:2] - 1.16) / 0.04, 0, 1)
        return share * in_head(points) + (1 - share) * frog_body.weights(points)

    return mesh.weighted(weigh)


@asset
def npc_frog():
    frog = coloured_frog(**COLOURS)
    nodes = [dataclasses.replace(node, levels=[*node.levels, (FAR[0], _far_frog(**COLOURS))]) if node.name == "body"
             else node for node in frog.nodes]  # fmt: skip
    return dataclasses.replace(frog, nodes=nodes, skeleton=NPC_SKELETON, clips=clips())
