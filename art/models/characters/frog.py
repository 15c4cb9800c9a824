"""The frog: three skins on one skeleton. The green one's file holds the clips for all."""

import dataclasses

from art.kit.assets import asset, variants
from art.kit.model import Model, Node
from art.models.characters import frog_actions, frog_boat_poses, frog_clothes, frog_dances, frog_gaits, frog_stances
from art.models.characters.frog_body import LEVELS, body
from art.models.characters.frog_head import eyes, face
from art.models.characters.frog_skeleton import SKELETON


@variants(
    frog_blue=dict(skin="water", belly="white", spots="navy"),
    frog_orange=dict(skin="orange", belly="cream", spots="wine"),
    frog_pink=dict(skin="pink", belly="cream", spots="purple"),
    frog_yellow=dict(skin="yellow", belly="white", spots="brown"),
)
def coloured_frog(**colours):
    bodies = [(distance, body(**colours, triangles=triangles)) for distance, triangles in LEVELS]
    far_eyes = [(distance, eyes(sides)) for (distance, _), sides in zip(LEVELS, (9, 6))]
    nodes = [
        Node("body", body(**colours), levels=bodies, parts=frog_clothes.under(0)),
        Node("face", face(**colours), levels=[(LEVELS[0][0], face(**colours, coarse=True))]),
        Node("eyes", eyes(14), levels=far_eyes),
    ]
    return Model(nodes, SKELETON)


@asset
def frog():
    green = coloured_frog(skin="frog", belly="butter", spots="pine")
    clips = frog_gaits.clips() + frog_actions.clips() + frog_stances.clips() + frog_boat_poses.clips()
    clips += frog_dances.clips()
    return dataclasses.replace(green, clips=clips)
