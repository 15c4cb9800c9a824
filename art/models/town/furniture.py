"""What is fixed in the street."""

from art.kit.assets import asset
from art.kit.mesh import Material, join
from art.kit.model import Model, Node
from art.kit.shapes import box, cone, cylinder, lathe, patch, polygon, prism, sphere, tube

LAMPLIGHT = Material("lamplight", glow="gold")


@asset
def lamp():
    post = lathe([(0.2, 0), (0.07, 0.7), (0.06, 3.2), (0.2, 3.35), (0, 3.35)], "navy", sides=5)
    lantern = lathe([(0.17, 3.35), (0.28, 3.85)], "cream", sides=5).made_of(LAMPLIGHT)
    cap = cone(0.4, 0.3, "navy", sides=5).at(y=3.85) + cone(0.07, 0.14, "gold", sides=4).at(y=4.12)
    return post + lantern + cap + box(0.6, 0.05, 0.05, "navy").at(y=3)


@asset
def bench():
    """Its seat is 0.45 high, as the sitting clip expects."""
    legs = [(-0.27, 0.36), (-0.3, 0), (-0.2, 0), (-0.14, 0.3), (0.16, 0.3), (0.2, 0), (0.3, 0), (0.26, 0.39)]
    side = [*legs, (-0.2, 0.39), (-0.3, 0.92), (-0.38, 0.92)]
    slat = box(1.8, 0.06, 0.17, "wood")
    back = slat.row(2, z=0.22).turned(x=79).at(y=0.72, z=-0.265)
    return prism(side, 0.08, "pine").turned(y=-90).row(2, x=1.45) + slat.row(3, z=0.185).at(y=0.39, z=0.03) + back


@asset
def bin():
    body = [(0, 0), (0.27, 0), (0.3, 0.25), (0.32, 0.5), (0.34, 0.82), (0.3, 0.82), (0, 0.3)]
    can = lathe(body, ["teal", "teal", "white", "teal", "mint", "charcoal"], sides=8)
    grips = box(0.1, 0.04, 0.18, "charcoal").at(0.35, 0.64).paired()
    lid = lathe([(0, 0), (0.37, 0), (0.37, 0.06), (0.2, 0.13), (0, 0.15)], "teal", sides=8)
    handle = tube([(-0.1, 0.12, 0), (-0.07, 0.21, 0), (0.07, 0.21, 0), (0.1, 0.12, 0)], 0.02, "charcoal", sides=4)
    return Model([Node("can", can + grips), Node("lid", lid + handle, position=(0, 0.82, 0))])


@asset
def fence():
    """Two metres of it, along x."""
    # Each picket is two faces back to back: the fence is seen from both sides, and is thin.
    face = polygon([(-0.08, 0), (0.08, 0), (0.08, 0.88), (0, 1), (-0.08, 0.88)], "white").at(z=0.02)
    picket = face + face.scaled(z=-1)
    return picket.row(6, x=2 / 6) + box(2, 0.09, 0.05, "cream").row(2, y=0.42).at(y=0.43, z=-0.045)


@asset
def fountain():
    basin = [(2.5, 0), (2.5, 0.42), (2.62, 0.46), (2.62, 0.62), (2.2, 0.62), (2.2, 0.4), (0, 0.4)]
    bowl = [(0.6, 0.4), (0.28, 0.75), (0.24, 1.3), (1.05, 1.65), (1.1, 1.8), (0.95, 1.8), (0.95, 1.75), (0, 1.75)]
    spout = lathe([(0.2, 1.75), (0.1, 2.1), (0.22, 2.35), (0, 2.55)], "gold", sides=8, crease=80)
    arch = [(0, 2.45, 0.05), (0, 2.85, 0.4), (0, 2.8, 0.85), (0, 2.2, 1.3), (0, 1.3, 1.58), (0, 0.4, 1.7)]
    jet = tube(arch, [0.03, 0.05, 0.06, 0.06, 0.05, 0.04], "sky", sides=4)
    jet += cone(0.24, 0.14, "white", 6).at(0, 0.39, 1.7)
    pool = lathe(basin, ["stone", "white", "white", "white", "stone", "water"], sides=12)
    return pool + lathe(bowl, ["stone"] * 3 + ["white"] * 3 + ["water"], sides=10) + spout + jet.ringed(4)


@asset
def ramp():
    """Its low end is at the front. It rises 1.5 over 6."""
    wedge = prism([(-3, 0), (3, 0), (-3, 1.5)], 4, "orange", crease=5).turned(y=-90)
    chevron = polygon([(0, 0.5), (1.2, -0.2), (1.2, -0.7), (0, 0), (-1.2, -0.7), (-1.2, -0.2)], "white").turned(x=-90)
    markings = chevron.row(3, z=1.6) + patch(0.25, 6.15, "yellow").row(2, x=3.75)
    return wedge + markings.turned(x=14.036).at(y=0.765)


@asset
def steps():
    """Six steps of 0.17 that climb away from the front, between railings."""
    rise, tread, count = 0.17, 0.35, 6

    def step(n):
        top = rise * (n + 1) - 0.05
        block = box(2.4, top, tread, "stone") + box(2.46, 0.05, tread + 0.04, "white").at(y=top)
        return block.at(z=tread * ((count - 1) / 2 - n))

    rail = [(1.1, 0.17, 0.9), (1.1, 0.9, 0.9), (1.1, 1.08, 0.76), (1.1, 1.82, -0.76), (1.1, 1.76, -0.9), (1.1, 1, -0.9)]
    return join(map(step, range(count))) + tube(rail, 0.04, "red", sides=5).paired()


@asset
def post_box():
    pillar = lathe([(0.33, 0), (0.33, 0.2), (0.28, 0.22), (0.28, 1.1), (0.35, 1.14), (0.25, 1.32), (0, 1.38)], "yellow")
    badge = cylinder(0.09, 0.05, "navy", sides=8).turned(x=90).at(y=0.66, z=0.24)
    return pillar + box(0.28, 0.06, 0.06, "black").at(y=0.92, z=0.26) + badge


@asset
def tower_bell():
    """A bell under a frame on the tower's roof: `frame` stands on the roof, and `bell` hangs from the frame's beam at
    2.1 m, its mouth 1.05 below, swinging about x."""
    post = box(0.16, 2.3, 0.16, "wood").at(y=1.15)
    feet = box(0.5, 0.1, 0.5, "stone").at(x=0.75, y=0.05).paired()
    frame = post.at(x=0.75).paired() + box(1.8, 0.18, 0.22, "wood").at(y=2.3) + feet
    body = [(0.06, 0), (0.12, -0.1), (0.2, -0.35), (0.26, -0.75), (0.38, -1.0), (0.42, -1.05), (0, -1.05)]
    bell = lathe(body, "gold", sides=10) + cylinder(0.04, 0.2, "charcoal", sides=5).at(y=-0.2)
    clapper = sphere(0.07, "charcoal", sides=6).at(y=-0.95)
    return Model([Node("frame", frame), Node("bell", bell + clapper, position=(0, 2.1, 0))])


@asset
def doormat():
    """A mat 1.1 by 0.7 m and 3 cm thick, with a border."""
    return box(1.1, 0.03, 0.7, "brown").at(y=0.015) + box(0.9, 0.01, 0.5, "sand").at(y=0.035)


@asset
def tower_door():
    """A door in a frame, 1.2 by 2.2 m, its back against a wall at z 0 and its face towards +z."""
    frame = box(1.4, 2.35, 0.08, "cream").at(y=1.175, z=0.04)
    leaf = box(1.1, 2.15, 0.06, "navy").at(y=1.075, z=0.1)
    return frame + leaf + sphere(0.04, "gold", sides=5).at(x=0.42, y=1.05, z=0.15)
