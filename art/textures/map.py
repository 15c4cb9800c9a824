"""The phone's world map: a tile for each 32 m zone of the town, drawn from the town's scenes, a blank tile for the
zones not yet discovered, and the map's icons. A tile's columns start at the +x edge of the map and its rows run down
with +z, so that the town is shown turned half round."""

import functools
import importlib.util
from pathlib import Path

import numpy as np

from art.kit import palette
from art.kit.assets import asset, variants
from art.kit.drawing import Picture, disc, polygon, rectangle

ROOT = Path(__file__).resolve().parent.parent.parent
ORIGIN = (-256, -256)  # World x and z of the map object's corner.
ZONE = 32  # Metres of a zone.
GRID = 16
PIXELS = 64
SEA_FROM = -200  # The beach ends and the sea begins south of this z.
WALLS = 250  # The town's walls stand this far out.


@functools.cache
def _town():
    """Every placed object of the town's districts, by district, as world x and z."""
    spec = importlib.util.spec_from_file_location("town_map", ROOT / "tools/town_map/town_map.py")
    town_map = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(town_map)
    town_map.SCENES = str(ROOT / "content/scenes/voveriz")
    town_map.TEMPLATES = str(ROOT / "content/templates")
    return town_map.districts()


KINDS = {"ground": "grass", "roads": "slate", "buildings": "brick", "houses": "brick", "high_street": "gold",
         "park": "leaf", "woods": "pine", "shore": "sand", "sea": "water", "edges": "grey"}


def _world(column, row):
    """The world x and z at each pixel of a tile: left is the zone's +x side, top its -z side."""
    u = (np.arange(PIXELS) + 0.5) / PIXELS
    x_max = ORIGIN[0] + GRID * ZONE - column * ZONE
    z_min = ORIGIN[1] + row * ZONE
    xs = np.broadcast_to(x_max - u[None, :] * ZONE, (PIXELS, PIXELS))
    zs = np.broadcast_to(z_min + u[:, None] * ZONE, (PIXELS, PIXELS))
    return xs, zs


@variants(**{f"tile_{column}_{row}": dict(column=column, row=row) for column in range(GRID) for row in range(GRID)})
def tile(column, row):
    picture = Picture(PIXELS)
    xs, zs = _world(column, row)
    inside = (np.abs(xs) < WALLS) & (np.abs(zs) < WALLS)
    ground = np.where(zs[..., None] < SEA_FROM, palette.srgb("water"), palette.srgb("grass"))
    ground = np.where(inside[..., None], ground, palette.srgb("leaf") * 0.8)
    picture.colours = ground.astype(float)
    picture.alpha = np.ones((PIXELS, PIXELS))
    x_max = ORIGIN[0] + GRID * ZONE - column * ZONE
    z_min = ORIGIN[1] + row * ZONE
    for name, points in _town():
        colour = palette.srgb(KINDS.get(name, "wood"))
        for x, z in points:
            px = int((x_max - x) / ZONE * PIXELS)
            py = int((z - z_min) / ZONE * PIXELS)
            if 0 <= px < PIXELS and 0 <= py < PIXELS:
                picture.colours[max(py - 1, 0):py + 2, max(px - 1, 0):px + 2] = colour
    return picture


@asset
def blank():
    """A zone not yet discovered: the paper of the map, with a faint grid."""
    picture = Picture(PIXELS).fill(rectangle(1, 1), "stone")
    return picture.fill(rectangle(1, 1) - rectangle(0.94, 0.94), "grey", opacity=0.5)


ICONS = {
    "mast": (polygon([(0.5, 0.1), (0.7, 0.9), (0.3, 0.9)]) - polygon([(0.5, 0.35), (0.6, 0.8), (0.4, 0.8)]), "red"),
    "frog": (disc(0.36), "frog"),
    "car": (rectangle(0.8, 0.45, corner=0.12), "blue"),
    "bluetoilet": (rectangle(0.5, 0.8, corner=0.08), "sky"),
    "shop": (polygon([(0.1, 0.45), (0.5, 0.1), (0.9, 0.45)]) | rectangle(0.7, 0.45, (0.5, 0.68)), "gold"),
    "museum": (rectangle(0.8, 0.12, (0.5, 0.2)) | rectangle(0.8, 0.12, (0.5, 0.85)) | rectangle(0.12, 0.6, (0.25, 0.52))
               | rectangle(0.12, 0.6, (0.5, 0.52)) | rectangle(0.12, 0.6, (0.75, 0.52)), "white"),
}


@variants(**{f"icon_{name}": dict(name=name) for name in ICONS})
def icon(name):
    figure, colour = ICONS[name]
    return Picture(32).fill(figure.grown(0.06), "black").fill(figure, colour)
