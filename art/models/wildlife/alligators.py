"""The alligator's parts, one model a body of the physics alligator, each about its body's middle with the nose
toward -x: the creature is put together in its template, so that each part moves with its own body."""

from art.kit.assets import asset
from art.kit.shapes import box, cone, sphere


def _scutes(length, width, height, count):
    """Two rows of ridges along the back."""
    ridges = None
    for index in range(count):
        x = -length / 2 + (index + 0.5) * length / count
        for side in (-1, 1):
            ridge = box(0.07, 0.05, 0.05, "pine").at(x=x, y=height / 2 + 0.02, z=side * width * 0.22)
            ridges = ridge if ridges is None else ridges + ridge
    return ridges


@asset
def alligator_head():
    """The lower jaw and skull, 0.8 m long; the top jaw rides above its front half."""
    skull = box(0.8, 0.3, 0.5, "leaf", bevel=0.06)
    eyes = None
    for side in (-1, 1):
        eye = sphere(0.06, "butter", sides=8).at(x=0.18, y=0.16, z=side * 0.16)
        pupil = sphere(0.03, "black", sides=6).at(x=0.13, y=0.18, z=side * 0.18)
        eyes = eye + pupil if eyes is None else eyes + eye + pupil
    teeth = None
    for index in range(5):
        for side in (-1, 1):
            tooth = cone(0.018, 0.05, "cream", sides=4).at(x=-0.36 + index * 0.08, y=0.15, z=side * 0.2)
            teeth = tooth if teeth is None else teeth + tooth
    return skull + eyes + teeth


@asset
def alligator_top_jaw():
    """The snout, 0.78 m long, hinged at its back end; the teeth point down."""
    snout = box(0.78, 0.14, 0.46, "pine", bevel=0.04)
    nostrils = box(0.06, 0.03, 0.2, "charcoal").at(x=-0.34, y=0.07)
    teeth = None
    for index in range(6):
        for side in (-1, 1):
            tooth = cone(0.018, 0.06, "cream", sides=4).turned(x=180).at(x=-0.33 + index * 0.1, y=-0.07, z=side * 0.19)
            teeth = tooth if teeth is None else teeth + tooth
    return snout + nostrils + teeth


@asset
def alligator_torso():
    body = box(1.3, 0.4, 0.75, "leaf", bevel=0.1)
    belly = box(1.2, 0.04, 0.66, "sand").at(y=-0.19)
    return body + belly + _scutes(1.2, 0.75, 0.4, 6)


@asset
def alligator_rear():
    body = box(1.0, 0.34, 0.6, "leaf", bevel=0.08)
    belly = box(0.9, 0.04, 0.52, "sand").at(y=-0.16)
    return body + belly + _scutes(0.9, 0.6, 0.34, 5)


@asset
def alligator_tail():
    """Narrowing toward +x."""
    root = box(0.55, 0.2, 0.32, "leaf", bevel=0.05).at(x=-0.27)
    tip = box(0.55, 0.14, 0.2, "pine", bevel=0.04).at(x=0.27)
    return root + tip + _scutes(1.0, 0.28, 0.2, 5)


@asset
def alligator_leg():
    """A short leg with its foot splayed out along z."""
    upper = box(0.2, 0.16, 0.3, "pine", bevel=0.04)
    foot = box(0.24, 0.05, 0.14, "leaf").at(y=-0.06, z=0.1)
    return upper + foot


@asset
def alligator_chunk():
    """A piece of a burst alligator."""
    return box(0.3, 0.2, 0.25, "leaf", bevel=0.05) + box(0.26, 0.03, 0.2, "wine").at(y=-0.1)
