"""Vectors and rotations in the game's space: x right, y up, z forward, in metres and degrees."""

import math

import numpy as np

RIGHT, UP, FORWARD = np.eye(3)


def vector(*components):
    return np.array(components, dtype=float)


def length(vectors):
    return np.sqrt(np.sum(np.square(vectors), axis=-1))


def unit(vectors):
    return vectors / np.maximum(length(vectors), 1e-12)[..., None]


def mix(start, end, share):
    return start + (end - start) * share


def ease(value, start=0.0, end=1.0):
    """0 at `start`, 1 at `end`, and an S-curve between them."""
    share = np.clip((value - start) / (end - start), 0, 1)
    return share * share * (3 - 2 * share)


def rotation(x=0.0, y=0.0, z=0.0):
    """The matrix that rolls by z (right side up), then pitches by x (nose down), then yaws by y (to the right)."""
    (sx, cx), (sy, cy), (sz, cz) = ((math.sin(a), math.cos(a)) for a in map(math.radians, (x, y, z)))
    yaw = np.array([[cy, 0, sy], [0, 1, 0], [-sy, 0, cy]])
    pitch = np.array([[1, 0, 0], [0, cx, -sx], [0, sx, cx]])
    roll = np.array([[cz, -sz, 0], [sz, cz, 0], [0, 0, 1]])
    return yaw @ pitch @ roll


def look_rotation(forward, up=UP):
    """The matrix that turns z to `forward`, with y as near to `up` as it can be."""
    forward = unit(forward)
    right = np.cross(up, forward)
    right = unit(right if length(right) > 1e-6 else np.cross(np.roll(up, 1), forward))
    return np.column_stack([right, np.cross(forward, right), forward])


def quaternion(matrix):
    """A rotation matrix as (x, y, z, w)."""
    (a, b, c), (d, e, f), (g, h, i) = matrix
    # Each row is the answer times one of its own components; the largest is the most exact.
    rows = np.array([
        [1 + a - e - i, b + d, c + g, h - f],
        [b + d, 1 - a + e - i, f + h, c - g],
        [c + g, f + h, 1 - a - e + i, d - b],
        [h - f, c - g, d - b, 1 + a + e + i],
    ])  # fmt: skip
    return unit(rows[np.argmax(rows.diagonal())])


def mix_rotations(start, end, share):
    """The rotation a share of the short way from one matrix to another."""
    if share in (0, 1):
        return end if share else start
    left, _, right = np.linalg.svd(mix(start, end, share))
    return left @ right
