"""The phone: its application icons, drawn as white signs on coloured tiles, and its highlight frame."""

from art.kit.assets import asset, variants
from art.kit.drawing import Picture, disc, polygon, rectangle, stroke

TILE = rectangle(0.92, 0.92, corner=0.2)
LINE = 0.07


def _menu():
    bar = rectangle(0.44, 0.07, (0.5, 0.34), 0.03)
    return bar | bar.moved(y=0.16) | bar.moved(y=0.32)


def _stuck():
    """A frog's head stuck in a ring, which a lifebuoy frees."""
    return (disc(0.27) - disc(0.16)) | stroke([(0.5, 0.17), (0.5, 0.3)], LINE).paired()


def _travel():
    """A map pin."""
    pin = disc(0.17, (0.5, 0.42)) | polygon([(0.36, 0.5), (0.64, 0.5), (0.5, 0.8)])
    return pin - disc(0.07, (0.5, 0.42))


def _settings():
    cog = disc(0.22)
    for degrees in range(0, 360, 45):
        cog = cog | rectangle(0.1, 0.14, (0.5, 0.24), 0.02).turned(degrees)
    return cog - disc(0.09)


def _inbox():
    envelope = rectangle(0.52, 0.36, corner=0.04)
    flap = stroke([(0.26, 0.34), (0.5, 0.53), (0.74, 0.34)], 0.05)
    return envelope - flap


def _tips():
    """A question mark."""
    hook = stroke([(0.38, 0.36), (0.42, 0.27), (0.55, 0.25), (0.62, 0.33), (0.58, 0.44), (0.5, 0.5), (0.5, 0.6)], LINE)
    return hook | disc(0.045, (0.5, 0.73))


def _controls():
    """A pad."""
    pad = rectangle(0.62, 0.3, (0.5, 0.52), 0.14)
    cross = rectangle(0.14, 0.04, (0.34, 0.52)) | rectangle(0.04, 0.14, (0.34, 0.52))
    return pad - cross - disc(0.03, (0.64, 0.47)) - disc(0.03, (0.7, 0.56))


def _home():
    roof = polygon([(0.22, 0.5), (0.78, 0.5), (0.5, 0.24)])
    return roof | rectangle(0.4, 0.3, (0.5, 0.62)) - rectangle(0.1, 0.16, (0.5, 0.7))


def _leave():
    door = stroke([(0.5, 0.29), (0.3, 0.29), (0.3, 0.71), (0.5, 0.71)], 0.06)
    return door | stroke([(0.46, 0.5), (0.74, 0.5)], 0.06) | stroke([(0.64, 0.39), (0.75, 0.5), (0.64, 0.61)], 0.06)


def _pool():
    """Waves in a pool, under a diving board."""
    wave = stroke([(0.24, 0.62), (0.37, 0.55), (0.5, 0.62), (0.63, 0.55), (0.76, 0.62)], 0.05)
    return wave | wave.moved(y=0.13) | rectangle(0.36, 0.05, (0.4, 0.36), 0.02)


def _toilet():
    """A toilet cubicle with its door ajar."""
    cubicle = rectangle(0.4, 0.5, (0.5, 0.56), 0.04) | rectangle(0.48, 0.08, (0.5, 0.29), 0.04)
    return cubicle - rectangle(0.22, 0.36, (0.5, 0.6), 0.02) | disc(0.03, (0.56, 0.6))


def _pad():
    """A teleport pad, with the beam rising from it."""
    rays = stroke([(0.36, 0.62), (0.36, 0.3)], 0.05) | stroke([(0.5, 0.6), (0.5, 0.22)], 0.05)
    return rectangle(0.56, 0.12, (0.5, 0.72), 0.06) | rays | stroke([(0.64, 0.62), (0.64, 0.3)], 0.05)


def _track():
    """A chequered flag on its pole."""
    flag = rectangle(0.05, 0.56, (0.31, 0.52), 0.02)
    for row in range(3):
        for column in range(4):
            if (row + column) % 2 == 0:
                flag = flag | rectangle(0.1, 0.1, (0.39 + 0.1 * column, 0.3 + 0.1 * row))
    return flag


def _plane():
    """A biplane seen from the front: two wings, the nose between them and the propeller's disc."""
    wings = rectangle(0.64, 0.07, (0.5, 0.38), 0.03) | rectangle(0.64, 0.07, (0.5, 0.58), 0.03)
    struts = rectangle(0.04, 0.2, (0.26, 0.48)) | rectangle(0.04, 0.2, (0.74, 0.48))
    return wings | struts | disc(0.1, (0.5, 0.48)) | stroke([(0.5, 0.72), (0.5, 0.62)], 0.06)


def _moon():
    """A crescent moon and a star."""
    return disc(0.26, (0.46, 0.52)) - disc(0.22, (0.58, 0.46)) | disc(0.05, (0.72, 0.68))


def _worlds():
    """A globe: its rim, its equator and a meridian."""
    rim = disc(0.27) - disc(0.21)
    meridian = rectangle(0.26, 0.54, corner=0.13).outline(0.05)
    return rim | stroke([(0.24, 0.5), (0.76, 0.5)], 0.05) | meridian


def _snow():
    """A snowflake of three strokes."""
    flake = stroke([(0.5, 0.22), (0.5, 0.78)], LINE)
    return flake | flake.turned(60) | flake.turned(120)


def _blood():
    """A drop."""
    return disc(0.19, (0.5, 0.42)) | polygon([(0.33, 0.48), (0.67, 0.48), (0.5, 0.8)])


def _sewer():
    """A manhole cover, its grid cut through."""
    cover = disc(0.27)
    for x in (0.4, 0.5, 0.6):
        cover = cover - rectangle(0.04, 0.36, (x, 0.5))
    return cover


def _cup():
    """A coffee cup on its saucer, steaming."""
    cup = rectangle(0.34, 0.3, (0.46, 0.56), 0.06) | (disc(0.1, (0.66, 0.54)) - disc(0.05, (0.66, 0.54)))
    saucer = rectangle(0.56, 0.06, (0.48, 0.74), 0.03)
    return cup | saucer | stroke([(0.4, 0.36), (0.44, 0.28), (0.4, 0.2)], 0.04) | stroke(
        [(0.52, 0.36), (0.56, 0.28), (0.52, 0.2)], 0.04)


def _map():
    """A map folded in three, with a pin."""
    panels = polygon([(0.22, 0.3), (0.4, 0.24), (0.4, 0.72), (0.22, 0.78)]) | polygon(
        [(0.42, 0.24), (0.58, 0.3), (0.58, 0.78), (0.42, 0.72)]) | polygon(
        [(0.6, 0.3), (0.78, 0.24), (0.78, 0.72), (0.6, 0.78)])
    return panels - disc(0.07, (0.5, 0.46))


def _challenges():
    """A stopwatch: its face, its hand and the button on top."""
    face = disc(0.25, (0.5, 0.55)) - disc(0.19, (0.5, 0.55))
    hand = stroke([(0.5, 0.55), (0.6, 0.42)], 0.05)
    button = rectangle(0.12, 0.08, (0.5, 0.24), 0.02)
    return face | hand | button


ICONS = {
    "menu": (_menu(), "navy"),
    "stuck": (_stuck(), "orange"),
    "travel": (_travel(), "teal"),
    "settings": (_settings(), "grey"),
    "inbox": (_inbox(), "blue"),
    "tips": (_tips(), "gold"),
    "controls": (_controls(), "purple"),
    "home": (_home(), "frog"),
    "leave": (_leave(), "brick"),
    "pool": (_pool(), "water"),
    "toilet": (_toilet(), "blue"),
    "pad": (_pad(), "purple"),
    "track": (_track(), "red"),
    "plane": (_plane(), "sky"),
    "moon": (_moon(), "navy"),
    "worlds": (_worlds(), "teal"),
    "snow": (_snow(), "sky"),
    "blood": (_blood(), "wine"),
    "sewer": (_sewer(), "slate"),
    "vozaroza": (_cup(), "brown"),
    "map": (_map(), "frog"),
    "challenges": (_challenges(), "orange"),
}


@variants(**{name: dict(sign=sign, colour=colour) for name, (sign, colour) in ICONS.items()})
def app(sign, colour):
    return Picture(128).fill(TILE, colour).fill(sign)


@asset
def hilite():
    """The frame that marks the chosen icon, nine-sliced 24 pixels in."""
    frame = rectangle(62 / 64, 62 / 64, corner=20 / 64)
    return Picture(64).fill(frame - frame.grown(-6 / 64))


def _trophy():
    """A cup with two handles on a stem and a plinth."""
    cup = polygon([(0.3, 0.22), (0.7, 0.22), (0.62, 0.5), (0.38, 0.5)])
    handles = (disc(0.11, (0.3, 0.33)) - disc(0.06, (0.3, 0.33))) | (disc(0.11, (0.7, 0.33)) - disc(0.06, (0.7, 0.33)))
    return cup | handles | rectangle(0.08, 0.16, (0.5, 0.58)) | rectangle(0.36, 0.1, (0.5, 0.7), 0.02)


TROPHIES = {"trophy_1": "gold", "trophy_2": "silver", "trophy_halloween": "orange"}


@variants(**{name: dict(colour=colour) for name, colour in TROPHIES.items()})
def trophy(colour):
    """A trophy that the player has brought to a cabinet, as the phone lists it, outlined on any ground."""
    figure = _trophy()
    return Picture(90).fill(figure.grown(0.04), "black").fill(figure, colour)
