"""Skeletons, poses with two-bone IK, and clips sampled from them."""

import dataclasses

import numpy as np

from art.kit.space import length, look_rotation, mix_rotations, rotation, unit, vector

ROOT = "root"


class Skeleton:
    """Bones that are unrotated at rest, under a node "root" on the ground whose movement is the root motion."""

    def __init__(self, prefix, bones, names=None):
        """`bones` lists (name, parent, position in the model), parents first. Files put `prefix` before the names, or
        before those that `names` gives them in place of their own."""
        self.prefix = prefix
        self.names = names or {}
        self.bones = [name for name, _, _ in bones]
        self.parent = {name: parent for name, parent, _ in bones}
        self.rest = {ROOT: vector(0, 0, 0)} | {name: vector(*position) for name, _, position in bones}

    def file_name(self, bone):
        """What a file calls the bone."""
        return self.prefix + self.names.get(bone, bone)

    def renamed(self, prefix, names):
        """The same bones under other names in files, so that the same poses and clips drive them."""
        copy = Skeleton(prefix, [], names)
        copy.bones, copy.parent, copy.rest = self.bones, self.parent, self.rest
        return copy

    def offset(self, bone):
        """Where a bone rests in its parent's space."""
        return self.rest[bone] - self.rest.get(self.parent.get(bone), 0)

    def rigid(self, bone):
        """Weights, for `Mesh.weighted`, that fix everything to one bone."""
        return lambda points: np.tile(np.eye(len(self.bones))[self.bones.index(bone)], (len(points), 1))

    def chain(self, heights):
        """Weights that pass evenly from bone to bone up a spine, given the height at which each has all of them."""
        shares = np.eye(len(self.bones))[[self.bones.index(bone) for bone in heights]]
        levels = list(heights.values())
        return lambda points: np.column_stack([np.interp(points[:, 1], levels, column) for column in shares.T])


def nearest_part(parts, softness):
    """Weights from (field, weights) pairs: a point follows the nearest, shared with any within about `softness`."""

    def weigh(points):
        distances = np.array([field(points) for field, _ in parts])
        shares = np.exp((distances.min(axis=0) - distances) / softness)
        weights = sum(share[:, None] * part(points) for share, (_, part) in zip(shares, parts))
        return weights / weights.sum(axis=1, keepdims=True)

    return weigh


class Pose:
    """Each bone's position and rotation in its parent's space. Pose parents before their children."""

    def __init__(self, skeleton):
        self.skeleton = skeleton
        self.positions = {bone: skeleton.offset(bone) for bone in skeleton.rest}
        self.rotations = dict.fromkeys(skeleton.rest, np.eye(3))

    def turn(self, bone, x=0.0, y=0.0, z=0.0):
        """Sets a bone's rotation from its parent's, in degrees."""
        self.rotations[bone] = rotation(x, y, z)

    def placement(self, bone):
        """A bone's (position, rotation) in the root's space."""
        if bone == ROOT:
            return vector(0, 0, 0), np.eye(3)
        position, turn = self.placement(self.skeleton.parent[bone])
        return position + turn @ self.positions[bone], turn @ self.rotations[bone]

    def orient(self, bone, matrix, weight=1.0):
        """Turns a bone to a rotation in the root's space, or a share of the way there."""
        wanted = self.placement(self.skeleton.parent[bone])[1].T @ matrix
        self.rotations[bone] = mix_rotations(self.rotations[bone], wanted, weight)

    def reach(self, end, target, pole):
        """Hinges the two bones above `end` so that it lies at `target`, the joint pointing along `pole`.

        Both are in the root's space. The joint must be a little bent at rest, which tells its hinge.
        """
        lower = self.skeleton.parent[end]
        upper = self.skeleton.parent[lower]
        upper_rest, lower_rest = self.skeleton.offset(lower), self.skeleton.offset(end)
        upper_length, lower_length = length(upper_rest), length(lower_rest)
        start = self.placement(upper)[0]
        direction = unit(target - start)
        span = np.clip(length(target - start), abs(upper_length - lower_length) + 0.01, upper_length + lower_length)
        along = (span**2 + upper_length**2 - lower_length**2) / (2 * span)
        aside = unit(pole - direction * (pole @ direction))
        to_joint = direction * along + aside * np.sqrt(max(upper_length**2 - along**2, 0))

        hinge, rest_hinge = np.cross(aside, direction), unit(np.cross(upper_rest, lower_rest))
        for bone, rest, posed in ((upper, upper_rest, to_joint), (lower, lower_rest, direction * span - to_joint)):
            self.orient(bone, look_rotation(posed, hinge) @ look_rotation(rest, rest_hinge).T)


@dataclasses.dataclass
class Clip:
    """Poses at even steps, with what the animator should know about them."""

    name: str
    times: np.ndarray
    poses: list[Pose]
    loop: bool = False
    events: list = dataclasses.field(default_factory=list)  # (seconds, name) or (seconds, name, argument)
    curves: dict = dataclasses.field(default_factory=dict)  # An animator parameter's (seconds, value) keys.

    @staticmethod
    def sampled(name, seconds, pose_at, rate=30, **details):
        """The clip of a function from seconds to a pose, taken `rate` times a second."""
        times = np.linspace(0, seconds, round(seconds * rate) + 1)
        return Clip(name, times, [pose_at(time) for time in times], **details)


def keyed(keys):
    """A function from seconds to a dict of values that flows through {seconds: values} without overshooting.

    The first key gives every value; a later one holds those that it leaves out, so a planted hand stays put.
    """
    times, filled = np.array(list(keys)), []
    for values in keys.values():
        filled.append((filled[-1] if filled else {}) | values)
    curves = {name: _spline(times, np.array([key[name] for key in filled], dtype=float)) for name in filled[0]}
    return lambda time: {name: curve(time) for name, curve in curves.items()}


def _spline(times, values):
    slopes = (np.diff(values, axis=0).T / np.diff(times)).T
    product, total = slopes[:-1] * slopes[1:], slopes[:-1] + slopes[1:]
    tangents = np.zeros_like(values)
    np.divide(2 * product, total, out=tangents[1:-1], where=product > 0)

    def curve(time):
        index = np.clip(np.searchsorted(times, time) - 1, 0, len(times) - 2)
        span = times[index + 1] - times[index]
        s = np.clip((time - times[index]) / span, 0, 1)
        bend = span * s * (1 - s) * (tangents[index] * (1 - s) - tangents[index + 1] * s)
        return values[index] + (values[index + 1] - values[index]) * s * s * (3 - 2 * s) + bend

    return curve
