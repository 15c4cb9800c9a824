"""The older frog's accessories: hats, helmets and masks that sit on its head, and packs that ride on its back."""

from art.kit.assets import asset, variants
from art.kit.shapes import box, cone, cylinder, dome, lathe, sphere, torus


@asset
def nypdhat():
    crown = lathe([(0, 0), (0.1, 0), (0.11, 0.05), (0.13, 0.09), (0, 0.1)], ["navy", "navy", "navy", "navy"])
    peak = cylinder(0.09, 0.01, "black", sides=10).scaled(z=0.6).at(z=0.08)
    return crown + peak + sphere(0.02, "gold", sides=6).at(y=0.06, z=0.1)


@asset
def sunglasses():
    lens = cylinder(0.035, 0.01, "black", sides=10).turned(x=90)
    bridge = box(0.04, 0.008, 0.008, "charcoal")
    return lens.at(x=0.045) + lens.at(x=-0.045) + bridge


@asset
def beret():
    return lathe([(0, 0), (0.12, 0), (0.13, 0.02), (0.1, 0.04), (0, 0.045)], ["black"] * 4) + sphere(
        0.012, "black", sides=4
    ).at(y=0.05)


@variants(
    spacehelmet=dict(shell="white", visor="sky"),
    bobahelmet=dict(shell="pine", visor="black"),
    spacecathead=dict(shell="lilac", visor="sky"),
    flyheadspace=dict(shell="grey", visor="wine"),
    poophead=dict(shell="brown", visor="sand"),
    saturnhead=dict(shell="gold", visor="navy"),
)
def helmet(shell, visor):
    bowl = dome(0.2, shell, sides=12).at(y=-0.05)
    glass = dome(0.13, visor, sides=10).turned(x=90).at(y=0.05, z=0.1)
    return bowl + glass + torus(0.19, 0.02, shell, sides=12, thickness_sides=4).at(y=-0.05)


@variants(pilothat=dict(leather="brown"), pilothatbloody=dict(leather="wine"))
def pilot_hat(leather):
    cap = dome(0.13, leather, sides=10)
    goggles = torus(0.03, 0.01, "silver", sides=8, thickness_sides=4).turned(x=90)
    return cap + goggles.at(x=0.05, y=0.06, z=0.1) + goggles.at(x=-0.05, y=0.06, z=0.1)


@variants(
    facemask=dict(cloth="white"),
    facemask_blue=dict(cloth="sky"),
    facemask_green=dict(cloth="mint"),
    facemask_pig=dict(cloth="pink"),
    facemask_becareful=dict(cloth="yellow"),
    facemask_fart=dict(cloth="lime"),
    facemask_stayback=dict(cloth="red"),
)
def face_mask(cloth):
    return box(0.16, 0.08, 0.02, cloth, bevel=0.01) + box(0.2, 0.006, 0.006, "white").at(y=0.03, z=-0.01)


@asset
def bobajetpac():
    tank = cylinder(0.05, 0.22, "silver", sides=10)
    nozzle = cone(0.04, 0.06, "charcoal", sides=8).turned(x=180)
    return box(0.14, 0.2, 0.06, "pine", bevel=0.01).at(y=0.01) + (tank + nozzle).at(x=0.07) + (tank + nozzle).at(x=-0.07)


@asset
def balloonjetpac():
    return box(0.14, 0.16, 0.06, "blue", bevel=0.01) + cylinder(0.005, 0.4, "white", sides=4).at(y=0.16) + sphere(
        0.12, "red", sides=10
    ).at(y=0.6)


@asset
def flypac():
    wing = box(0.3, 0.005, 0.12, "sky").turned(z=20)
    return box(0.1, 0.14, 0.05, "charcoal", bevel=0.01) + wing.at(x=0.16, y=0.05) + wing.turned(z=-40).at(x=-0.16, y=0.05)
