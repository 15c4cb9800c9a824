#!/usr/bin/env python3
"""Draws the town from above: the ground that each district's scene covers, with the templates that it places, and
the ground set aside for the coming districts. Prints the table of docs/worlds.md and writes docs/images/town_map.png.

Run from the checkout: python3 tools/town_map/town_map.py"""

import glob
import json
import math
import os

from PIL import Image, ImageDraw

SCENES = "content/scenes/voveriz"
TEMPLATES = "content/templates"
# Pieces that a district's scene sets down on the ground of others, to be linked with its own: not its ground.
ELSEWHERE = {"yard/travel/square_pad", "yard/travel/promenade_landing", "tower/roof_bench"}
OUT = "docs/images/town_map.png"
# The scenes of the town that are no district of their own ground.
NOT_GROUND = {"VoverizShire_Core", "VoverizShire_Core_VOVERIZONLY", "walkable", "props", "vehicles", "two_wheelers", "christmas"}
# Ground set aside for the districts to come: name, x from, x to, z from, z to (metres).
RESERVED = []
# The sea district lies over the water, beyond the beach and inside the walls.
SEA_FROM, SEA_TO = 200, 250
LARGE = 5  # Metres: a scaled piece wider than this counts by its corners.
VIEW = 260  # Metres from the origin to each edge of the picture.
PIXELS = 640


def rotate_y(x, z, degrees):
    a = math.radians(degrees)
    return x * math.cos(a) + z * math.sin(a), -x * math.sin(a) + z * math.cos(a)


def placements(entry):
    """The entry itself, or each of its `copies`, and each step of its `repeat`."""
    for copy in entry.get("copies") or [{}]:
        placed = {**entry, **copy}
        repeat = placed.get("repeat")
        if not repeat:
            yield placed
            continue
        counts, step = repeat["count"], repeat["step"]
        start = placed.get("position") or [0, 0, 0]
        if isinstance(counts, int):  # A row along the step.
            for i in range(counts):
                yield {**placed, "position": [start[0] + i * step[0], start[1], start[2] + i * step[2]]}
            continue
        for i in range(counts[0]):
            for k in range(counts[2]):
                yield {**placed, "position": [start[0] + i * step[0], start[1], start[2] + k * step[2]]}


def expand(entry):
    """The entry with the template that it names laid under it: the template's fields where the entry has none of its
    own, and the template's children before the entry's."""
    path = os.path.join(TEMPLATES, entry["template"] + ".json") if entry.get("template") else None
    if not path or not os.path.exists(path):
        return entry
    with open(path) as file:
        template = expand(json.load(file))
    merged = {**template, **{key: value for key, value in entry.items() if key != "template"}}
    merged["children"] = template.get("children", []) + entry.get("children", [])
    return merged


def walk(entry, origin, turn, points):
    """Collects the world x and z of every object placed below `entry`, and the corners of a large flat one."""
    for placed in placements(expand(entry)):
        px, _, pz = placed.get("position") or [0, 0, 0]
        rx, rz = rotate_y(px, pz, turn)
        x, z = origin[0] + rx, origin[1] + rz
        yaw = turn + (placed.get("rotation") or [0, 0, 0])[1]
        if placed.get("position") is not None:
            points.append((x, z))
            scale = placed.get("scale") or [1, 1, 1]
            sx, _, sz = [scale] * 3 if isinstance(scale, (int, float)) else scale
            if max(sx, sz) > LARGE:
                for cx, cz in ((-sx, -sz), (sx, -sz), (-sx, sz), (sx, sz)):
                    dx, dz = rotate_y(cx / 2, cz / 2, yaw)
                    points.append((x + dx, z + dz))
        for child in placed.get("children", []):
            walk(child, (x, z), yaw, points)


def districts():
    found = []
    for path in sorted(glob.glob(os.path.join(SCENES, "*.json"))):
        name = os.path.splitext(os.path.basename(path))[0]
        if name in NOT_GROUND:
            continue
        points = []
        with open(path) as file:
            for entry in json.load(file).get("objects", []):
                if entry.get("template") not in ELSEWHERE:
                    walk(entry, (0, 0), 0, points)
        # The ground and the water reach far past the town; their placed pieces are what the table measures.
        points = [p for p in points if abs(p[0]) < VIEW and abs(p[1]) < VIEW]
        if points:
            found.append((name, points))
    return found


def to_pixel(x, z):
    scale = PIXELS / (2 * VIEW)
    return (x + VIEW) * scale, (VIEW - z) * scale  # North (+z) is up.


def main():
    colours = [(200, 90, 60), (70, 140, 200), (90, 170, 80), (190, 150, 40), (150, 90, 180), (60, 160, 160),
               (210, 110, 150), (120, 120, 120), (160, 110, 60), (40, 110, 90)]
    image = Image.new("RGB", (PIXELS, PIXELS), (236, 232, 220))
    draw = ImageDraw.Draw(image)
    sea = [to_pixel(-VIEW, -SEA_FROM), to_pixel(VIEW, -SEA_TO)]
    draw.rectangle([sea[0][0], sea[0][1], sea[1][0], sea[1][1]], fill=(190, 215, 235))
    print("| District (scene) | x from | x to | z from | z to |")
    print("|---|---|---|---|---|")
    for index, (name, points) in enumerate(districts()):
        colour = colours[index % len(colours)]
        xs, zs = [p[0] for p in points], [p[1] for p in points]
        low, high = to_pixel(min(xs), max(zs)), to_pixel(max(xs), min(zs))
        draw.rectangle([low, high], outline=colour, width=2)
        for x, z in points:
            cx, cy = to_pixel(x, z)
            draw.rectangle([cx - 1, cy - 1, cx + 1, cy + 1], fill=colour)
        draw.text((low[0] + 3, low[1] + 2), name, fill=colour)
        print(f"| {name} | {min(xs):.0f} | {max(xs):.0f} | {min(zs):.0f} | {max(zs):.0f} |")
    for name, x0, x1, z0, z1 in RESERVED:
        low, high = to_pixel(x0, z1), to_pixel(x1, z0)
        width, height = int(high[0] - low[0]), int(high[1] - low[1])
        hatch = Image.new("RGB", (width, height), (236, 232, 220))
        lines = ImageDraw.Draw(hatch)
        for offset in range(0, width + height, 8):
            lines.line([(offset, 0), (offset - height, height)], fill=(175, 175, 175))
        image.paste(hatch, (int(low[0]), int(low[1])))
        draw.rectangle([low, high], outline=(40, 40, 40), width=2)
        draw.text((low[0] + 3, low[1] + 2), name, fill=(40, 40, 40))
    draw.text(to_pixel(-40, -SEA_FROM - 25), "sea (set aside)", fill=(40, 40, 40))
    cx, cy = to_pixel(0, 0)
    draw.line([cx - 6, cy, cx + 6, cy], fill=(0, 0, 0))
    draw.line([cx, cy - 6, cx, cy + 6], fill=(0, 0, 0))
    draw.text((6, 6), "north up; grid 50 m; hatched: ground set aside", fill=(0, 0, 0))
    for metres in range(-250, 251, 50):
        gx, _ = to_pixel(metres, 0)
        _, gy = to_pixel(0, metres)
        draw.line([gx, PIXELS - 6, gx, PIXELS], fill=(0, 0, 0))
        draw.line([0, gy, 6, gy], fill=(0, 0, 0))
    image.save(OUT, optimize=True)


if __name__ == "__main__":
    main()
