"""The small wildlife: the pigeon in its poses and its wings, its dropping and its remains, a joint of meat.

A pigeon faces +z with its feet at the origin. Each wing hangs from its shoulder at the origin of its own model and
reaches out along -x (left) or +x (right), so that the game swings it about its z axis."""

import math

from art.kit.assets import asset, variants
from art.kit.mesh import join
from art.kit.model import Model, Node
from art.kit.posing import ROOT, Skeleton
from art.kit.shapes import box, cone, cylinder, prism, sphere

_BODY_HEIGHT = 0.13


def _legs():
    leg = cylinder(0.006, 0.07, "pink", sides=4).at(x=0.025)
    toes = box(0.012, 0.006, 0.04, "pink").at(x=0.025, z=0.01)
    return (leg + toes).paired()


def _bird(pitch, tail_spread, legs):
    """The body pitched nose-up by `pitch` degrees, about its middle."""
    body = sphere(0.09, "grey", sides=10).scaled(0.75, 0.72, 1.25)
    breast = sphere(0.07, "silver", sides=8).scaled(0.8, 0.8, 1).at(y=-0.015, z=0.05)
    neck = sphere(0.045, "teal", sides=8).scaled(1, 1.1, 1).at(y=0.05, z=0.09)
    head = sphere(0.036, "slate", sides=8).at(y=0.085, z=0.125)
    beak = cone(0.009, 0.03, "charcoal", sides=5).turned(x=90).at(y=0.082, z=0.155)
    eyes = sphere(0.006, "orange", sides=4).at(x=0.022, y=0.095, z=0.135).paired()
    tail = prism([(-0.03, 0), (0.03, 0), (0.03 + tail_spread, -0.09), (-0.03 - tail_spread, -0.09)], 0.012, "slate")
    tail = tail.turned(x=90).at(y=0.01, z=-0.1)
    bands = box(0.11, 0.004, 0.012, "charcoal").at(y=0.04, z=-0.03).row(2, z=0.025)
    whole = body + breast + neck + head + beak + eyes + tail + bands
    whole = whole.turned(x=-pitch).at(y=_BODY_HEIGHT)
    return whole + _legs() if legs else whole


@asset
def pigeon_stand():
    return _bird(25, 0, legs=True)


@asset
def pigeon_fly():
    return _bird(0, 0.015, legs=False)


@asset
def pigeon_soar():
    return _bird(-5, 0.04, legs=False)


def _wing(spread, fold):
    """A right wing: the inner feathers raised by `spread` degrees above the back, the tip folded down by `fold`."""
    inner = prism([(0, 0.05), (0.11, 0.045), (0.11, -0.05), (0, -0.04)], 0.008, "grey").turned(x=90)
    tip = prism([(0, 0.045), (0.12, 0.02), (0.15, -0.02), (0.1, -0.06), (0, -0.05)], 0.006, "slate").turned(x=90)
    bar = box(0.1, 0.01, 0.012, "charcoal").at(x=0.06, z=-0.02)
    elbow = math.radians(spread)
    folded = tip.turned(z=spread - fold).at(x=0.11 * math.cos(elbow), y=0.11 * math.sin(elbow))
    return inner.turned(z=spread) + bar.turned(z=spread) + folded


_WINGS = {"closed": (-80, 150), "mid": (25, 40), "open": (0, 0)}


@variants(**{f"pigeon_wing_{side}_{pose}": dict(side=side, pose=pose)
             for side in ("left", "right") for pose in _WINGS})
def _pigeon_wing(side, pose):
    spread, fold = _WINGS[pose]
    wing = _wing(spread, fold)
    return wing.scaled(x=-1) if side == "left" else wing


@asset
def pigeon_dead():
    """On its back, wings flopped out, its middle at the origin."""
    bird = _bird(0, 0.03, legs=True).at(y=-_BODY_HEIGHT).turned(z=170)
    wings = _wing(-10, 20).turned(z=180).at(x=0.05) + _wing(-10, 20).scaled(x=-1).turned(z=180).at(x=-0.05)
    return bird + wings


@asset
def feather():
    """A loose grey feather, 8 cm long, lying flat."""
    vane = prism([(0, 0), (0.012, 0.02), (0.01, 0.07), (0, 0.08), (-0.01, 0.07), (-0.012, 0.02)], 0.003, "silver")
    return vane.turned(x=90) + box(0.002, 0.003, 0.08, "white").at(z=0.04)


@asset
def pigeon_dropping():
    """A small white blob with a grey heart, about its middle."""
    return sphere(0.02, "white", sides=6).scaled(1, 0.8, 1) + sphere(0.011, "grey", sides=4).at(y=0.006)


@asset
def meat():
    """A joint of meat on the bone along z, about its middle: 30 cm of bone, the meat about its thick end."""
    flesh = sphere(0.09, "brick", sides=10).scaled(1, 0.85, 1.3).at(z=0.03)
    fat = sphere(0.07, "blush", sides=8).scaled(1.1, 0.6, 1.2).at(y=0.035, z=0.04)
    bone = cylinder(0.018, 0.16, "cream", sides=6).turned(x=90).at(z=-0.06)
    knuckle = (sphere(0.025, "cream", sides=6).at(x=0.015) + sphere(0.025, "cream", sides=6).at(x=-0.015)).at(z=-0.14)
    return flesh + fat + bone + knuckle


# The sand alligator lies in the sand with only its back, its eyes and its snout above it: a skin on four bones, so
# that the game can freeze the pose it lies in into its collider. It faces +z, 4 m long, its belly on the ground.
_GATOR = Skeleton("gator_", [
    ("Body", ROOT, (0, 0.3, 0)),
    ("Head", "Body", (0, 0.32, 1.1)),
    ("Jaw", "Head", (0, 0.22, 1.3)),
    ("Tail", "Body", (0, 0.25, -1.0)),
])


def _gator_parts(scale, mouth):
    """Body, head, jaw and tail meshes, each in the model's space; the jaw dropped by `mouth` degrees."""
    back = sphere(0.5, "pine", sides=10).scaled(0.9, 0.45, 2.2).at(y=0.3)
    scutes = box(0.07, 0.08, 0.12, "leaf").at(y=0.5).row(7, z=0.28).at(x=0.18).paired()
    legs = box(0.16, 0.22, 0.3, "pine").at(x=0.5, z=0.55).paired() + box(0.16, 0.22, 0.3, "pine").at(x=0.5, z=-0.6).paired()
    head = box(0.5, 0.22, 0.9, "pine", bevel=0.05).at(y=0.22, z=1.55)
    eyes = sphere(0.07, "butter", sides=6).at(x=0.16, y=0.47, z=1.3).paired()
    pupils = box(0.02, 0.08, 0.02, "black").at(x=0.16, y=0.44, z=1.36).paired()
    teeth = cone(0.025, 0.06, "white", sides=4).turned(x=180).at(y=0.22, z=1.4).row(6, z=0.12).at(x=0.22).paired()
    jaw = box(0.46, 0.12, 0.85, "leaf", bevel=0.04).at(y=0.1, z=1.55)
    jaw = jaw.at(z=-1.3, y=-0.22).turned(x=mouth).at(z=1.3, y=0.22)
    tail = cone(0.35, 1.9, "pine", sides=8).turned(x=-90).scaled(1, 0.5, 1).at(y=0.25, z=-0.95)
    parts = {"Body": back + scutes + legs, "Head": head + eyes + pupils + teeth, "Jaw": jaw, "Tail": tail}
    return {bone: mesh.scaled(scale, scale, scale) for bone, mesh in parts.items()}


def _gator(scale, mouth):
    parts = _gator_parts(scale, mouth)
    skin = join([mesh.weighted(_GATOR.rigid(bone)) for bone, mesh in parts.items()])
    return Model([Node("body", skin)], _GATOR)


@asset
def sand_alligator():
    """Lying still, its mouth shut."""
    return _gator(1, 0)


@asset
def giant_alligator():
    """Risen out of the sand, three times as large, its jaws open."""
    return _gator(3, 30)


@asset
def sand_mound():
    """A low heap of sand, 2 m across."""
    return sphere(1, "sand", sides=10).scaled(1, 0.25, 1)


@asset
def sand_patch():
    """Sand 12 by 8 m, a hair thick, with darker ripples."""
    ripples = box(11.5, 0.004, 0.08, "wood").at(y=0.01).row(9, z=0.85)
    return box(12, 0.01, 8, "sand") + ripples
