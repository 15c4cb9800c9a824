"""The north meadow's toys and the town's odd machines: a toy railway, wind turbines, a tow van's claw and its scrap,
a rocket boat and a party blimp."""

from art.kit.assets import asset
from art.kit.shapes import box, cone, cylinder, dome, lathe, sphere, torus


@asset
def turbine_mast():
    """A white mast 8 high, its top at y = 8."""
    return cylinder(0.35, 8, "white", sides=12, top_radius=0.2) + cylinder(0.9, 0.3, "stone", sides=12)


@asset
def turbine_head():
    """The nacelle, its axle along +x, pointing its fan outwards."""
    body = box(1.6, 0.7, 0.8, "white", bevel=0.15).at(x=0.2)
    nose = dome(0.35, "red", sides=12).turned(z=-90).at(x=1.0)
    return body + nose


@asset
def turbine_fan():
    """Three blades about the x axis, each 3.5 long."""
    hub = sphere(0.3, "white", sides=10)
    blade = box(0.08, 3.5, 0.4, "white", bevel=0.03).at(y=1.9)
    return hub + blade + blade.turned(x=120) + blade.turned(x=240)


@asset
def rail_piece():
    """Two rails on three sleepers, 2 long along x."""
    sleepers = box(0.2, 0.08, 1.1, "brown").at(x=-0.7) + box(0.2, 0.08, 1.1, "brown") + box(0.2, 0.08, 1.1, "brown").at(x=0.7)
    rails = box(2.02, 0.07, 0.06, "silver").at(y=0.08, z=0.35) + box(2.02, 0.07, 0.06, "silver").at(y=0.08, z=-0.35)
    return sleepers + rails


@asset
def toy_engine():
    """A little steam engine facing +z, 3 long, its floor at y = 0."""
    floor = box(1.1, 0.2, 3, "charcoal")
    boiler = cylinder(0.45, 1.8, "red", sides=12).turned(x=90).at(y=0.55, z=0.4)
    cab = box(1.1, 1.2, 0.9, "navy", bevel=0.05).at(y=0.7, z=-0.95)
    roof = box(1.3, 0.1, 1.1, "charcoal").at(y=1.35, z=-0.95)
    funnel = cylinder(0.15, 0.6, "charcoal", sides=10, top_radius=0.22).at(y=0.9, z=1.0)
    buffer = box(1.2, 0.2, 0.1, "yellow").at(y=0.1, z=1.55)
    return floor + boiler + cab + roof + funnel + buffer


@asset
def toy_wagon():
    """A flat wagon 3 long with low sides, its floor at y = 0."""
    floor = box(1.2, 0.15, 3, "wood")
    sides = box(0.08, 0.25, 3, "brown").at(x=0.58, y=0.2) + box(0.08, 0.25, 3, "brown").at(x=-0.58, y=0.2)
    ends = box(1.2, 0.25, 0.08, "brown").at(y=0.2, z=1.46) + box(1.2, 0.25, 0.08, "brown").at(y=0.2, z=-1.46)
    return floor + sides + ends


@asset
def toy_wheels():
    """A pair of wheels on an axle along x."""
    wheel = cylinder(0.25, 0.08, "charcoal", sides=12).turned(z=90)
    return wheel.at(x=0.4) + wheel.at(x=-0.4) + cylinder(0.04, 0.8, "silver", sides=6).turned(z=90)


@asset
def claw():
    """A scrap claw hanging from a boom, its fingers open below."""
    boom = box(0.15, 0.15, 1.2, "yellow").turned(x=-35).at(y=0.8, z=0.45)
    head = box(0.5, 0.25, 0.5, "charcoal").at(y=0.5)
    finger = box(0.08, 0.5, 0.1, "silver").turned(z=15)
    return boom + head + finger.at(x=-0.2, y=0.2) + finger.turned(z=-30).at(x=0.2, y=0.2)


@asset
def scrap():
    """A bent panel and a pipe, rusty."""
    panel = box(0.8, 0.1, 0.6, "brick", bevel=0.02).turned(z=12)
    pipe = cylinder(0.08, 0.9, "grey", sides=8).turned(x=90).at(y=0.12)
    return panel + pipe


@asset
def rocket_boat():
    """A toy boat 1.6 long facing +z, with its rocket on the stern."""
    hull = lathe([(0, 0), (0.3, 0.05), (0.35, 0.25), (0, 0.3)], "red", sides=10).scaled(z=2.3)
    deck = box(0.5, 0.05, 1.2, "white").at(y=0.28)
    rocket = cylinder(0.1, 0.5, "silver", sides=10).turned(x=90).at(y=0.4, z=-0.6)
    nose = cone(0.1, 0.15, "red", sides=10).turned(x=90).at(y=0.4, z=-0.35)
    flame = cone(0.08, 0.2, "orange", sides=8).turned(x=-90).at(y=0.4, z=-0.85)
    return hull + deck + rocket + nose + flame


@asset
def mooring_post():
    return cylinder(0.12, 1.2, "wood", sides=8) + torus(0.13, 0.03, "grey", sides=8).at(y=1)


@asset
def blimp():
    """A party blimp 8 long along z, its gondola below."""
    envelope = sphere(1.5, "pink", sides=16).scaled(z=2.7).at(y=1.5)
    stripe = torus(1.52, 0.12, "yellow", sides=16, thickness_sides=6).turned(x=90).at(y=1.5)
    fin = box(0.08, 1.2, 1.0, "purple")
    gondola = box(0.9, 0.5, 1.8, "white", bevel=0.1).at(y=-0.2)
    return envelope + stripe + fin.at(y=2.1, z=-3.6) + fin.turned(z=90).at(y=1.5, z=-3.6) + gondola
