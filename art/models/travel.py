"""The ways across town: toilet cubicles, a pipe to crawl into, a zorb, teleport pads and an arch that sends runners
to the beach."""

from art.kit.assets import asset
from art.kit.mesh import Material
from art.kit.shapes import arc, box, cylinder, dome, lathe, sphere, torus, tube

BEAM = Material("beam", glow="sky", opacity=0.45)
BUBBLE = Material("bubble", opacity=0.35)
SIGN_LIGHT = Material("sign light", glow="lime")


@asset
def toilet_cubicle():
    """A cubicle 1.4 wide and deep, its doorway on +z (0.9 wide, 2 high), its floor at y = 0.1."""
    back = box(1.4, 2.3, 0.08, "blue", bevel=0.02).at(z=-0.66)
    sides = box(0.08, 2.3, 1.4, "blue", bevel=0.02).at(x=0.66).paired()
    jambs = box(0.25, 2.3, 0.08, "blue", bevel=0.02).at(x=0.575, z=0.66).paired()
    lintel = box(1.4, 0.3, 0.08, "blue").at(y=2.0, z=0.66)
    floor = box(1.4, 0.1, 1.4, "slate")
    roof = dome(0.85, "white", sides=12).scaled(y=0.35).at(y=2.3) + cylinder(0.78, 0.08, "white", sides=12).at(y=2.28)
    vent = cylinder(0.08, 0.3, "grey", sides=6).at(x=0.3, y=2.45, z=-0.3)
    bowl = lathe([(0, 0.1), (0.16, 0.1), (0.2, 0.3), (0.24, 0.48), (0, 0.48)], ["white", "white", "white", "silver"])
    seat = torus(0.2, 0.04, "charcoal", sides=10).at(y=0.5)
    tank = box(0.45, 0.4, 0.18, "white", bevel=0.04).at(y=0.55, z=-0.52)
    lamp = sphere(0.07, "lime", sides=6).made_of(SIGN_LIGHT).at(y=2.12, z=0.72)
    return back + sides + jambs + lintel + floor + roof + vent + (bowl + seat).at(z=-0.3) + tank + lamp


@asset
def toilet_door():
    """A door 0.88 wide and 1.95 high, hung at its left edge on the y axis, facing +z."""
    leaf = box(0.88, 1.95, 0.05, "navy", bevel=0.015).at(x=0.44)
    window = cylinder(0.1, 0.06, "sky", sides=8).turned(x=90).at(x=0.44, y=1.6, z=-0.03)
    handle = box(0.04, 0.14, 0.06, "silver").at(x=0.78, y=0.93, z=0.05)
    plate = box(0.3, 0.1, 0.02, "red").at(x=0.44, y=1.25, z=0.03)
    return leaf + window + handle + plate


@asset
def crawl_pipe():
    """A concrete pipe 3 long along z, 1.8 across inside, resting on the ground at y = 0, with a bolted seat."""
    shell = lathe([(0.9, -1.5), (1.05, -1.5), (1.05, 1.5), (0.9, 1.5), (0.9, -1.5)], "stone", sides=16)
    rims = torus(0.98, 0.1, "grey", sides=16).turned(x=90).at(z=1.5) + torus(0.98, 0.1, "grey", sides=16).turned(x=90).at(z=-1.5)
    pipe = shell.turned(x=90).at(y=1.05) + rims.at(y=1.05)
    # Two saddles, each a chock to either side that stops short of the pipe's inside, which stays clear to crawl along.
    cradle = box(0.68, 0.3, 0.5, "charcoal").at(x=0.86).paired().row(2, z=2)
    cushion = box(0.6, 0.12, 0.5, "red", bevel=0.04).at(y=0.16, z=-0.2)
    return pipe + cradle + cushion


@asset
def zorb():
    """A see-through ball 2.6 across, its middle at y = 0, with a harness ring inside."""
    ball = sphere(1.3, "sky", sides=16).made_of(BUBBLE)
    hoops = torus(1.28, 0.03, "white", sides=20) + torus(1.28, 0.03, "white", sides=20).turned(x=90)
    harness = torus(0.45, 0.05, "orange", sides=12).at(y=-0.2)
    return ball + hoops + harness


@asset
def teleport_pad_base():
    """A round base 1.8 across and 0.2 high, with a glowing rim."""
    base = lathe([(0, 0), (0.9, 0), (0.9, 0.12), (0.8, 0.2), (0, 0.2)], ["slate", "slate", "navy", "navy"], sides=12)
    rim = torus(0.82, 0.04, "sky", sides=12, thickness_sides=4).made_of(BEAM).at(y=0.2)
    return base + rim


@asset
def teleport_pad_plate():
    """The plate that rises with the frog: 1.3 across, its top at y = 0; the base's rim is what glows."""
    return cylinder(0.65, 0.08, "silver", sides=12).at(y=-0.08)


@asset
def teleport_arch():
    """An arch 3.2 wide and 4.6 high inside, over the ground at y = 0, facing +z, with a shimmering curtain 3 high."""
    pillar = box(0.5, 3, 0.7, "purple").at(x=1.85).paired()
    bend = [(x, 3 + y, 0) for x, y in arc(1.85, 0, 180, 12)]
    top = tube(bend, 0.3, "lilac", sides=6) + box(0.5, 0.2, 0.7, "lilac").at(x=1.85, y=2.9).paired()
    feet = box(0.8, 0.2, 1.0, "charcoal").at(x=1.85).paired()
    curtain = box(3.2, 3.0, 0.02, "sky").made_of(BEAM)
    return pillar + top + feet + curtain


@asset
def iris_cover():
    """The cover drawn over the screen as a scene is left: a flat ring in the xz plane, seen from above, whose hole of
    radius 5 closes to a point; its outer edge, 40 out, never moves. Both of its faces are drawn."""
    ring = lathe([(5, 0), (40, 0)], "black", sides=48, crease=0)
    return ring + ring.turned(x=180)
