"""The walking skeleton of the bloody town: the frog's bare bones on the frog's own skeleton, so that it walks,
turns and idles with the frog's gaits, whose root motion carries it."""

import numpy as np

from art.kit import shapes
from art.kit.assets import asset
from art.kit.mesh import join
from art.kit.model import Model, Node
from art.models.characters import frog_actions, frog_gaits
from art.models.characters.frog_skeleton import SIDES, SKELETON

BONE = "cream"
SOCKET = "black"


def _rest(bone):
    return np.asarray(SKELETON.rest[bone], dtype=float)


def _bone(start, end, radius, owner):
    """A long bone from joint to joint, knobbed at both ends, fixed to its owner."""
    start, end = np.asarray(start, dtype=float), np.asarray(end, dtype=float)
    shaft = shapes.tube([start, end], [radius * 0.8, radius * 0.8], BONE, sides=5)
    knobs = [shapes.sphere(radius * 1.25, BONE, sides=5).at(*point) for point in (start, end)]
    return join([shaft, *knobs]).weighted(SKELETON.rigid(owner))


def _skull():
    head = _rest("Head")
    cranium = shapes.sphere(0.17, BONE, sides=10).scaled(x=1.15, y=0.95).at(*(head + (0, 0.17, 0.01)))
    jaw = shapes.box(0.22, 0.07, 0.16, BONE, bevel=0.02).at(*(head + (0, 0.05, 0.07)))
    sockets = [shapes.sphere(0.045, SOCKET, sides=6).at(x * 0.07, head[1] + 0.19, 0.14) for x in SIDES.values()]
    return join([cranium, jaw, *sockets]).weighted(SKELETON.rigid("Head"))


def _trunk():
    pieces = [
        _bone(_rest("Hips") + (0, -0.02, -0.03), _rest("Spine") + (0, 0, -0.04), 0.022, "Hips"),
        _bone(_rest("Spine") + (0, 0, -0.04), _rest("Chest") + (0, 0, -0.04), 0.022, "Spine"),
        _bone(_rest("Chest") + (0, 0, -0.04), _rest("Head") + (0, 0.02, -0.02), 0.02, "Chest"),
        shapes.box(0.3, 0.1, 0.14, BONE, bevel=0.03).at(0, 0.66, -0.01).weighted(SKELETON.rigid("Hips")),
    ]
    # The ribs: rings about the chest, narrowing upward.
    for index, height in enumerate((0.86, 0.92, 0.98, 1.03)):
        rib = shapes.torus(0.14 - 0.012 * index, 0.012, BONE, sides=10, thickness_sides=4).scaled(z=0.75)
        pieces.append(rib.at(0, height, 0).weighted(SKELETON.rigid("Chest" if height > 0.94 else "Spine")))
    return join(pieces)


def _limbs(side):
    joint = {bone: _rest(side + bone) for bone in ("Shoulder", "UpperArm", "Forearm", "Hand", "Thigh", "Shin", "Foot")}
    x = SIDES[side]
    hand = shapes.box(0.08, 0.02, 0.07, BONE).at(*(joint["Hand"] + (x * 0.04, 0, 0)))
    foot = shapes.box(0.08, 0.03, 0.18, BONE).at(*(joint["Foot"] + (0, -0.03, 0.05)))
    return join([
        _bone(_rest("Chest") + (0, 0.06, 0), joint["UpperArm"], 0.016, side + "Shoulder"),
        _bone(joint["UpperArm"], joint["Forearm"], 0.02, side + "UpperArm"),
        _bone(joint["Forearm"], joint["Hand"], 0.016, side + "Forearm"),
        hand.weighted(SKELETON.rigid(side + "Hand")),
        _bone(joint["Thigh"], joint["Shin"], 0.026, side + "Thigh"),
        _bone(joint["Shin"], joint["Foot"], 0.022, side + "Shin"),
        foot.weighted(SKELETON.rigid(side + "Foot")),
    ])


def clips():
    """The frog's walk, run, turns and idle, with their root motion."""
    wanted = {"walk", "run", "turn_left", "turn_right", "walk_left", "walk_right", "run_left", "run_right"}
    made = [clip for clip in frog_gaits.clips() if clip.name in wanted]
    return made + [clip for clip in frog_actions.clips() if clip.name == "idle"]


@asset
def skeleton():
    bones = join([_skull(), _trunk(), *(_limbs(side) for side in SIDES)])
    return Model([Node("bones", bones)], SKELETON, clips())
