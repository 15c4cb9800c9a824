"""The floppy disks' labels: each spawnable item drawn on its category's colour, inside a white margin. The disk's
body samples the margin's corner, which is white, and keeps its own colours."""

from art.kit.assets import asset, variants
from art.kit.drawing import Picture, disc, polygon, rectangle, star

CATEGORIES = {"boxes": "gold", "balls": "sky", "folk": "lime", "rides": "pink"}


def _crate():
    frame = rectangle(0.36, 0.36, (0.5, 0.5), 0.02)
    return frame, frame - rectangle(0.26, 0.26) | rectangle(0.06, 0.36) | rectangle(0.36, 0.06)


def _barrel():
    body = rectangle(0.3, 0.4, (0.5, 0.5), 0.1)
    return body, rectangle(0.32, 0.04, (0.5, 0.38)) | rectangle(0.32, 0.04, (0.5, 0.62))


def _cone():
    return polygon([(0.32, 0.28), (0.68, 0.28), (0.5, 0.74)]), rectangle(0.24, 0.05, (0.5, 0.45))


def _ball():
    return disc(0.2), disc(0.06, (0.44, 0.58))


def _beach_ball():
    return disc(0.2), rectangle(0.08, 0.4) & disc(0.2)


def _ring_buoy():
    ring = disc(0.2) - disc(0.1)
    return ring, ring & (rectangle(0.08, 0.5) | rectangle(0.5, 0.08))


def _folk():
    head = disc(0.16, (0.5, 0.44)) | disc(0.07, (0.4, 0.6)) | disc(0.07, (0.6, 0.6))
    return head, disc(0.03, (0.4, 0.6)) | disc(0.03, (0.6, 0.6))


def _car():
    body = rectangle(0.46, 0.14, (0.5, 0.46), 0.04) | rectangle(0.26, 0.12, (0.5, 0.56), 0.04)
    return body, disc(0.06, (0.37, 0.38)) | disc(0.06, (0.63, 0.38))


# Each item: its category, its drawing, and the drawing's two colours.
ITEMS = {
    "crate": ("boxes", _crate, "wood", "brown"),
    "barrel": ("boxes", _barrel, "brown", "charcoal"),
    "cone": ("boxes", _cone, "orange", "white"),
    "ball": ("balls", _ball, "red", "white"),
    "beach_ball": ("balls", _beach_ball, "white", "red"),
    "ring_buoy": ("balls", _ring_buoy, "orange", "white"),
    "townsfolk": ("folk", _folk, "frog", "black"),
    "small_car": ("rides", _car, "red", "charcoal"),
}


def _label(background):
    return Picture(128).fill(rectangle(1, 1), "white").fill(rectangle(0.9, 0.86, (0.5, 0.5), 0.04), background)


@variants(**{f"label_{item}": dict(item=item) for item in ITEMS})
def label(item):
    category, drawing, colour, detail = ITEMS[item]
    shape, marks = drawing()
    return _label(CATEGORIES[category]).fill(shape, colour).fill(marks, detail)


@variants(**{f"category_{name}": dict(name=name) for name in CATEGORIES})
def category(name):
    return _label(CATEGORIES[name]).fill(star(5, 0.2, 0.09).moved(0, 0), "white")


@asset
def all_disks():
    """The tab's disk on every page: the four colours in a row."""
    picture = _label("cream")
    for index, colour in enumerate(CATEGORIES.values()):
        picture = picture.fill(disc(0.08, (0.23 + 0.18 * index, 0.5)), colour)
    return picture


@asset
def blank():
    return _label("stone")
