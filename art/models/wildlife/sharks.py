"""The sharks: a grey one and the red mega beast, each in two bodies that bend at the middle, a lower jaw that
snaps, and the pieces that a dead one bursts into.

A shark's nose points along +x and its back is up; the front body's origin is the bend, where the back body joins it."""

import numpy as np

from art.kit.assets import variants
from art.kit.model import Model, Node
from art.kit.posing import ROOT, Skeleton
from art.kit.shapes import box, cone, join, loft, prism, sphere

# Along the fish from the tail's root to the nose: (x, half height, half width, lift of the middle).
_FRONT = [(0.0, 0.36, 0.32, 0.0), (0.45, 0.38, 0.33, 0.02), (0.9, 0.32, 0.28, 0.04), (1.2, 0.22, 0.2, 0.04),
          (1.4, 0.12, 0.11, 0.02), (1.5, 0.03, 0.03, 0.0)]
_BACK = [(-1.3, 0.06, 0.04, 0.05), (-1.0, 0.12, 0.1, 0.03), (-0.6, 0.24, 0.2, 0.01), (-0.25, 0.33, 0.29, 0.0),
         (0.0, 0.36, 0.32, 0.0)]
_SIDES = 14


def _hull(stations, top, belly):
    """A body of elliptic rings along x, `top` over its back and `belly` under it."""
    angles = np.linspace(0, 2 * np.pi, _SIDES, endpoint=False)
    rings = []
    for x, high, wide, lift in stations:
        # Rings are drawn about y and then laid along x: their "x" becomes the fish's height.
        rings.append(np.column_stack([np.sin(angles) * high - lift, np.full(_SIDES, x), np.cos(angles) * wide]))
    hull = loft(rings, top).turned(z=-90)
    return hull.painted(belly, where=lambda points: points[:, 1] + 0.08)


def _fin(length, height, colour, sweep=0.35):
    """A thin swept fin standing up from its root along x."""
    outline = [(-length / 2, 0), (length / 2, 0), (-length / 2 - sweep * height * 0.4, height)]
    return prism(outline, 0.04, colour)


@variants(
    shark_front=dict(top="slate", belly="white"),
    beast_front=dict(top="red", belly="blush"),
)
def front(top, belly):
    """The front body: the head with the upper jaw, the eyes, the dorsal fin and the two side fins."""
    hull = _hull(_FRONT, top, belly)
    dorsal = _fin(0.5, 0.5, top).at(x=0.35, y=0.3)
    sides = [_fin(0.45, 0.4, top).turned(x=sign * 100).at(x=0.75, y=-0.18, z=sign * 0.22) for sign in (-1, 1)]
    eyes = [sphere(0.035, "black", sides=6).at(x=1.2, y=0.08, z=sign * 0.17) for sign in (-1, 1)]
    teeth = [cone(0.02, 0.06, "white", sides=4).turned(x=180).at(x=1.05 + 0.08 * n, y=-0.13, z=0.12 - 0.04 * n)
             for n in range(4)]
    teeth += [tooth.scaled(z=-1) for tooth in teeth]
    return join([hull, dorsal, *sides, *eyes, *teeth])


@variants(
    shark_back=dict(top="slate", belly="white"),
    beast_back=dict(top="red", belly="blush"),
)
def back(top, belly):
    """The back body, from the bend to the tail, with the upright tail fin."""
    hull = _hull(_BACK, top, belly)
    upper = _fin(0.35, 0.6, top, sweep=0.6).turned(z=30).at(x=-1.25, y=0.05)
    lower = _fin(0.3, 0.35, top, sweep=0.6).turned(z=150).at(x=-1.25, y=0.02)
    small = _fin(0.2, 0.18, top).at(x=-0.8, y=0.15)
    return join([hull, upper, lower, small])


@variants(shark_jaw=dict(colour="white"), beast_jaw=dict(colour="blush"))
def jaw(colour):
    """The lower jaw, hinged at its back end (the origin) and reaching forward along +x."""
    bone = box(0.55, 0.08, 0.3, colour, bevel=0.02).at(x=0.27)
    teeth = [cone(0.018, 0.05, "white", sides=4).at(x=0.1 + 0.09 * n, y=0.04, z=0.1) for n in range(5)]
    teeth += [tooth.scaled(z=-1) for tooth in teeth]
    return join([bone, *teeth])


@variants(shark_chunk=dict(colour="slate"), beast_chunk=dict(colour="red"))
def chunk(colour):
    """A torn lump of a burst shark."""
    return join([box(0.35, 0.25, 0.3, colour, bevel=0.05), box(0.3, 0.08, 0.25, "wine").at(y=-0.14)])


# The shark that swims as a creature: one skin on four bones, so that its ragdoll bends where the physics shark's two
# bodies do and its snout lifts to bite. Its nose points along +x, its back up, its bend at the origin.
_BEND_BACK = -0.55  # Where the tail's bone sits, behind the bend.
_HINGE = (1.0, 0.02, 0.0)  # Where the snout lifts from, behind the eyes.
SKELETON = Skeleton("", [
    ("sharkBody", ROOT, (0, 0, 0)),
    ("sharkTail", "sharkBody", (_BEND_BACK, 0, 0)),
    ("sharkHead", "sharkBody", (0.7, 0, 0)),
    ("mouth", "sharkHead", _HINGE),
])
# Degrees that the jaws hold the snout up while shut: the snout is drawn that far down, so that it closes there.
_SHUT = 10


def _along(stations):
    """Weights that pass from bone to bone along x, given the x at which each has all of them."""
    shares = np.eye(len(SKELETON.bones))[[SKELETON.bones.index(bone) for bone, _ in stations]]
    levels = [x for _, x in stations]
    return lambda points: np.column_stack([np.interp(points[:, 0], levels, column) for column in shares.T])


def _split_snout(mesh):
    """The front of the head cut at the hinge: what stays with the head, then the snout over the mouth's line, turned
    down by `_SHUT` about the hinge."""
    head, snout = mesh.split(lambda points: np.minimum(points[..., 0] - _HINGE[0], points[..., 1] + 0.1))
    return head, snout.at(-_HINGE[0], -_HINGE[1]).turned(z=-_SHUT).at(_HINGE[0], _HINGE[1])


@variants(shark_avatar=dict(top="slate", belly="white"))
def avatar(top, belly):
    """The creature's shark, of the same hull and fins as the physics shark's: its body bends at the middle and before
    the tail, the lower jaw stays with the head, and the snout over it rises when it bites."""
    head, snout = _split_snout(join([back(top, belly), front(top, belly)]))
    along = _along([("sharkTail", -0.9), ("sharkBody", -0.1), ("sharkHead", 0.55)])
    lower = jaw("white").turned(z=-4).at(0.62, -0.2)
    skin = join([head.weighted(along), snout.weighted(SKELETON.rigid("mouth")), lower.weighted(SKELETON.rigid("sharkHead"))])
    return Model([Node("body", skin)], SKELETON)
