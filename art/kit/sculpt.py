"""Soft bodies from fields: functions that give each point's distance from a surface, negative inside."""

import numpy as np

from art.kit.decimate import decimate
from art.kit.mesh import Mesh
from art.kit.shapes import lathe
from art.kit.space import length, look_rotation, mix, unit


def ellipsoid(centre, radii):
    """`radii` is one number for a ball, or one for each axis."""
    radii = np.broadcast_to(radii, 3)

    def field(points):
        scaled = (points - centre) / radii + 1e-9
        reach = length(scaled)
        return reach * (reach - 1) / length(scaled / radii)

    return field


def limb(start, end, start_radius, end_radius):
    """A tapering rod with round ends."""
    along = np.subtract(end, start)

    def field(points):
        share = np.clip((points - start) @ along / (along @ along), 0, 1)
        return length(points - start - share[..., None] * along) - mix(start_radius, end_radius, share)

    return field


def blend(softness, *fields):
    """The union of fields, with fillets about `softness` metres wide where they meet."""

    def field(points):
        nearest = fields[0](points)
        for other in fields[1:]:
            distance = other(points)
            overlap = np.maximum(softness - np.abs(nearest - distance), 0)
            nearest = np.minimum(nearest, distance) - overlap * overlap / (4 * softness)
        return nearest

    return field


def mirrored(field):
    """What a field holds at positive x, on both sides."""
    return lambda points: field(np.concatenate([np.abs(points[..., :1]), points[..., 1:]], axis=-1))


def normals(field, points, step=0.004):
    return unit(np.stack([field(points + offset) - field(points - offset) for offset in np.eye(3) * step], axis=-1))


def settle(field, points):
    """Points moved to the nearest place on a field's surface."""
    for _ in range(4):
        points = points - normals(field, points) * field(points)[..., None]
    return points


def spot(field, near, radius, colour, lift=0.003):
    """A round mark on a field's surface, at the place closest to `near`."""
    centre = settle(field, np.array(near))
    disc = lathe([(radius, 0), (0, 0)], colour, sides=10).turned(x=90)
    points = settle(field, disc.transformed(look_rotation(normals(field, centre))).positions + centre)
    return Mesh.of(points, colour, normals(field, points)).inflated(lift)


def sculpt(field, low, high, colour, triangles, cell=0.01):
    """The surface of a field between the corners `low` and `high`, as a smooth mesh of about so many triangles."""
    points, faces = _surface_net(_sample(field, np.array(low), np.array(high), cell))
    points, faces = decimate(points * cell + low, faces, triangles)
    points = settle(field, points)
    return Mesh.of(points[faces], colour, normals(field, points, step=cell)[faces])


def _sample(field, low, high, cell, block=4):
    """The field on a grid: exact near the surface, and one value to a block elsewhere."""
    blocks = np.ceil((high - low) / (cell * block)).astype(int)
    values = field(low + (np.moveaxis(np.indices(blocks), 0, -1) * block + (block - 1) / 2) * cell)
    for axis in range(3):
        values = np.repeat(values, block, axis=axis)
    near = np.abs(values) < 1.2 * block * cell
    values[near] = field(low + np.argwhere(near) * cell)
    return values


def _surface_net(values):
    """One point in each cell that the surface passes through, and a quad about each grid edge that it crosses."""
    steps = np.eye(3, dtype=int)
    quads, crossings = [], []
    for axis in range(3):
        starts = np.argwhere(np.diff(values < 0, axis=axis))
        here, there = values[tuple(starts.T)], values[tuple((starts + steps[axis]).T)]
        crossings.append(starts + steps[axis] * (here / (here - there))[:, None])
        u, v = steps[(axis + 1) % 3], steps[(axis + 2) % 3]
        cells = np.column_stack([np.ravel_multi_index((starts - back).T, values.shape) for back in (u + v, v, 0, u)])
        quads.append(np.where((here < 0)[:, None], cells, cells[:, ::-1]))

    _, corners, counts = np.unique(np.concatenate(quads).ravel(), return_inverse=True, return_counts=True)
    points = np.zeros((len(counts), 3))
    np.add.at(points, corners, np.repeat(np.concatenate(crossings), 4, axis=0))
    return points / counts[:, None], corners.reshape(-1, 4)[:, [0, 1, 2, 0, 2, 3]].reshape(-1, 3)
