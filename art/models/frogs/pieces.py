"""The older frog cut into the pieces that its limbs carry once it dies and comes apart.

Each piece is what the skin has about one limb, in that limb's bone's own space, so that it sits where the skin was
when the bone is at rest.
"""

import numpy as np

from art.kit.assets import asset
from art.kit.mesh import Mesh, join
from art.kit.model import Model, Node
from art.models.characters.frog_skeleton import SKELETON
from art.models.frogs.frog import COLOURS
from art.models.characters.frog import coloured_frog

# The bones that carry a limb of the ragdoll. Every other bone's flesh goes with the nearest of them above it.
LIMBS = ["Hips", "Spine", "Head"] + [
    side + bone for side in ("Left", "Right") for bone in ("UpperArm", "Forearm", "Thigh", "Shin", "Foot")
]
ABOVE = {"Neck": "Head"}  # The neck hangs from the head rather than from the chest.


def _limb_of(bone):
    while bone not in LIMBS:
        bone = ABOVE.get(bone) or SKELETON.parent.get(bone, "Hips")
        if bone not in SKELETON.bones:
            return "Hips"
    return bone


def _bare(mesh):
    """Without weights or blend shapes: a plain mesh."""
    kept = {key: values for key, values in mesh.channels.items() if key in ("position", "normal", "colour")}
    return Mesh(kept, mesh.materials)


def pieces(model):
    """One node for each limb, holding the triangles of the model's skins that follow it most."""
    owners = {limb: [] for limb in LIMBS}
    for node in model.nodes:
        mesh = node.mesh
        if mesh is None or "weights" not in mesh.channels:
            continue
        strongest = np.argmax(mesh.channels["weights"].sum(axis=1), axis=1)
        for index, limb in enumerate(_limb_of(bone) for bone in SKELETON.bones):
            chosen = strongest == index
            if np.any(chosen):
                owners[limb].append(_bare(mesh.selected(chosen)))
    nodes = []
    for limb, meshes in owners.items():
        if not meshes:
            continue
        rest = SKELETON.rest[limb]
        nodes.append(Node(limb, join(meshes).at(-rest[0], -rest[1], -rest[2])))
    return Model(nodes)


@asset
def frog_pieces():
    return pieces(coloured_frog(**COLOURS))
