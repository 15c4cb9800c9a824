"""The town's activities: the museum's trophy case and its trophies, the coffee counter, the skip and its TVs, the
phone masts and the golden frog. Each is one model, so that it costs one draw."""

from art.kit.assets import asset
from art.kit.shapes import box, cylinder, sphere


@asset
def trophy():
    """A gold cup on a dark base, about 0.4 high, its origin at its middle."""
    base = box(0.22, 0.1, 0.22, "soil", bevel=0.015).at(y=-0.21)
    stem = cylinder(0.03, 0.14, "gold", sides=6).at(y=-0.16)
    cup = cylinder(0.07, 0.16, "gold", sides=8, top_radius=0.12).at(y=-0.02)
    handles = sphere(0.04, "gold", sides=5).at(x=0.12, y=0.08).paired()
    return base + stem + cup + handles


@asset
def trophy_case():
    """The museum's display case, 3.4 wide: a dark wooden case with a shelf of six plinths, its front at +z."""
    case = box(3.4, 1, 0.9, "soil", bevel=0.03)
    back = box(3.4, 1.2, 0.1, "soil").at(y=1, z=-0.4)
    shelf = box(3.3, 0.08, 0.8, "stone").at(y=1)
    plinths = box(0.22, 0.1, 0.22, "gold").row(6, x=0.54).at(x=-1.35, y=1.04)
    return case + back + shelf + plinths


@asset
def trophy_slot():
    """The lit cup of a filled slot of the case."""
    return cylinder(0.07, 0.16, "yellow", sides=8, top_radius=0.12) + sphere(0.04, "yellow", sides=5).at(
        x=0.12, y=0.1).paired()


@asset
def coffee_counter():
    """Voza Roza's counter, 3 m long, with its till."""
    return box(3, 1, 0.6, "brown", bevel=0.03).at(y=0) + box(3.1, 0.06, 0.7, "cream").at(y=1) + box(
        0.4, 0.3, 0.3, "charcoal").at(x=1, y=1.03)


@asset
def skip():
    """A yellow skip, 4 by 2.2 and 1.3 high, open on top, its door to -x let down onto the ground as a ramp; its origin on
    the ground."""
    floor = box(4, 0.2, 2.2, "gold")
    sides = box(4, 1.2, 0.12, "gold").at(y=0.1, z=1.04) + box(4, 1.2, 0.12, "gold").at(y=0.1, z=-1.04)
    end = box(0.12, 1.2, 2.2, "gold").at(x=1.94, y=0.1)
    door = box(1.02, 0.05, 2.2, "gold").turned(z=11.3).at(x=-2.5, y=0.075)
    return floor + sides + end + door + box(4.1, 0.08, 0.2, "orange").row(2, z=2.1).at(y=1.3, z=-1.05)


@asset
def television():
    """An old television, 0.6 by 0.45 by 0.45, centred, its screen to +z."""
    return box(0.6, 0.45, 0.45, "charcoal", bevel=0.03).at(y=-0.225) + box(0.46, 0.32, 0.02, "navy").at(
        y=-0.14, z=0.225)


@asset
def sofa():
    """A purple sofa, 2 wide, its origin on the ground under its middle."""
    return box(2, 0.5, 0.9, "purple", bevel=0.05) + box(2, 0.6, 0.2, "purple", bevel=0.05).at(y=0.4, z=-0.35) + box(
        0.2, 0.3, 0.9, "lilac").at(x=0.9, y=0.5).paired()


@asset
def phone_mast():
    """A grey mast 12 m high with its red lamp."""
    return cylinder(0.15, 12, "silver", sides=6) + box(1.2, 0.1, 0.1, "silver").row(3, y=1.2).at(y=9.5) + sphere(
        0.25, "red", sides=6).at(y=12.3)


@asset
def golden_frog():
    """The museum's reward: a frog of gold on its plinth, 1.6 high."""
    plinth = box(0.8, 1, 0.8, "soil", bevel=0.03)
    body = sphere(0.35, "gold", sides=8).scaled(y=0.8).at(y=1.3)
    eyes = sphere(0.12, "gold", sides=6).at(x=0.15, y=1.6, z=0.15).paired()
    return plinth + body + eyes


@asset
def parcel():
    """A brown paper parcel tied with string, 0.4 by 0.25 by 0.3, centred."""
    return box(0.4, 0.25, 0.3, "wood", bevel=0.02).at(y=-0.125) + box(0.42, 0.02, 0.05, "cream").at(y=0.12) + box(
        0.05, 0.02, 0.32, "cream").at(y=0.12)


@asset
def apple():
    """A red apple with its stalk, centred."""
    return sphere(0.09, "red", sides=7) + cylinder(0.01, 0.05, "brown", sides=4).at(y=0.08)


@asset
def post_counter():
    """The post office's counter by the museum: a red desk with a slot and a sign on a post."""
    desk = box(2, 1, 0.7, "red", bevel=0.03) + box(2.1, 0.06, 0.8, "navy").at(y=1) + box(0.6, 0.06, 0.1, "black").at(
        y=0.8, z=0.36)
    sign = box(0.08, 2.4, 0.08, "slate").at(x=-1.1) + box(0.9, 0.4, 0.06, "red").at(x=-1.1, y=2.2)
    return desk + sign


@asset
def timetable():
    """The transport timetable, a board on two legs that shows once the town's points reach a hundred."""
    legs = box(0.08, 1.2, 0.08, "slate").at(x=0.6).paired()
    return legs + box(1.5, 1, 0.08, "navy").at(y=1.2) + box(1.3, 0.06, 0.1, "white").row(4, y=0.2).at(y=1.35)


@asset
def gate_sign():
    """A sign on a post that a points or date gate shows."""
    return box(0.1, 2, 0.1, "slate") + box(0.9, 0.6, 0.08, "gold").at(y=1.8)
