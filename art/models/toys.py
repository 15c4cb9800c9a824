"""The stall's things to try: canisters, dynamite, glow sticks, a torch, a paint can, a boombox and a microphone.

Each stands or lies with its origin at its middle's foot, as the templates hang them."""

from art.kit.assets import asset
from art.kit.shapes import box, cylinder, dome, lathe, sphere, torus


def _canister(colour, band):
    """A tall gas bottle with its valve on top; its nozzle points along +z."""
    shell = lathe([(0, 0), (0.09, 0), (0.1, 0.02), (0.1, 0.42), (0.07, 0.5), (0.03, 0.53), (0, 0.53)], colour, 14)
    stripe = cylinder(0.102, 0.05, band, sides=14).at(y=0.3)
    valve = cylinder(0.02, 0.05, "silver", sides=8).at(y=0.53)
    nozzle = cylinder(0.012, 0.06, "charcoal", sides=8).turned(x=90).at(y=0.565, z=0.03)
    wheel = torus(0.03, 0.006, "red", sides=10).at(y=0.58)
    return shell + stripe + valve + nozzle + wheel


@asset
def gas_canister():
    return _canister("orange", "charcoal")


@asset
def helium_canister():
    return _canister("sky", "white")


@asset
def dynamite():
    """A red stick along y, its fuse curling up from the top."""
    stick = cylinder(0.025, 0.22, "red", sides=10)
    wrap = cylinder(0.026, 0.03, "cream", sides=10).at(y=0.09)
    cap = cylinder(0.02, 0.01, "soil", sides=10).at(y=0.22)
    fuse = cylinder(0.004, 0.06, "sand", sides=5).turned(z=20).at(x=0.01, y=0.225)
    return stick + wrap + cap + fuse


@asset
def glow_stick():
    """A green tube along y with a cap at each end."""
    tube = cylinder(0.012, 0.2, "lime", sides=8)
    caps = cylinder(0.014, 0.015, "white", sides=8) + cylinder(0.014, 0.015, "white", sides=8).at(y=0.185)
    return tube + caps


@asset
def torch():
    """Its beam looks along +z."""
    body = cylinder(0.022, 0.18, "navy", sides=10).turned(x=90).at(z=-0.09)
    head = cylinder(0.034, 0.05, "silver", sides=10, top_radius=0.024).turned(x=-90).at(z=0.14)
    glass = cylinder(0.03, 0.004, "butter", sides=10).turned(x=90).at(z=0.14)
    button = box(0.012, 0.008, 0.02, "red").at(y=0.022, z=0.01)
    return body + head + glass + button


@asset
def paint_can():
    """A tin with a spout on its rim, toward +z."""
    tin = cylinder(0.07, 0.15, "silver", sides=14)
    label = cylinder(0.072, 0.08, "pink", sides=14).at(y=0.035)
    lid = cylinder(0.065, 0.01, "purple", sides=14).at(y=0.15)
    spout = cylinder(0.012, 0.04, "grey", sides=8, top_radius=0.008).turned(x=45).at(y=0.155, z=0.05)
    handle = torus(0.07, 0.004, "grey", sides=14).turned(x=90).scaled(y=0.8).at(y=0.15)
    return tin + label + lid + spout + handle


@asset
def boombox():
    """Speakers facing +z, a handle on top."""
    case = box(0.44, 0.22, 0.12, "charcoal", bevel=0.02).at(y=0.11)
    speakers = [cylinder(0.065, 0.012, "slate", sides=14).turned(x=90).at(x=x, y=0.11, z=0.06) for x in (-0.13, 0.13)]
    cones = [dome(0.03, "grey", sides=10).turned(x=90).at(x=x, y=0.11, z=0.066) for x in (-0.13, 0.13)]
    deck = box(0.12, 0.07, 0.01, "sky").at(y=0.13, z=0.061)
    handle = box(0.3, 0.02, 0.03, "silver", bevel=0.008).at(y=0.26)
    posts = box(0.02, 0.04, 0.03, "silver").at(x=-0.14, y=0.235) + box(0.02, 0.04, 0.03, "silver").at(x=0.14, y=0.235)
    return case + speakers[0] + speakers[1] + cones[0] + cones[1] + deck + handle + posts


@asset
def microphone():
    """Held by its handle along y, the head on top."""
    handle = cylinder(0.016, 0.16, "charcoal", sides=10, top_radius=0.02)
    collar = cylinder(0.024, 0.015, "silver", sides=10).at(y=0.16)
    head = sphere(0.032, "silver", sides=10).at(y=0.2)
    return handle + collar + head
