"""The solids that models are put together from. Spheres and rings are centred; the others stand on y = 0."""

import itertools

import numpy as np

from art.kit.mesh import Mesh, face_normals, has_area, join
from art.kit.space import UP, look_rotation, unit


def box(width, height, depth, colour, bevel=0.0):
    """A block of 12 triangles, or of 44 with softly rounded edges."""
    half = np.array([width, height, depth]) / 2
    signs = np.repeat(list(itertools.product((-1, 1), repeat=3)), 3, axis=0)
    normals = signs * np.tile(np.eye(3), (8, 1))
    points = signs * (half - bevel) + normals * bevel

    # Point 3 * corner + axis lies on that corner's face across that axis; a corner's bits are its x, y and z.
    triangles = [(3 * corner, 3 * corner + 1, 3 * corner + 2) for corner in range(8)]
    for axis, corner in itertools.product(range(3), range(8)):
        u, v = (axis + 1) % 3, (axis + 2) % 3
        bit, u_bit, v_bit = 4 >> axis, 4 >> u, 4 >> v
        quads = []
        if not corner & (u_bit | v_bit):
            quads.append([3 * (corner | bits) + axis for bits in (0, u_bit, u_bit | v_bit, v_bit)])
        if not corner & bit:
            quads.append([3 * corner + u, 3 * corner + v, 3 * (corner | bit) + v, 3 * (corner | bit) + u])
        triangles += [triangle for a, b, c, d in quads for triangle in ((a, b, c), (a, c, d))]
    triangles = np.array(triangles)
    inward = np.sum(face_normals(points[triangles]) * points[triangles[:, 0]], axis=1) < 0
    triangles[inward] = triangles[inward, ::-1]
    triangles = triangles[has_area(points[triangles])]
    return Mesh.of(points[triangles], colour, normals[triangles]).at(y=half[1])


def panel(width, height, colour):
    """An upright rectangle that is seen from +z only."""
    return polygon([(-width / 2, 0), (width / 2, 0), (width / 2, height), (-width / 2, height)], colour)


def patch(width, depth, colour):
    """A level rectangle that is seen from above only."""
    return panel(width, depth, colour).at(y=-depth / 2).turned(x=-90)


def loft(rings, colour, closed=True, crease=50.0):
    """A skin over rows of equally many points. `colour` is one name, or one for each band between two rows.

    Rows that run from +z towards +x and follow each other upwards face outwards.
    """
    rings = np.asarray(rings, dtype=float)
    if closed:
        rings = np.concatenate([rings, rings[:, :1]], axis=1)
    colours = [colour] * (len(rings) - 1) if isinstance(colour, str) else colour
    bands = []
    for low, high, band_colour in zip(rings[:-1], rings[1:], colours, strict=True):
        halves = (low[:-1], low[1:], high[1:]), (low[:-1], high[1:], high[:-1])
        corners = np.concatenate([np.stack(half, axis=1) for half in halves])
        bands.append(Mesh.of(corners[has_area(corners)], band_colour))
    return join(bands).smoothed(crease)


def lathe(profile, colour, sides=12, crease=50.0):
    """A profile of (radius, height) points, from the bottom up, spun about the y axis."""
    angles = np.linspace(0, 2 * np.pi, sides, endpoint=False)
    circle = np.column_stack([np.sin(angles), np.zeros(sides), np.cos(angles)])
    return loft([circle * radius + UP * height for radius, height in profile], colour, crease=crease)


def cylinder(radius, height, colour, sides=12, top_radius=None):
    top_radius = radius if top_radius is None else top_radius
    return lathe([(0, 0), (radius, 0), (top_radius, height), (0, height)], colour, sides, crease=62)


def cone(radius, height, colour, sides=12):
    return lathe([(0, 0), (radius, 0), (0, height)], colour, sides)


def sphere(radius, colour, sides=10):
    return lathe(arc(radius, -90, 90, max(3, round(sides * 0.6))), colour, sides, crease=90)


def dome(radius, colour, sides=10):
    """The upper half of a sphere, open below."""
    return lathe(arc(radius, 0, 90, max(2, round(sides * 0.3))), colour, sides, crease=90)


def torus(radius, thickness, colour, sides=12, thickness_sides=6):
    """A level ring; `thickness` is the radius of its tube."""
    return lathe(arc(thickness, 0, 360, thickness_sides) + (radius, 0), colour, sides, crease=100)


def tube(path, radius, colour, sides=6):
    """A capped pipe through points; `radius` is one number, or one for each point."""
    path = np.asarray(path, dtype=float)
    angles = np.linspace(0, 2 * np.pi, sides, endpoint=False)
    circle = np.column_stack([np.cos(angles), np.sin(angles), np.zeros(sides)])
    rings, up = [], UP
    for point, tangent, size in zip(path, unit(np.gradient(path, axis=0)), np.broadcast_to(radius, len(path))):
        frame = look_rotation(tangent, up)
        up = frame[:, 1]
        rings.append(point + size * circle @ frame.T)
    return loft([np.tile(path[0], (sides, 1)), *rings, np.tile(path[-1], (sides, 1))], colour, crease=75)


def polygon(outline, colour):
    """A flat outline of (x, y) points that does not cross itself, seen from +z only."""
    points = _wound(outline)
    left, triangles = list(range(len(points))), []
    while len(left) > 2:
        corners = ([left[index - 2], left[index - 1], left[index]] for index in range(len(left)))
        ear = next((corner for corner in corners if _is_ear(points, corner, left)), None)
        if ear is None:
            raise ValueError("the outline crosses itself or repeats a point")
        triangles.append(ear)
        left.remove(ear[1])
    return Mesh.of(points[np.array(triangles)], colour)


def prism(outline, depth, colour, crease=35.0):
    """An outline of (x, y) points, drawn out along z to both sides of the origin."""
    face, points = polygon(outline, colour).at(z=depth / 2), _wound(outline)
    wall = loft([points - (0, 0, depth / 2), points + (0, 0, depth / 2)], colour, crease=crease)
    return face + face.scaled(z=-1) + wall


def arc(radius, start, end, steps):
    """(x, y) points on a circle about the origin, between two angles in degrees from +x towards +y."""
    angles = np.radians(np.linspace(start, end, steps + 1))
    return radius * np.column_stack([np.cos(angles), np.sin(angles)])


def _wound(outline):
    """An outline as points at z = 0, in the order that faces +z."""
    points = np.column_stack([np.asarray(outline, dtype=float), np.zeros(len(outline))])
    return points if np.cross(points, np.roll(points, -1, axis=0))[:, 2].sum() > 0 else points[::-1]


def _is_ear(points, corner, left):
    triangle = points[corner]
    edges = np.roll(triangle, -1, axis=0) - triangle
    others = points[[index for index in left if index not in corner]]
    covered = np.all(np.cross(edges, others[:, None] - triangle)[..., 2] > -1e-12, axis=1)
    return np.cross(edges[0], edges[1])[2] > -1e-12 and not covered.any()
