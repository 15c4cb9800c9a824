"""The sewer's own things."""

from art.kit.assets import asset
from art.kit.shapes import cylinder, sphere


@asset
def lantern():
    """A red paper lantern, 0.5 m tall, hanging from its origin: gold caps, ribs and a tassel."""
    paper = sphere(0.22, "red", sides=12).scaled(y=1.15).at(y=-0.28)
    top = cylinder(0.1, 0.04, "gold", sides=10).at(y=-0.04)
    bottom = cylinder(0.1, 0.04, "gold", sides=10).at(y=-0.56)
    cord = cylinder(0.008, 0.06, "gold", sides=4).at(y=0.0)
    tassel = cylinder(0.02, 0.14, "gold", sides=6, top_radius=0.01).at(y=-0.72)
    ribs = None
    for turn in range(0, 180, 45):
        rib = sphere(0.225, "wine", sides=12).scaled(x=0.04, y=1.15).turned(y=turn).at(y=-0.28)
        ribs = rib if ribs is None else ribs + rib
    return paper + ribs + top + bottom + cord + tassel


@asset
def lantern_hat():
    """A little red lantern on a gold band, worn on the head: the first reward of the sewer's lanterns."""
    band = cylinder(0.1, 0.03, "gold", sides=12)
    cord = cylinder(0.006, 0.08, "gold", sides=4).at(y=0.06)
    paper = sphere(0.08, "red", sides=10).scaled(y=1.2).at(y=0.18)
    cap = cylinder(0.04, 0.02, "gold", sides=8).at(y=0.27)
    return band + cord + paper + cap


@asset
def dragon_hat():
    """A dragon's head of red and gold with its mouth open over the face: the reward for all eight lanterns."""
    skull = sphere(0.13, "red", sides=12).scaled(z=1.3, y=0.8).at(y=0.08)
    snout = sphere(0.08, "red", sides=10).scaled(z=1.4, y=0.6).at(y=0.06, z=0.15)
    brows = None
    for side in (-1, 1):
        brow = sphere(0.035, "gold", sides=6).at(x=side * 0.07, y=0.16, z=0.1)
        horn = cylinder(0.02, 0.12, "gold", sides=6, top_radius=0.005).turned(x=-40).at(x=side * 0.06, y=0.14, z=-0.05)
        eye = sphere(0.018, "black", sides=6).at(x=side * 0.06, y=0.17, z=0.13)
        parts = brow + horn + eye
        brows = parts if brows is None else brows + parts
    beard = cylinder(0.05, 0.08, "gold", sides=6, top_radius=0.01).turned(x=180).at(y=0.0, z=0.2)
    return skull + snout + brows + beard
