"""Thins a closed mesh by collapsing the edges whose loss changes its shape least."""

import numpy as np

from art.kit.mesh import face_normals
from art.kit.space import length, unit

# How much a long edge costs in itself. It keeps triangles even, so that a straight limb can still bend.
EVENNESS = 0.002
# The share of the edges, cheapest first, that one pass considers.
PASS_SHARE = 0.3
# A collapse may tilt a triangle until the cosine of the tilt is this.
MIN_TILT_COSINE = 0.4


def decimate(points, faces, triangles):
    """Answers (points, faces) with no more than so many triangles."""
    points, quadrics = points.copy(), _quadrics(points, faces)
    refused = set()
    while len(faces) > triangles:
        edges, targets = _cheapest_edges(points, faces, quadrics)
        chosen = _independent(edges, faces, refused, limit=(len(faces) - triangles + 1) // 2)
        if not chosen:
            raise ValueError(f"the mesh cannot be thinned below {len(faces)} triangles")
        edges, targets = edges[chosen], targets[chosen]
        folds = _folding(points, faces, edges, targets)
        refused = (refused if folds.mean() > 0.5 else set()) | set(map(tuple, edges[folds].tolist()))
        edges, targets = edges[~folds], targets[~folds]
        points[edges[:, 0]] = targets
        quadrics[edges[:, 0]] += quadrics[edges[:, 1]]
        faces, alive = _merged(faces, edges, len(points))
        faces = faces[alive]
    used, faces = np.unique(faces.ravel(), return_inverse=True)
    return points[used], faces.reshape(-1, 3)


def _quadrics(points, faces):
    """For each point, the matrix that measures squared distance from the planes of its triangles."""
    normals = face_normals(points[faces])
    planes = np.column_stack([unit(normals), -np.sum(unit(normals) * points[faces[:, 0]], axis=1)])
    each = planes[:, :, None] * planes[:, None, :] * length(normals)[:, None, None]
    quadrics = np.zeros((len(points), 4, 4))
    np.add.at(quadrics, faces.ravel(), np.repeat(each, 3, axis=0))
    return quadrics


def _cheapest_edges(points, faces, quadrics):
    edges = faces[:, [0, 1, 1, 2, 2, 0]].reshape(-1, 2)
    edges = edges[edges[:, 0] < edges[:, 1]]
    start, end = points[edges[:, 0]], points[edges[:, 1]]
    quadric = quadrics[edges[:, 0]] + quadrics[edges[:, 1]]
    # The best place for the merged point, drawn to the middle where the planes leave it free.
    pull = 0.02 * np.trace(quadric[:, :3, :3], axis1=1, axis2=2)[:, None]
    wanted = pull * (start + end) / 2 - quadric[:, :3, 3]
    targets = np.linalg.solve(quadric[:, :3, :3] + pull[..., None] * np.eye(3), wanted[..., None])[..., 0]
    places = np.column_stack([targets, np.ones(len(edges))])
    costs = np.einsum("ei,eij,ej->e", places, quadric, places) + EVENNESS * length(end - start) ** 4
    order = np.argsort(costs, kind="stable")[: int(len(edges) * PASS_SHARE)]
    return edges[order], targets[order]


def _independent(edges, faces, refused, limit):
    """Indices of edges that share no triangle, and whose collapse pinches nothing."""
    neighbours = {point: [] for point in np.unique(faces).tolist()}
    for a, b, c in faces.tolist():
        neighbours[a].append(b)
        neighbours[b].append(c)
        neighbours[c].append(a)
    chosen, locked = [], set()
    for index, (a, b) in enumerate(edges.tolist()):
        if a in locked or b in locked or (a, b) in refused or len(set(neighbours[a]) & set(neighbours[b])) != 2:
            continue
        chosen.append(index)
        locked.update(neighbours[a], neighbours[b])
    return chosen[:limit]


def _merged(faces, edges, point_count):
    """The faces with each edge's second point replaced by its first, and which of them are still triangles."""
    successor = np.arange(point_count)
    successor[edges[:, 1]] = edges[:, 0]
    faces = successor[faces]
    return faces, np.all(faces != np.roll(faces, 1, axis=1), axis=1)


def _folding(points, faces, edges, targets):
    """Which collapses would turn a triangle over."""
    moved = points.copy()
    moved[edges[:, 0]] = targets
    merged, alive = _merged(faces, edges, len(points))
    tilt = np.sum(unit(face_normals(points[faces])) * unit(face_normals(moved[merged])), axis=1)
    return np.isin(edges[:, 0], merged[alive & (tilt < MIN_TILT_COSINE)])
