"""Coloured triangles, and the ways to place, paint and combine them."""

import dataclasses

import numpy as np

from art.kit import palette
from art.kit.space import length, mix, rotation, unit, vector


@dataclasses.dataclass(frozen=True)
class Material:
    """A surface's finish. Each one in a mesh costs a draw call, so nearly everything is PLAIN."""

    name: str
    tint: str | None = None  # Multiplies the painted colours.
    glow: str | None = None
    opacity: float = 1.0
    # The colours go to the second set, and the first starts clear: the game paints wear there, as on a car's body.
    wear: bool = False


PLAIN = Material("plain")


class Mesh:
    """Triangles whose corners carry channels. Every operation answers a new mesh, and `+` joins two.

    Each channel is an array of (triangle, corner, component): "position", "normal" and "colour"; for a skin
    "weights", one for each bone; for a picture laid on it "uv"; and for each blend shape the offsets
    ("position", name) and ("normal", name).
    """

    def __init__(self, channels, materials):
        self.channels = channels
        self.materials = materials

    @staticmethod
    def of(corners, colour, normals=None):
        """A mesh of triangles that run clockwise as seen from outside; faceted unless normals are given."""
        corners = np.asarray(corners, dtype=float)
        if normals is None:
            normals = np.repeat(unit(face_normals(corners))[:, None], 3, axis=1)
        colours = np.broadcast_to(palette.linear(colour), corners.shape)
        return Mesh({"position": corners, "normal": normals, "colour": colours}, np.full(len(corners), PLAIN))

    def __len__(self):
        return len(self.materials)

    def __add__(self, other):
        return join([self, other])

    @property
    def positions(self):
        return self.channels["position"]

    @property
    def shape_names(self):
        return [key[1] for key in self.channels if key[0] == "position"]

    def at(self, x=0.0, y=0.0, z=0.0):
        """Moved by so many metres."""
        return self._with({"position": self.positions + vector(x, y, z)})

    def turned(self, x=0.0, y=0.0, z=0.0):
        """Turned about the origin by so many degrees; see `space.rotation`."""
        return self.transformed(rotation(x, y, z))

    def scaled(self, x=1.0, y=1.0, z=1.0):
        """Stretched from the origin; a negative factor reflects."""
        return self.transformed(np.diag([x, y, z]))

    def transformed(self, matrix):
        """Multiplied by a 3x3 matrix."""
        matrices = {"position": matrix.T, "normal": np.linalg.inv(matrix)}
        corner_order = [0, 1, 2] if np.linalg.det(matrix) > 0 else [0, 2, 1]
        channels = {}
        for key, values in self.channels.items():
            meaning = key[0] if isinstance(key, tuple) else key
            channels[key] = (values @ matrices[meaning] if meaning in matrices else values)[:, corner_order]
        channels["normal"] = unit(channels["normal"])
        return Mesh(channels, self.materials)

    def flipped(self):
        """The same surface facing the other way, for the inside of a thin shell."""
        channels = {key: values[:, [0, 2, 1]] for key, values in self.channels.items()}
        channels["normal"] = -channels["normal"]
        return Mesh(channels, self.materials)

    def paired(self):
        """Together with its mirror image across x = 0."""
        return self + self.scaled(x=-1)

    def ringed(self, count):
        """So many copies, evenly turned about the y axis."""
        return join(self.turned(y=360 * index / count) for index in range(count))

    def row(self, count, x=0.0, y=0.0, z=0.0):
        """So many copies, that far apart, centred on where it stands."""
        return join(self.at(*(vector(x, y, z) * (index - (count - 1) / 2))) for index in range(count))

    def warped(self, move):
        """Bent by a function from an array of points to their new places. Follow it with `smoothed`."""
        return self._with({"position": move(self.positions)})

    def inflated(self, distance):
        """Pushed out along its normals: how a garment is made from a piece of skin."""
        return self._with({"position": self.positions + self.channels["normal"] * distance})

    def smoothed(self, crease=50.0):
        """Shaded smoothly across the edges that bend by less than `crease` degrees."""
        points = self.positions
        faces = np.repeat(unit(face_normals(points)), 3, axis=0)
        cosines = np.sum(unit(np.roll(points, 1, axis=1) - points) * unit(np.roll(points, -1, axis=1) - points), -1)
        weighted = faces * np.arccos(np.clip(cosines, -1, 1)).reshape(-1, 1)
        _, place, counts = np.unique(points.reshape(-1, 3).round(6), axis=0, return_inverse=True, return_counts=True)
        normals = np.empty_like(faces)
        for corners in np.split(np.argsort(place.ravel(), kind="stable"), np.cumsum(counts)[:-1]):
            normals[corners] = (faces[corners] @ faces[corners].T >= np.cos(np.radians(crease))) @ weighted[corners]
        return self._with({"normal": unit(normals).reshape(points.shape)})

    def painted(self, colour, where=None):
        """Repainted, whole or where a field (a function of points) is negative; the border is cut crisply."""
        if where is None:
            return self._with({"colour": np.broadcast_to(palette.linear(colour), self.positions.shape)})
        inside, outside = self.split(where)
        return inside.painted(colour) + outside

    def made_of(self, material):
        return Mesh(self.channels, np.full(len(self), material))

    def weighted(self, weigh):
        """Bound to a skeleton by a function from an array of points to their weight for each bone."""
        weights = weigh(self.positions.reshape(-1, 3))
        return self._with({"weights": weights.reshape(len(self), 3, -1)})

    def mapped(self, origin, right, up, where=None):
        """With a picture laid flat on it, as one sees it who faces the face: the point `origin` takes the picture's
        bottom left, and `right` and `up` (vectors in metres) reach its bottom right and top left corners. Only the
        triangles that face that onlooker, within 60 degrees, take it, and of those only where a field is negative
        when one is given; the rest keep what they had.
        """
        origin, right, up = (np.asarray(value, dtype=float) for value in (origin, right, up))
        facing = -unit(np.cross(right, up))  # The space is left-handed.
        relative = self.positions - origin
        uv = np.stack([relative @ right / (right @ right), relative @ up / (up @ up)], axis=-1)
        chosen = unit(face_normals(self.positions)) @ facing > 0.5
        if where is not None:
            chosen &= np.all(where(self.positions) < 0, axis=1)
        before = self.channels.get("uv", np.zeros((len(self), 3, 2)))
        return self._with({"uv": np.where(chosen[:, None, None], uv, before)})

    def with_shape(self, name, target):
        """With a blend shape that leads to `target`, a mesh of the same triangles in other places."""
        return self._with({(key, name): target.channels[key] - self.channels[key] for key in ("position", "normal")})

    def has_colour(self, colour):
        """A mask, for `selected`, of the triangles painted in a colour."""
        return np.all(np.isclose(self.channels["colour"], palette.linear(colour)), axis=(1, 2))

    def selected(self, triangles):
        """Only the triangles that a mask or a list of indices picks."""
        return Mesh({key: values[triangles] for key, values in self.channels.items()}, self.materials[triangles])

    def split(self, field):
        """Cut in two where a field (a function of points) is zero: the negative part, then the positive."""
        values = field(self.positions)
        count = np.sum(values < 0, axis=1)
        inner_tips, outer_stumps = self.selected(count == 1)._cut_tips(values[count == 1])
        outer_tips, inner_stumps = self.selected(count == 2)._cut_tips(-values[count == 2])
        inside = join([self.selected(count == 3), inner_tips, inner_stumps])
        return inside, join([self.selected(count == 0), outer_tips, outer_stumps])

    def _cut_tips(self, values):
        """Cuts the corner with the lowest value off each triangle: the tips, then the rest."""
        rows = np.arange(len(self))[:, None]
        order = (np.argmin(values, axis=1)[:, None] + np.arange(3)) % 3
        values = values[rows, order]
        shares = (values[:, :1] / (values[:, :1] - values[:, 1:]))[..., None]
        points = {}
        for key, channel in self.channels.items():
            corners = channel[rows, order]
            points[key] = np.concatenate([corners, mix(corners[:, :1], corners[:, 1:], shares)], axis=1)

        def piece(*corners):
            return Mesh({key: five[:, corners] for key, five in points.items()}, self.materials)

        return piece(0, 3, 4), piece(3, 1, 2) + piece(3, 2, 4)

    def _with(self, channels):
        return Mesh(self.channels | channels, self.materials)


def join(meshes):
    """One mesh of many. A blend shape leaves alone the parts that lack it."""
    meshes = list(meshes)
    widths = {key: values.shape[2] for mesh in meshes for key, values in mesh.channels.items()}
    channels = {
        key: np.concatenate([mesh.channels.get(key, np.zeros((len(mesh), 3, width))) for mesh in meshes])
        for key, width in widths.items()
    }
    return Mesh(channels, np.concatenate([mesh.materials for mesh in meshes]))


def face_normals(corners):
    """Each triangle's outward direction, twice as long as its area."""
    return np.cross(corners[:, 1] - corners[:, 0], corners[:, 2] - corners[:, 0])


def has_area(corners):
    return length(face_normals(corners)) > 1e-10
