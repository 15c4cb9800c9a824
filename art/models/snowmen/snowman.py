"""The snowman that walks and falls as a frog does: three balls of snow, stick arms, a carrot nose and a hat, each part
fixed to one of the frog's bones, so that the balls ride the hips, the spine and the head, and the legs hide inside the
bottom ball."""

from art.kit.mesh import join
from art.kit.assets import asset
from art.kit.model import Model, Node
from art.kit.shapes import box, cone, cylinder, sphere
from art.models.characters.frog_skeleton import SIDES, SKELETON

# Centres and radii of the three balls. The bottom one stands on the ground; each rides its own bone.
BASE = (0.38, 0.36)
MIDDLE = (0.92, 0.27)
HEAD = (1.36, 0.2)


def _arm(side, sides):
    """A stick from inside the middle ball out past the hand, with two twigs at its end."""
    x = SIDES[side]
    shoulder, elbow, hand = (SKELETON.rest[side + bone] for bone in ("UpperArm", "Forearm", "Hand"))
    upper = box(abs(elbow[0] - shoulder[0]) + 0.06, 0.035, 0.035, "brown").at(x * (shoulder[0] + elbow[0]) / 2, 1.04)
    lower_length = abs(hand[0] - elbow[0]) + 0.1
    lower = box(lower_length, 0.03, 0.03, "brown").at(x * (elbow[0] + lower_length / 2), 1.04)
    twig = box(0.14, 0.02, 0.02, "brown").turned(z=x * 35)
    end = x * (hand[0] + 0.02), 1.08
    twigs = [twig.at(*end), twig.turned(y=60).at(*end)]
    return [
        upper.weighted(SKELETON.rigid(side + "UpperArm")),
        join([lower, *twigs]).weighted(SKELETON.rigid(side + "Forearm")),
    ]


def body(sides):
    """The balls, their coal and carrot, and the arms, each on its bone."""
    base = sphere(BASE[1], "white", sides=sides).at(y=BASE[0])
    middle = sphere(MIDDLE[1], "white", sides=sides).at(y=MIDDLE[0])
    buttons = sphere(0.032, "black", sides=5).at(z=MIDDLE[1] - 0.01).row(3, y=0.1).at(y=MIDDLE[0] - 0.1)
    head = sphere(HEAD[1], "white", sides=sides).at(y=HEAD[0])
    eyes = sphere(0.024, "black", sides=5).at(0.07, HEAD[0] + 0.05, HEAD[1] - 0.02).paired()
    nose = cone(0.034, 0.17, "orange", sides=6).turned(x=90).at(y=HEAD[0], z=HEAD[1] - 0.01)
    hat = cylinder(0.12, 0.18, "black").at(y=HEAD[0] + 0.13) + cylinder(0.18, 0.02, "black").at(y=HEAD[0] + 0.13)
    parts = [
        base.weighted(SKELETON.rigid("Hips")),
        join([middle, buttons]).weighted(SKELETON.rigid("Spine")),
        join([head, eyes, nose, hat]).weighted(SKELETON.rigid("Head")),
    ]
    for side in SIDES:
        parts += _arm(side, sides)
    return join(parts)


@asset
def snowman():
    levels = [(7, body(10)), (18, body(7))]
    return Model([Node("body", body(14), levels=levels)], SKELETON)
