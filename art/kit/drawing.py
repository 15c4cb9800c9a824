"""Flat pictures for icons, panels and particles. Places run from (0, 0) at the top left to (1, 1)."""

import io

import numpy as np
from PIL import Image

from art.kit import palette
from art.kit.space import length


class Figure:
    """A region, known by each point's distance from its edge. `|` unites, `&` intersects and `-` cuts away."""

    def __init__(self, distance):
        self.distance = distance

    def __or__(self, other):
        return Figure(lambda points: np.minimum(self.distance(points), other.distance(points)))

    def __and__(self, other):
        return Figure(lambda points: np.maximum(self.distance(points), other.distance(points)))

    def __sub__(self, other):
        return Figure(lambda points: np.maximum(self.distance(points), -other.distance(points)))

    def grown(self, margin):
        """Larger all round, which also rounds its corners."""
        return Figure(lambda points: self.distance(points) - margin)

    def outline(self, width):
        return Figure(lambda points: np.abs(self.distance(points)) - width / 2)

    def moved(self, x=0.0, y=0.0):
        return Figure(lambda points: self.distance(points - (x, y)))

    def turned(self, degrees):
        """Turned clockwise about the middle of the picture."""
        sine, cosine = np.sin(np.radians(degrees)), np.cos(np.radians(degrees))
        return Figure(lambda points: self.distance((points - 0.5) @ [[cosine, -sine], [sine, cosine]] + 0.5))

    def paired(self):
        """Together with its mirror image across the middle of the picture."""
        return self | Figure(lambda points: self.distance(points * (-1, 1) + (1, 0)))


def disc(radius, centre=(0.5, 0.5)):
    return Figure(lambda points: length(points - centre) - radius)


def rectangle(width, height, centre=(0.5, 0.5), corner=0.0):
    def distance(points):
        beyond = np.abs(points - centre) - (width / 2 - corner, height / 2 - corner)
        return length(np.maximum(beyond, 0)) + np.minimum(beyond.max(axis=-1), 0) - corner

    return Figure(distance)


def stroke(path, width):
    """A line with round ends and joints through points."""
    path = np.asarray(path, dtype=float)

    def from_segment(points, start, along):
        share = np.clip((points - start) @ along / (along @ along), 0, 1)
        return length(points - start - share[..., None] * along)

    segments = list(zip(path, np.diff(path, axis=0)))
    return Figure(lambda points: np.min([from_segment(points, *each) for each in segments], axis=0) - width / 2)


def polygon(corners):
    path = [*corners, corners[0]]

    def distance(points):
        x, y = points[..., 0], points[..., 1]
        inside = np.zeros(x.shape, dtype=bool)
        for (x0, y0), (x1, y1) in zip(path, path[1:]):
            if y0 != y1:
                inside ^= ((y0 > y) != (y1 > y)) & (x < x0 + (y - y0) * (x1 - x0) / (y1 - y0))
        return stroke(path, 0).distance(points) * np.where(inside, -1, 1)

    return Figure(distance)


def star(tips, outer_radius, inner_radius):
    angles = np.arange(2 * tips) * np.pi / tips
    radii = np.resize([outer_radius, inner_radius], 2 * tips)
    return polygon(list(zip(0.5 + radii * np.sin(angles), 0.5 - radii * np.cos(angles))))


class Picture:
    """A square of pixels, clear at first, that figures are painted on in turn."""

    def __init__(self, size):
        self.size = size
        self.points = (np.stack(np.indices((size, size))[::-1], axis=-1) + 0.5) / size
        self.colours = np.ones((size, size, 3))
        self.alpha = np.zeros((size, size))

    def fill(self, figure, colour=None, opacity=1.0, blur=0.0):
        """Paints a figure and answers the picture. Without a colour it is pure white, for the game to tint."""
        cover = np.clip(0.5 - figure.distance(self.points) / max(blur, 1 / self.size), 0, 1)
        cover = opacity * (cover * cover * (3 - 2 * cover) if blur else cover)
        self.alpha = cover + self.alpha * (1 - cover)
        # Clear pixels take the colour too, so that filtering draws no fringe.
        share = np.divide(cover, self.alpha, out=np.ones_like(cover), where=self.alpha > 0)
        self.colours += ((palette.srgb(colour) if colour else 1) - self.colours) * share[..., None]
        return self


def encode(picture):
    """The bytes of a Picture as PNG."""
    file = io.BytesIO()
    Image.fromarray(np.round(np.dstack([picture.colours, picture.alpha]) * 255).astype(np.uint8)).save(file, "PNG")
    return file.getvalue()
