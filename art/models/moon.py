"""The Moon: its craters and rocks, the base's airlock, the lander with its claw, the rocket home and what fuels it."""

from art.kit.assets import asset, variants
from art.kit.mesh import Material, join
from art.kit.shapes import box, cone, cylinder, dome, lathe, sphere, torus

GLOW = Material("panel light", glow="lime")
PLUME = Material("plume", glow="orange", opacity=0.6)
VISOR = Material("visor", opacity=0.35)


@asset
def crater():
    """A crater 9 m across its rim, raised a touch over the plain at y = 0 so that its dark floor shows, centred; scale it
    for others."""
    profile = [(0, 0.02), (6.3, 0.04), (8.1, 0.7), (9, 0.8), (11.25, 0)]
    return lathe(profile, ["charcoal", "slate", "grey", "grey"], sides=18)


@variants(moon_rock=dict(seed=1), moon_rock_flat=dict(seed=2))
def _rock(seed):
    """A lump of grey rock some 0.4 m across, centred, for the lander's claw to pick."""
    lump = sphere(0.2, "slate", sides=6).scaled(1.1, 0.75 if seed == 1 else 0.5, 0.9).turned(y=25 * seed, z=10)
    chip = sphere(0.09, "grey", sides=5).at(0.12, 0.06, 0.05 * seed)
    return lump + chip


@asset
def space_helmet():
    """A frog's glass bubble with a silver collar and a lamp, worn over its head."""
    glass = sphere(0.27, "white", sides=14).made_of(VISOR).at(y=0.02, z=0.04)
    collar = torus(0.2, 0.035, "silver", sides=14, thickness_sides=4).at(y=-0.2, z=0.04)
    lamp = cylinder(0.03, 0.04, "yellow", sides=8).at(y=0.3, z=0.06)
    return glass + collar + lamp


@asset
def airlock_door():
    """The airlock's door, 4 m wide and 4.4 m high about its middle, hazard stripes at its foot."""
    slab = box(4, 4.4, 0.3, "silver", bevel=0.03).at(y=-2.2)
    stripes = join(box(0.4, 0.3, 0.32, "yellow" if n % 2 else "charcoal").at(x=-1.8 + 0.4 * n, y=-2.2) for n in range(10))
    window = box(1.2, 0.6, 0.32, "navy").at(y=0.7)
    return slab + stripes + window


@asset
def airlock_fan():
    """A fan in a round housing, blowing along +z, centred."""
    housing = torus(0.45, 0.08, "slate", sides=14, thickness_sides=4).turned(x=90)
    blades = join(box(0.12, 0.4, 0.03, "silver").turned(z=72 * n) for n in range(5))
    return housing + blades + cylinder(0.08, 0.1, "charcoal", sides=8).turned(x=90)


@asset
def lander():
    """The lunar lander, 3 m across on four legs, its cabin above the bell of its motor; its floor is at y = 1.1 and it
    stands on the ground at y = 0. The claw's arm hangs from its belly."""
    cabin = cylinder(1.0, 1.4, "silver", sides=8).at(y=1.1)
    roof = dome(1.0, "white", sides=8).scaled(y=0.5).at(y=2.5)
    window = box(0.9, 0.5, 0.1, "navy").at(y=2.1, z=0.95)
    skirt = cylinder(1.2, 0.3, "gold", sides=8).at(y=0.8)
    bell = cone(0.45, 0.5, "charcoal", sides=10).turned(x=180).at(y=0.8)
    leg = box(0.1, 1.2, 0.1, "grey").turned(z=25).at(x=1.35)
    foot = cylinder(0.25, 0.06, "slate", sides=8).at(x=1.35, y=0)
    legs = (leg + foot).ringed(4).turned(y=45)
    lamp = sphere(0.08, "lime", sides=6).made_of(GLOW).at(y=2.8)
    return cabin + roof + window + skirt + bell + legs + lamp


@asset
def lander_controls():
    """The lander's stick and throttle on a console, for a pilot's hands: the stick's knob at (-0.2, 0.55, 0) and the
    throttle's at (0.2, 0.5, 0)."""
    console = box(0.7, 0.35, 0.3, "slate", bevel=0.02)
    stick = cylinder(0.02, 0.35, "black", sides=6).at(x=-0.2, y=0.2) + sphere(0.04, "red", sides=6).at(x=-0.2, y=0.55)
    throttle = box(0.04, 0.3, 0.04, "black").at(x=0.2, y=0.2) + box(0.1, 0.04, 0.06, "yellow").at(x=0.2, y=0.5)
    return console + stick + throttle


@asset
def claw_finger():
    """One finger of the claw, 0.5 m long, hanging from its hinge at the origin."""
    return box(0.08, 0.5, 0.12, "slate").at(y=-0.5) + box(0.08, 0.15, 0.12, "charcoal").turned(z=30).at(x=0.04, y=-0.62)


@asset
def rocket():
    """The rocket home, 14 m tall, on three fins; its hatch faces +z at the foot of its body."""
    body = lathe([(0, 1.5), (1.4, 1.5), (1.6, 4), (1.6, 10), (1.1, 12.5), (0, 14)], ["white", "white", "white", "red", "red"],
                 sides=14)  # fmt: skip
    fin = box(0.15, 3, 1.6, "red").at(y=1, z=1.8)
    fins = fin.ringed(3)
    band = cylinder(1.62, 0.4, "navy", sides=14).at(y=7)
    window = torus(0.35, 0.06, "silver", sides=12, thickness_sides=4).turned(x=90).at(y=9, z=1.6)
    bell = cone(1.0, 1.2, "charcoal", sides=12).turned(x=180).at(y=1.5)
    return body + fins + band + window + bell


@asset
def fuel_canister():
    """A fuel canister 0.5 m tall, centred, with a handle and a band of hazard yellow."""
    can = cylinder(0.15, 0.46, "red", sides=10).at(y=-0.23)
    band = cylinder(0.152, 0.08, "yellow", sides=10).at(y=-0.04)
    cap = cylinder(0.05, 0.06, "charcoal", sides=6).at(x=0.06, y=0.23)
    handle = box(0.04, 0.06, 0.18, "charcoal").at(x=-0.04, y=0.26)
    return can + band + cap + handle


@asset
def fuel_hopper():
    """The hopper by the rocket, a funnel 2 m across at its mouth, 1.2 m up; canisters dropped in go down its chute."""
    funnel = lathe([(0.3, 0), (0.3, 0.6), (1.0, 1.2), (1.05, 1.2)], ["grey", "silver", "silver"], sides=12)
    stand = box(0.2, 0.6, 0.2, "slate").at(x=0.5).ringed(4)
    return funnel + stand


@asset
def fuel_gauge():
    """The gauge's frame, 1 m wide and 4 m high, open at the front, its window from y = 0.2 to 3.8."""
    back = box(1, 4, 0.1, "charcoal").at(z=-0.1)
    sides = box(0.1, 4, 0.3, "silver").at(x=0.5).paired()
    ends = box(1.1, 0.2, 0.3, "silver") + box(1.1, 0.2, 0.3, "silver").at(y=3.8)
    ticks = join(box(0.2, 0.03, 0.05, "white").at(x=-0.35, y=0.2 + 0.72 * n, z=0.05) for n in range(6))
    return back + sides + ends + ticks


@asset
def gauge_bar():
    """The fuel in the gauge, a column 1 m high from y = 0 that the game stretches."""
    return box(0.7, 1, 0.1, "lime").made_of(GLOW)


@asset
def cat_box():
    """A pet carrier, 0.8 m long, its grille door on +z, its floor at y = 0."""
    shell = box(0.6, 0.45, 0.8, "sky", bevel=0.05).at(y=0.02)
    handle = box(0.1, 0.08, 0.4, "navy").at(y=0.47)
    return shell + handle


@asset
def cat_box_door():
    """The carrier's grille door, shut."""
    return join(box(0.02, 0.35, 0.02, "silver").at(x=-0.2 + 0.08 * n) for n in range(6)) + box(0.46, 0.03, 0.03, "silver").at(y=0.16)


@asset
def toy_cat():
    """A sitting toy cat, 0.35 m tall from y = 0, facing +z."""
    body = sphere(0.13, "orange", sides=8).scaled(1, 1.2, 1).at(y=0.14)
    head = sphere(0.09, "orange", sides=8).at(y=0.3, z=0.04)
    ears = cone(0.035, 0.07, "orange", sides=4).at(x=0.05, y=0.37, z=0.04).paired()
    tail = cylinder(0.02, 0.2, "orange", sides=5).turned(x=70).at(y=0.04, z=-0.12)
    return body + head + ears + tail


@asset
def base_module():
    """A wall panel of the base, 4 m wide and 8 m high from y = 0, ribbed on its outer face (+z)."""
    panel = box(4, 8, 0.5, "white", bevel=0.05)
    ribs = join(box(0.15, 8, 0.1, "silver").at(x=x, z=0.28) for x in (-1.9, 0, 1.9))
    return panel + ribs


@asset
def space_ship():
    """The training ship, 8 m long with its nose on +z, its open cockpit over the middle of its hull at y = 0.6."""
    hull = lathe([(0, -4), (0.9, -3.6), (1.2, -1), (1.0, 2), (0.5, 3.6), (0, 4.2)], ["silver", "white", "white", "white", "red"],
                 sides=10).turned(x=90)  # fmt: skip
    wing = box(3.2, 0.12, 1.8, "navy").at(x=1.8, y=-0.2, z=-1.6)
    wings = wing + wing.scaled(x=-1)
    fin = box(0.12, 1.2, 1.4, "red").at(y=0.8, z=-3)
    seat = box(0.8, 0.5, 0.8, "charcoal").at(y=0.5, z=0)
    screen = box(1.4, 0.6, 0.08, "navy").made_of(GLOW).at(y=1.0, z=1.2)
    engines = cylinder(0.35, 0.6, "charcoal", sides=8).turned(x=-90).at(x=0.6, z=-3.8).paired()
    return hull + wings + fin + seat + screen + engines
