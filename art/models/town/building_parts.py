"""What buildings are assembled from. A wall fitting stands on y = 0 against the plane z = 0 and faces +z."""

import numpy as np

from art.kit.mesh import join
from art.kit.shapes import arc, box, cone, cylinder, panel, patch, polygon, prism

STOREY = 2.8


def window(width=1.1, height=1.2, shutters=None):
    parts = [
        panel(width, height, "sky").at(z=0.04),
        panel(0.07, height, "white").at(z=0.06),
        panel(width, 0.07, "white").at(y=height * 0.55, z=0.06),
        # The sill is a lip of two faces: a box's other ten are never seen against the wall.
        panel(width + 0.4, 0.12, "white").at(y=-0.1, z=0.2),
        patch(width + 0.4, 0.2, "white").at(y=0.02, z=0.1),
    ]
    if shutters:
        parts.append(panel(0.34, height + 0.1, shutters).at(x=width / 2 + 0.3, z=0.04).paired())
    return join(parts)


def door(colour):
    def arch(radius):
        return [(-radius, 0), (radius, 0), *(arc(radius, 0, 180, 4) + (0, 1.65))]

    return join([
        polygon(arch(0.72), "white").at(z=0.06),
        polygon(arch(0.56), colour).at(z=0.1),
        polygon(arc(0.22, 0, 300, 5), "sky").at(y=1.65, z=0.12),
        cone(0.06, 0.08, "gold", sides=4).turned(x=90).at(0.38, 1, 0.1),
        box(1.7, 0.14, 0.7, "stone").at(z=0.35),
    ])  # fmt: skip


def walls(width, height, depth, colour):
    """Walls on a stone footing."""
    return box(width, height, depth, colour) + box(width + 0.14, 0.4, depth + 0.14, "stone")


def on_sides(fitting, width):
    """A fitting on both side walls."""
    return fitting.at(z=width / 2).turned(y=90).paired()


def on_back(fitting, depth):
    return fitting.at(z=depth / 2).turned(y=180)


def pitched_roof(span, length, rise, tiles, gable, courses=2):
    """A roof whose ridge runs along z, in overlapping courses of tiles, with its gable walls."""
    slope = np.degrees(np.arctan2(rise, span / 2))
    course = (np.hypot(rise, span / 2) + 0.5) / courses
    slab = box(course + 0.1, 0.18, length + 0.8, tiles).turned(z=5).row(courses, x=course)
    return join([
        prism([(-span / 2, 0), (span / 2, 0), (0, rise)], length, gable),
        slab.at(x=course * courses / 2).turned(z=-slope).at(y=rise).paired(),
        cylinder(0.2, length + 0.9, tiles, sides=5).turned(x=90).at(y=rise + 0.08, z=-length / 2 - 0.45),
    ])  # fmt: skip


def flat_roof(width, depth, trim):
    """A roof to stand on, inside a low parapet."""
    return join([
        box(width, 0.1, depth, "slate"),
        box(width + 0.4, 0.5, 0.4, trim).row(2, z=depth).at(y=-0.1),
        box(0.4, 0.5, depth - 0.4, trim).row(2, x=width).at(y=-0.1),
    ])  # fmt: skip


def chimney(height):
    cap = box(0.9, 0.16, 0.9, "stone") + cylinder(0.18, 0.55, "orange", sides=5)
    return box(0.7, height, 0.7, "brick") + cap.at(y=height)


def awning(width, colour, stripes=9):
    """Striped canvas that hangs from y = 0, in an odd number of stripes."""
    stripe = width / stripes
    canvas = prism([(0, 0), (0, -0.55), (1.2, -0.55), (1.2, -0.45)], stripe, colour).turned(y=-90)
    scallop = polygon(arc(stripe / 2, 180, 360, 4) * (1, 0.7), colour).at(y=-0.55)
    strip = canvas + (scallop + scallop.scaled(z=-1)).at(z=1.2)
    return strip.row(stripes // 2 + 1, x=2 * stripe) + strip.painted("white").row(stripes // 2, x=2 * stripe)
