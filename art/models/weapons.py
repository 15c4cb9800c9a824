"""Guns and what they throw out. Each points along +z, with its grip at the origin."""

from art.kit.assets import asset
from art.kit.mesh import Material
from art.kit.shapes import box, cone, cylinder, sphere

FLAME = Material("flame", glow="yellow")


def _barrel(radius, length, colour, at_y, at_z):
    return cylinder(radius, length, colour, sides=10).turned(x=90).at(y=at_y, z=at_z)


@asset
def pistol():
    slide = box(0.05, 0.05, 0.22, "charcoal", bevel=0.01).at(y=0.075, z=0.06)
    frame = box(0.045, 0.03, 0.17, "grey", bevel=0.008).at(y=0.04, z=0.04)
    grip = box(0.042, 0.12, 0.055, "brown", bevel=0.012).turned(x=-12).at(y=-0.02, z=-0.02)
    guard = box(0.01, 0.035, 0.05, "charcoal").at(y=0.01, z=0.03)
    sight = box(0.012, 0.012, 0.012, "orange").at(y=0.105, z=0.16)
    return slide + frame + grip + guard + sight + _barrel(0.012, 0.02, "black", 0.075, 0.17)


@asset
def rifle():
    body = box(0.06, 0.08, 0.36, "slate", bevel=0.012).at(y=0.05, z=0.12)
    stock = box(0.05, 0.09, 0.28, "wood", bevel=0.015).turned(x=6).at(y=0.02, z=-0.2)
    grip = box(0.04, 0.1, 0.05, "charcoal", bevel=0.01).turned(x=-15).at(y=-0.03, z=0.0)
    magazine = box(0.035, 0.14, 0.06, "charcoal").turned(x=12).at(y=-0.04, z=0.16)
    handguard = box(0.055, 0.06, 0.2, "wood", bevel=0.012).at(y=0.05, z=0.38)
    front_grip = box(0.035, 0.07, 0.035, "charcoal").at(y=-0.005, z=0.4)
    sight = box(0.015, 0.04, 0.015, "charcoal").at(y=0.11, z=0.44)
    return body + stock + grip + magazine + handguard + front_grip + sight + _barrel(0.013, 0.3, "black", 0.06, 0.46)


@asset
def shotgun():
    """The stock and the breech; the barrels are apart, as they tilt open."""
    stock = box(0.05, 0.09, 0.3, "brown", bevel=0.015).turned(x=8).at(y=0.0, z=-0.22)
    receiver = box(0.055, 0.07, 0.16, "grey", bevel=0.012).at(y=0.03, z=0.02)
    return stock + receiver


@asset
def shotgun_barrels():
    """Hinged at the origin, at the front of the breech."""
    barrels = _barrel(0.018, 0.5, "charcoal", 0.05, 0) + _barrel(0.018, 0.5, "charcoal", 0.012, 0)
    pump = box(0.05, 0.045, 0.16, "wood", bevel=0.012).at(y=-0.02, z=0.2)
    bead = sphere(0.008, "gold", sides=6).at(y=0.075, z=0.49)
    return barrels + pump + bead


@asset
def casing():
    """A spent brass cartridge, a little larger than life so that it is seen to fly."""
    return cylinder(0.009, 0.034, "gold", sides=6).turned(x=90)


@asset
def shotgun_shell():
    hull = cylinder(0.011, 0.05, "red", sides=8).turned(x=90).at(z=0.005)
    head = cylinder(0.0115, 0.012, "gold", sides=8).turned(x=90).at(z=-0.024)
    return hull + head


@asset
def bullet():
    """A bullet in flight, drawn long so that the eye can follow it."""
    return cylinder(0.012, 0.22, "yellow", sides=5).turned(x=90).at(z=-0.11) + cone(0.012, 0.03, "gold", 5).turned(x=90)


@asset
def muzzle_flash():
    """A lit star of flame: a tongue along the shot and petals all round it, so that it reads from behind the shooter
    in the few frames that it shows."""
    flame = cone(0.09, 0.45, "yellow", 6).turned(x=90).at(z=0.04) + sphere(0.1, "butter", sides=6)
    for angle in range(0, 360, 60):
        flame = flame + cone(0.045, 0.25, "orange", 5).turned(z=angle).at(z=0.04)
    return flame.made_of(FLAME)


# The shed's weapons and what they shoot. Projectiles point along +z with their tip ahead of the origin.


@asset
def crossbow():
    stock = box(0.05, 0.06, 0.5, "wood", bevel=0.012).at(y=0.02, z=0.05)
    grip = box(0.04, 0.1, 0.05, "brown", bevel=0.01).turned(x=-15).at(y=-0.04, z=-0.05)
    limbs = box(0.6, 0.03, 0.04, "brown", bevel=0.01).at(y=0.05, z=0.28)
    string = box(0.56, 0.006, 0.006, "cream").at(y=0.05, z=0.2)
    return stock + grip + limbs + string


@asset
def arrow():
    shaft = cylinder(0.008, 0.6, "wood", sides=6).turned(x=90).at(z=-0.3)
    head = cone(0.02, 0.06, "silver", 6).turned(x=90)
    fletch = box(0.002, 0.05, 0.08, "red").at(z=-0.52) + box(0.05, 0.002, 0.08, "red").at(z=-0.52)
    return shaft + head + fletch


@asset
def spear_gun():
    body = cylinder(0.03, 0.55, "yellow", sides=10).turned(x=90).at(y=0.04, z=0.05)
    grip = box(0.04, 0.11, 0.05, "charcoal", bevel=0.01).turned(x=-12).at(y=-0.04, z=-0.05)
    rubber = box(0.08, 0.015, 0.3, "black").at(y=0.08, z=0.2)
    return body + grip + rubber


@asset
def spear():
    shaft = cylinder(0.006, 0.8, "silver", sides=6).turned(x=90).at(z=-0.78)
    head = cone(0.015, 0.08, "charcoal", 4).turned(x=90).at(z=-0.02)
    return shaft + head


@asset
def rocket_launcher():
    tube_ = cylinder(0.07, 1.0, "leaf", sides=12).turned(x=90).at(y=0.1, z=0.1)
    grip = box(0.04, 0.11, 0.05, "charcoal", bevel=0.01).turned(x=-12).at(y=-0.02, z=0.0)
    sight = box(0.03, 0.06, 0.05, "charcoal").at(y=0.19, z=0.2)
    return tube_ + grip + sight


@asset
def rocket():
    body = cylinder(0.045, 0.4, "white", sides=8).turned(x=90).at(z=-0.42)
    nose = cone(0.045, 0.12, "red", 8).turned(x=90).at(z=-0.02)
    fins = box(0.14, 0.004, 0.08, "red").at(z=-0.38) + box(0.004, 0.14, 0.08, "red").at(z=-0.38)
    return body + nose + fins


@asset
def grapple_gun():
    body = box(0.06, 0.08, 0.3, "navy", bevel=0.012).at(y=0.05, z=0.05)
    grip = box(0.04, 0.11, 0.05, "charcoal", bevel=0.01).turned(x=-12).at(y=-0.04, z=-0.03)
    reel = cylinder(0.05, 0.05, "silver", sides=10).turned(z=90).at(y=0.03, z=-0.06)
    return body + grip + reel


@asset
def grapple_hook():
    shank = cylinder(0.012, 0.16, "charcoal", sides=6).turned(x=90).at(z=-0.16)
    prongs = box(0.12, 0.012, 0.012, "silver").at(z=-0.01) + box(0.012, 0.12, 0.012, "silver").at(z=-0.01)
    return shank + prongs + cone(0.02, 0.03, "silver", 6).turned(x=90)


@asset
def dart_blaster():
    body = box(0.07, 0.09, 0.34, "orange", bevel=0.02).at(y=0.05, z=0.07)
    grip = box(0.045, 0.11, 0.055, "blue", bevel=0.012).turned(x=-12).at(y=-0.04, z=-0.03)
    barrel = cylinder(0.02, 0.12, "blue", sides=8).turned(x=90).at(y=0.06, z=0.28)
    return body + grip + barrel


@asset
def dart():
    foam = cylinder(0.012, 0.07, "blue", sides=6).turned(x=90).at(z=-0.085)
    tip = cylinder(0.013, 0.015, "orange", sides=6).turned(x=90).at(z=-0.015)
    return foam + tip


@asset
def love_bow():
    grip = box(0.03, 0.1, 0.03, "pink", bevel=0.01)
    upper = box(0.02, 0.4, 0.02, "red").turned(x=-20).at(y=0.22, z=0.06)
    lower = box(0.02, 0.4, 0.02, "red").turned(x=20).at(y=-0.22, z=0.06)
    string = box(0.004, 0.78, 0.004, "cream").at(z=-0.02)
    return grip + upper + lower + string


@asset
def love_dart():
    shaft = cylinder(0.007, 0.45, "blush", sides=6).turned(x=90).at(z=-0.24)
    heart = sphere(0.025, "red", sides=6).scaled(x=1.4, z=0.5).at(z=-0.01)
    return shaft + heart


@asset
def missile():
    body = cylinder(0.12, 1.2, "silver", sides=10).turned(x=90).at(z=-0.7)
    nose = cone(0.12, 0.3, "red", 10).turned(x=90).at(z=-0.1)
    fins = box(0.5, 0.01, 0.25, "red").at(z=-1.2) + box(0.01, 0.5, 0.25, "red").at(z=-1.2)
    return body + nose + fins


@asset
def missile_light():
    """The glow at the missile's tail once it is under way."""
    return sphere(0.12, "yellow", sides=6).made_of(FLAME)


@asset
def flag():
    """A flag on a pole, whose foot is at the origin where it sticks."""
    pole = cylinder(0.02, 1.4, "white", sides=6)
    cloth = box(0.5, 0.32, 0.01, "red").at(x=0.26, y=1.2)
    return pole + cloth
