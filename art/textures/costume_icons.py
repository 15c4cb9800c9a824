"""The icons of the frog's outfits, shown on the cubicle doors: a face for each outfit, and the outfit whole."""

from art.kit.assets import variants
from art.kit.drawing import Picture, disc, rectangle, star

# Each outfit's colour, and the sign on its face.
OUTFITS = {
    "none": ("frog", None),
    "disco": ("purple", "star"),
    "heart": ("pink", "heart"),
    "major": ("navy", "bar"),
    "biscuit": ("wood", "dots"),
    "hawaiian": ("orange", "bar"),
    "star": ("gold", "star"),
    "fly": ("slate", "dots"),
    "bond": ("black", "bar"),
    "satun": ("lilac", "star"),
    "satan": ("red", "heart"),
    "pim": ("mint", "dots"),
    "quorvy": ("teal", "star"),
    "tov": ("brown", "bar"),
}
# The first set holds the outfits up to "star", the second the rest.
FIRST_SET = ["none", "disco", "heart", "major", "biscuit", "hawaiian", "star"]


def _sign(kind, centre):
    x, y = centre
    if kind == "star":
        return star(5, 0.12, 0.05).moved(x - 0.5, y - 0.5)
    if kind == "heart":
        return disc(0.05, (x - 0.04, y + 0.02)) | disc(0.05, (x + 0.04, y + 0.02)) | disc(0.045, (x, y - 0.03))
    if kind == "bar":
        return rectangle(0.24, 0.06, (x, y), 0.03)
    return disc(0.035, (x - 0.07, y)) | disc(0.035, (x, y)) | disc(0.035, (x + 0.07, y))


def _face(colour, sign):
    eyes = disc(0.11, (0.33, 0.7)) | disc(0.11, (0.67, 0.7))
    pupils = disc(0.05, (0.33, 0.7)) | disc(0.05, (0.67, 0.7))
    picture = Picture(64).fill(disc(0.36, (0.5, 0.44)) | eyes, "frog").fill(pupils, "black")
    return picture.fill(rectangle(0.3, 0.04, (0.5, 0.32), 0.02), "pine") if sign is None else picture.fill(
        _sign(sign, (0.5, 0.2)), colour
    )


def _whole(colour, sign):
    body = rectangle(0.44, 0.46, (0.5, 0.33), 0.12)
    head = disc(0.2, (0.5, 0.72)) | disc(0.07, (0.38, 0.88)) | disc(0.07, (0.62, 0.88))
    picture = Picture(64).fill(head, "frog").fill(body, colour)
    return picture if sign is None else picture.fill(_sign(sign, (0.5, 0.36)), "white")


@variants(**{f"face_{name}": dict(name=name) for name in OUTFITS})
def face(name):
    return _face(*OUTFITS[name])


@variants(**{f"outfit_{name}": dict(name=name) for name in OUTFITS})
def outfit(name):
    return _whole(*OUTFITS[name])


# The wardrobe's costumes: the frog in each garment, or under each hat.
GARMENTS = {
    "t_shirt_red": "red", "t_shirt_blue": "blue", "t_shirt_yellow": "yellow", "striped_jumper_white": "white",
    "striped_jumper_yellow": "yellow", "jacket_orange": "orange", "jacket_purple": "purple", "jacket_teal": "teal",
    "onesie_pink": "pink", "onesie_blue": "blue", "xmas_onesie": "red",
}  # fmt: skip
HATS = {"top_hat": "black", "party_hat": "gold", "crown": "gold"}


def _garment(asset):
    picture = _whole(GARMENTS[asset], None)
    if asset.startswith("striped"):
        for row in (0.22, 0.34, 0.46):
            picture = picture.fill(rectangle(0.44, 0.04, (0.5, row)), "red")
    if asset.startswith("jacket"):
        picture = picture.fill(rectangle(0.06, 0.4, (0.5, 0.33)), "white")
    if asset.startswith("onesie") or asset == "xmas_onesie":
        picture = picture.fill(disc(0.22, (0.5, 0.76)) - disc(0.15, (0.5, 0.7)), GARMENTS[asset])
    return picture


def _hat(asset):
    picture = _whole("frog", None)
    if asset == "top_hat":
        return picture.fill(rectangle(0.44, 0.05, (0.5, 0.9)) | rectangle(0.26, 0.2, (0.5, 0.99)), "black")
    if asset == "party_hat":
        return picture.fill(star(3, 0.16, 0.06).moved(0, 0.42), "gold")
    return picture.fill(star(5, 0.16, 0.1).moved(0, 0.42), "gold")


@variants(**{f"wardrobe_{asset}": dict(asset=asset) for asset in [*GARMENTS, *HATS]})
def wardrobe(asset):
    """Drawn as the door icons are, and stood the right way up for the picker's cells, whose rows run from the top."""
    picture = _garment(asset) if asset in GARMENTS else _hat(asset)
    picture.colours, picture.alpha = picture.colours[::-1], picture.alpha[::-1]
    return picture
