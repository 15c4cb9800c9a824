"""The on-screen controls: white signs on dark discs, which read over any scenery."""

from art.kit.assets import asset, variants
from art.kit.drawing import Picture, disc, polygon, rectangle, star, stroke

LINE = 0.075
CHEVRON = stroke([(0.34, 0.57), (0.5, 0.41), (0.66, 0.57)], LINE)
ARROW = stroke([(0.5, 0.71), (0.5, 0.3)], LINE) | CHEVRON.moved(y=-0.12)
MINUS = stroke([(0.3, 0.5), (0.7, 0.5)], LINE + 0.01)
FLOOR = stroke([(0.33, 0.73), (0.67, 0.73)], 0.06)
SHORT_ARROW = stroke([(0.5, 0.6), (0.5, 0.28)], LINE) | CHEVRON.moved(y=-0.14)


def _ring(radius, width, centre=(0.5, 0.5)):
    return disc(radius, centre).outline(width)


def _head(x, y):
    """The point of an arrow that flies downward."""
    return polygon([(x - 0.09, y), (x + 0.09, y), (x, y + 0.12)]).grown(0.012)


def _frog():
    """Leaping, seen from the front."""
    eyes = (disc(0.052, (0.44, 0.255)) - disc(0.02, (0.44, 0.25))).paired()
    body = rectangle(0.24, 0.13, (0.5, 0.34), 0.065) | rectangle(0.17, 0.24, (0.5, 0.49), 0.085)
    arm = stroke([(0.45, 0.45), (0.31, 0.44), (0.24, 0.33)], 0.045)
    leg = stroke([(0.46, 0.57), (0.33, 0.62), (0.41, 0.75), (0.33, 0.78)], 0.05)
    return eyes | body | (arm | leg).paired()


def _fart():
    cloud = disc(0.1, (0.6, 0.38)) | disc(0.11, (0.69, 0.5)) | disc(0.1, (0.6, 0.62)) | disc(0.09, (0.54, 0.5))
    gusts = [stroke([(0.22, 0.5 + side * 0.07), (0.4, 0.5 + side * 0.13)], 0.045) for side in (-1, 0, 1)]
    return cloud | gusts[0] | gusts[1] | gusts[2]


def _stand():
    limbs = stroke([(0.5, 0.42), (0.35, 0.5)], 0.06) | stroke([(0.48, 0.56), (0.43, 0.76)], 0.065)
    return disc(0.075, (0.5, 0.28)) | rectangle(0.12, 0.22, (0.5, 0.49), 0.05) | limbs.paired()


def _bulb():
    rays = stroke([(0.25, 0.42), (0.29, 0.42)], 0.035) | stroke([(0.32, 0.24), (0.35, 0.27)], 0.035)
    glass = disc(0.145, (0.5, 0.42)) | rectangle(0.14, 0.16, (0.5, 0.56), 0.03)
    return glass | rectangle(0.12, 0.07, (0.5, 0.705), 0.03) | rays.paired()


def _exit():
    door = stroke([(0.5, 0.29), (0.3, 0.29), (0.3, 0.71), (0.5, 0.71)], 0.06)
    return door | stroke([(0.46, 0.5), (0.74, 0.5)], 0.06) | stroke([(0.64, 0.39), (0.75, 0.5), (0.64, 0.61)], 0.06)


def _sights():
    tick = stroke([(0.5, 0.23), (0.5, 0.37)], 0.05)
    return _ring(0.19, 0.05) | tick | tick.turned(90) | tick.turned(180) | tick.turned(270)


def _throw():
    trail = stroke([(0.25, 0.5), (0.46, 0.5)], 0.05) | stroke([(0.34, 0.4), (0.47, 0.4)], 0.045)
    return (disc(0.115, (0.65, 0.5)) | trail | stroke([(0.34, 0.6), (0.47, 0.6)], 0.045)).turned(-35)


def _reload():
    return (_ring(0.19, 0.065) - rectangle(0.3, 0.17, (0.72, 0.555))) | _head(0.685, 0.45)


def _holster():
    bag = rectangle(0.42, 0.3, (0.5, 0.56), 0.06) - rectangle(0.5, 0.025, (0.5, 0.53))
    return bag | rectangle(0.08, 0.1, (0.5, 0.54), 0.02) | rectangle(0.18, 0.16, (0.5, 0.39), 0.05).outline(0.045)


def _fist():
    hand = rectangle(0.36, 0.2, (0.5, 0.54), 0.08) | rectangle(0.2, 0.16, (0.5, 0.67), 0.02)
    for x in (0.365, 0.455, 0.545, 0.635):
        finger = stroke([(x, 0.34), (x, 0.44)], 0.074)
        hand = (hand - finger.grown(0.014)) | finger
    return hand


def _camera():
    body = rectangle(0.46, 0.3, (0.5, 0.53), 0.05) | rectangle(0.18, 0.12, (0.5, 0.37), 0.03)
    return body - _ring(0.08, 0.04, (0.5, 0.53))


def _phone():
    return rectangle(0.31, 0.52, corner=0.06) - rectangle(0.22, 0.34, (0.5, 0.465), 0.015) - disc(0.024, (0.5, 0.695))


def _lights():
    beam = stroke([(0.56, 0.5), (0.74, 0.5)], 0.05)
    return (disc(0.19, (0.45, 0.5)) & rectangle(0.46, 1, (0.24, 0.5))) | beam | beam.moved(y=0.13) | beam.moved(y=-0.13)


def _handbrake():
    mark = stroke([(0.5, 0.41), (0.5, 0.51)], 0.05) | disc(0.028, (0.5, 0.59))
    return _ring(0.175, 0.045) | mark | (_ring(0.265, 0.045) & rectangle(1, 0.3))


SIGNS = {
    "jump": _frog(),
    "fart": _fart(),
    "hop": SHORT_ARROW | FLOOR,
    "stand": _stand(),
    "sprint": (CHEVRON.moved(y=-0.1) | CHEVRON.moved(y=0.09)).turned(90),
    "attack": _fist(),
    "use": _bulb(),
    "drop": SHORT_ARROW.turned(180).moved(y=-0.13) | FLOOR,
    "exit": _exit(),
    "shoot": star(8, 0.27, 0.14).grown(0.008),
    "aim": _sights(),
    "zoom": _ring(0.14, 0.055, (0.45, 0.45)) | stroke([(0.57, 0.57), (0.7, 0.7)], LINE),
    "throw": _throw(),
    "reload": _reload(),
    "holster": _holster(),
    "camera": _camera(),
    "phone": _phone(),
    "lights": _lights(),
    "handbrake": _handbrake(),
    "forward": ARROW,
    "reverse": ARROW.turned(180),
    "left": CHEVRON.turned(-90),
    "right": CHEVRON.turned(90),
    "plus": MINUS | MINUS.turned(90),
    "minus": MINUS,
    "rise": CHEVRON.moved(y=-0.08) | CHEVRON.moved(y=0.1),
    "confirm": stroke([(0.31, 0.52), (0.44, 0.65), (0.69, 0.37)], LINE + 0.01),
    "close": stroke([(0.35, 0.35), (0.65, 0.65)], LINE + 0.01).paired(),
}


def _plate(opacity):
    return Picture(192).fill(disc(0.48), "navy", opacity).fill(_ring(0.47, 0.035))


@variants(**{name: dict(sign=sign) for name, sign in SIGNS.items()})
def button(sign):
    return _plate(0.7).fill(sign)


@asset
def stick_circle():
    picture = _plate(0.4)
    for degrees in range(0, 360, 90):
        picture.fill(polygon([(0.45, 0.17), (0.55, 0.17), (0.5, 0.11)]).grown(0.008).turned(degrees))
    return picture


@asset
def stick_knob():
    return Picture(192).fill(disc(0.49), "navy", 0.6).fill(disc(0.45))
