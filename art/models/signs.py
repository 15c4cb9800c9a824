"""Signs that float over a frog's head."""

from art.kit.assets import asset
from art.kit.mesh import Material
from art.kit.shapes import box, lathe

LIT = Material("lit", glow="yellow")


@asset
def light_bulb():
    """A lit bulb on its screw cap, about a quarter of a metre high, with three short rays above it."""
    glass = lathe([(0, 0.07), (0.04, 0.08), (0.08, 0.14), (0.085, 0.19), (0.065, 0.24), (0, 0.255)], "yellow", sides=12)
    cap = lathe([(0, 0), (0.028, 0), (0.04, 0.02), (0.044, 0.034), (0.04, 0.048), (0.044, 0.062), (0.042, 0.075),
                 (0, 0.075)], "slate", sides=10)  # fmt: skip
    rays = None
    for angle in (-45, 0, 45):
        ray = box(0.02, 0.06, 0.02, "yellow").at(y=0.15).turned(z=angle).at(y=0.17).made_of(LIT)
        rays = ray if rays is None else rays + ray
    return glass.made_of(LIT) + cap + rays
