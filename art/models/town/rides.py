"""Things to ride in the park: a sled for the hill and a hover pad by the pond."""

from art.kit.assets import asset
from art.kit.mesh import Material
from art.kit.shapes import box, cylinder, lathe, torus, tube

HOVER_GLOW = Material("hover glow", glow="sky", opacity=0.6)


@asset
def sled():
    """A wooden sled 1.5 long and 0.62 wide, facing +z, its runners' soles at y = 0 and its deck's top at y = 0.24,
    with a rope tied to the bent-up front of the runners."""
    runner_path = [(0, 0.02, -0.72), (0, 0.0, -0.5), (0, 0.0, 0.45), (0, 0.06, 0.62), (0, 0.2, 0.72), (0, 0.3, 0.7)]
    runners = [tube([(x, y, z) for _, y, z in runner_path], 0.025, "red", sides=5) for x in (-0.26, 0.26)]
    posts = box(0.04, 0.18, 0.04, "brown").at(x=0.26, y=0.1).row(3, z=0.45).paired()
    slats = box(0.62, 0.035, 0.2, "wood", bevel=0.01).at(y=0.22).row(5, z=0.23)
    rails = box(0.05, 0.05, 1.1, "brown").at(x=0.3, y=0.2, z=-0.02).paired()
    rope = tube([(-0.26, 0.3, 0.7), (-0.12, 0.38, 0.86), (0.12, 0.38, 0.86), (0.26, 0.3, 0.7)], 0.012, "cream", sides=4)
    return runners[0] + runners[1] + posts + slats + rails + rope


@asset
def hover_pad():
    """A round pad 1.8 across and 0.2 thick, its top at y = 0.1, with a glowing ring and fan underneath."""
    deck = lathe([(0, -0.1), (0.82, -0.1), (0.9, -0.04), (0.9, 0.06), (0.84, 0.1), (0, 0.1)],
                 ["slate", "slate", "silver", "silver", "navy"], sides=16)
    stripe = torus(0.6, 0.02, "yellow", sides=16, thickness_sides=4).at(y=0.1)
    glow = torus(0.5, 0.06, "sky", sides=16, thickness_sides=4).made_of(HOVER_GLOW).at(y=-0.11)
    hub = cylinder(0.22, 0.06, "charcoal", sides=10).at(y=-0.16)
    return deck + stripe + glow + hub
