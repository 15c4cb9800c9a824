"""The sea's tiles, and the shore of the town's island."""

from art.kit.assets import asset
from art.kit.mesh import Mesh, join
from art.kit.shapes import patch


@asset
def flat_tile():
    """One metre square."""
    return patch(1, 1, "white")


@asset
def mirror_patch():
    """One metre square, laid under the camera at 130 across to carry the sea's mirror and waves near it: some three
    vertices to the shortest swell of the sea (11 m), where more would only add triangles to every view of the shore.

    A speck far out at each corner, too small to see, keeps it in sight of any view over the sea, so that it is told
    to come under the camera from wherever it was last left."""
    cells = 36
    middles = [(n + 0.5) / cells - 0.5 for n in range(cells)]
    cell = patch(1 / cells, 1 / cells, "white")
    speck = patch(0.0001, 0.0001, "white")
    specks = [speck.at(x=x, z=z) for x in (-8, 8) for z in (-8, 8)]
    return join([cell.at(x=x, z=z) for x in middles for z in middles] + specks)


@asset
def shore():
    """A beach about a lawn 400 metres square, sloping down to the sea bed."""
    profile = [(200, 0), (210, -0.5), (222, -2), (250, -9), (900, -12)]
    bands = []
    for (near, high), (far, low), colour in zip(profile, profile[1:], ("sand", "sand", "teal", "navy")):
        a, b, c, d = (-near, high, near), (-far, low, far), (far, low, far), (near, high, near)
        bands.append(Mesh.of([(a, b, c), (a, c, d)], colour))
    return join([join(bands).turned(y=angle) for angle in (0, 90, 180, 270)])
