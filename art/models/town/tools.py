"""Things a frog carries and uses: each stands on its underside at the origin, its business end along +z."""

from art.kit.assets import asset
from art.kit.shapes import box, cylinder, lathe, sphere, torus, tube


@asset
def gas_canister():
    """A bottle lying along z, its valve and nozzle at +z."""
    bottle = lathe([(0, 0), (0.11, 0), (0.12, 0.04), (0.12, 0.42), (0.08, 0.5), (0.03, 0.52), (0, 0.52)],
                   ["red", "red", "red", "white", "red", "red"], 12)
    valve = cylinder(0.025, 0.06, "silver", sides=8).at(y=0.52)
    nozzle = cylinder(0.018, 0.08, "charcoal", sides=8).turned(x=90).at(y=0.56, z=0.04)
    return (bottle + valve + nozzle).turned(x=90).at(y=0.12, z=-0.26)


@asset
def power_up():
    """A glowing can with a star band."""
    can = cylinder(0.07, 0.2, "lime", sides=12)
    band = cylinder(0.072, 0.05, "yellow", sides=12).at(y=0.08)
    cap = cylinder(0.05, 0.02, "silver", sides=12).at(y=0.2)
    return can + band + cap


@asset
def radio():
    """A boombox with its speakers facing +z."""
    body = box(0.4, 0.22, 0.12, "blue", bevel=0.02).at(y=0.11)
    speakers = cylinder(0.06, 0.01, "charcoal", sides=12).turned(x=90).at(x=0.11, y=0.11, z=0.06)
    dial = box(0.08, 0.05, 0.01, "yellow").at(y=0.16, z=0.06)
    handle = tube([(-0.14, 0.22, 0), (-0.12, 0.29, 0), (0.12, 0.29, 0), (0.14, 0.22, 0)], 0.012, "silver")
    return body + speakers + speakers.at(x=-0.22) + dial + handle


@asset
def watering_can():
    """Its spout points along +z."""
    can = cylinder(0.12, 0.24, "teal", sides=12)
    spout = cylinder(0.018, 0.32, "teal", sides=8).turned(x=55).at(y=0.06, z=0.08)
    rose = cylinder(0.04, 0.03, "silver", sides=8).turned(x=55).at(y=0.25, z=0.33)
    handle = torus(0.08, 0.015, "teal", sides=10).turned(z=90).at(y=0.24, z=-0.04)
    return can + spout + rose + handle


@asset
def spray_bottle():
    """Its nozzle points along +z."""
    bottle = cylinder(0.045, 0.18, "pink", sides=10)
    neck = cylinder(0.02, 0.04, "white", sides=8).at(y=0.18)
    head = box(0.04, 0.05, 0.08, "white", bevel=0.01).at(y=0.24, z=0.02)
    trigger = box(0.015, 0.05, 0.015, "white").at(y=0.19, z=0.05)
    return bottle + neck + head + trigger


@asset
def flare():
    """A red stick with its lit end at the top."""
    stick = cylinder(0.022, 0.28, "red", sides=8)
    cap = cylinder(0.024, 0.03, "charcoal", sides=8).at(y=-0.01)
    flame = sphere(0.035, "yellow", sides=8).at(y=0.3)
    return stick + cap + flame


@asset
def switch_pad():
    """A square plate, 1.2 m across, its top at the origin."""
    return box(1.2, 0.12, 1.2, "yellow", bevel=0.02).at(y=-0.06) + box(0.8, 0.01, 0.8, "orange").at(y=0.002)


@asset
def switch_base():
    """The frame that a pad sinks into, its rim at 0.1 m."""
    rim = box(1.5, 0.1, 0.15, "slate").at(y=0.05, z=0.675)
    side = box(0.15, 0.1, 1.2, "slate").at(y=0.05, x=0.675)
    return rim + rim.at(z=-1.35) + side + side.at(x=-1.35)
