"""Walking, running, turning and strafing: feet are planted in the world and the body is carried over them."""

import dataclasses

import numpy as np

from art.kit.posing import ROOT, Clip
from art.kit.space import ease, mix, rotation, vector
from art.models.characters.frog_poses import ANKLE_HEIGHT, TOES_OUT, pose_of
from art.models.characters.frog_skeleton import SIDES

# Every gait has each foot in the middle of its stance at the same phase, so that any two blend.
MID_STANCE = {"Left": 0.25, "Right": 0.75}
TOE_TIP = vector(0, -ANKLE_HEIGHT, 0.24)


@dataclasses.dataclass(frozen=True)
class Gait:
    """One cycle of two steps. Lengths are in metres and angles in degrees."""

    seconds: float
    speed: float
    stance: float  # The share of the cycle that a foot is down.
    height: float  # Of the hips.
    bounce: float  # How far the hips rise in mid-stance; a run sinks there.
    lift: float  # Of a swinging foot.
    push: float  # How far the heel rises before the foot leaves.
    lean: float
    waddle: float
    swing: float  # Of the hands, forwards and back.
    hand: tuple
    track: float = 0.135  # From the middle to each foot.
    heading: float = 0  # Of the travel, from straight ahead.
    turn_rate: float = 0  # Degrees a second, to the right.
    in_place: bool = False  # The game moves the body, so the clip has no root motion.

    def root(self, time):
        """The root's position and rotation."""
        yaw = self.turn_rate * time
        chord = self.speed * time * np.sinc(yaw / 360)
        return rotation(y=self.heading + yaw / 2) @ vector(0, 0, chord), rotation(y=yaw)


WALK = Gait(0.7, 1.4, stance=0.54, height=0.635, bounce=0.018, lift=0.1, push=22, lean=2, waddle=6, swing=0.2,
            hand=(0.35, 0.6, 0.04))  # fmt: skip
RUN = Gait(0.56, 3.8, stance=0.28, height=0.635, bounce=-0.035, lift=0.24, push=42, lean=14, waddle=5, swing=0.23,
           hand=(0.36, 0.76, 0.13), track=0.115)  # fmt: skip
SHUFFLE = Gait(0.6, 0, stance=0.56, height=0.655, bounce=0.008, lift=0.07, push=8, lean=0, waddle=4, swing=0.03,
               hand=(0.35, 0.6, 0.04), track=0.16)  # fmt: skip
STRAFE = Gait(0.44, 2.5, stance=0.36, height=0.6, bounce=-0.02, lift=0.13, push=22, lean=5, waddle=3, swing=0.06,
              hand=(0.3, 0.76, 0.22), in_place=True)  # fmt: skip
TURN_RATES = {"turn": (SHUFFLE, 150), "walk": (WALK, 120), "run": (RUN, 120)}


def _foot(gait, side, time):
    """A foot's controls: fixed in the world while it is down, and on an arc to its next print while it is up."""
    x = SIDES[side]
    step, phase = divmod(time / gait.seconds - MID_STANCE[side] + gait.stance / 2, 1)
    swing = max(phase - gait.stance, 0) / (1 - gait.stance)
    # The foot is where it would be under the body at this other time, which stands still while it is down.
    print_time = (step + MID_STANCE[side] + mix(ease(swing), swing, 0.25)) * gait.seconds
    position, turn = gait.root(print_time - time)
    ankle = position + turn @ vector(x * gait.track, ANKLE_HEIGHT + gait.lift * np.sin(np.pi * swing), -0.03)
    yaw = x * TOES_OUT + gait.turn_rate * (print_time - time)

    # It peels off about its toes, then flaps up to slap down flat.
    heel = gait.push * ease(phase / gait.stance, 0.5, 1.1) * (1 - ease(swing, 0.2, 0.7))
    flap = gait.push * (np.sin(np.pi * ease(swing, 0, 0.55)) * 0.6 - np.sin(np.pi * ease(swing, 0.55, 1)) * 0.8)
    ankle += (rotation(y=yaw) - rotation(heel, yaw)) @ TOE_TIP
    return {"foot": ankle * (x, 1, 1), "sole": (heel + flap, x * yaw, 0)}


def _arm(gait, side, time):
    angle = 2 * np.pi * (time / gait.seconds - MID_STANCE[side])
    ahead = np.sin(angle)
    hand = vector(*gait.hand) + gait.swing * vector(0, 0.3 * ahead + 0.3 * ahead**2, ahead)
    return {"hand": hand, "wrist": (0, 130 * gait.swing * np.cos(angle), -12)}


def _pose(gait, time):
    angle = 2 * np.pi * time / gait.seconds
    on_left, left_ahead = np.sin(angle), np.cos(angle)
    bank = -gait.turn_rate * gait.speed * 0.017
    twist, gaze = gait.swing * 45 * left_ahead, gait.turn_rate * 0.1
    controls = {
        "hips": (-0.003 * (gait.waddle * on_left + bank), gait.height - gait.bounce * np.cos(2 * angle), 0),
        "pelvis": (gait.lean * 0.7, twist, bank - gait.waddle * on_left),
        "spine": (gait.lean * 0.3 + 2 * np.sin(2 * angle), gaze - 1.8 * twist, 1.5 * gait.waddle * on_left),
        "head": (-gait.lean - 3 * np.sin(2 * angle - 1), gaze + 0.8 * twist, -0.7 * gait.waddle * np.sin(angle - 0.7)),
        "breath": gait.bounce * 0.3 * np.sin(2 * angle),
    }
    for side in SIDES:
        limbs = _foot(gait, side, time) | _arm(gait, side, time)
        limbs["hand"][0] -= SIDES[side] * bank * 0.005
        controls |= {f"{side.lower()}_{name}": value for name, value in limbs.items()}
    pose = pose_of(controls)
    if not gait.in_place:
        pose.positions[ROOT], pose.rotations[ROOT] = gait.root(time)
    return pose


def cycle(name, gait, **changes):
    gait = dataclasses.replace(gait, **changes)
    steps = [(round((middle - gait.stance / 2) % 1 * gait.seconds, 3), "MakeStep") for middle in MID_STANCE.values()]
    return Clip.sampled(name, gait.seconds, lambda time: _pose(gait, time), rate=50, loop=True, events=steps)


def clips():
    made = [cycle("walk", WALK), cycle("run", RUN)]
    for name, (gait, turn_rate) in TURN_RATES.items():
        made += [cycle(f"{name}_{side.lower()}", gait, turn_rate=x * turn_rate) for side, x in SIDES.items()]
    made += [cycle("strafe_forward", STRAFE), cycle("strafe_back", STRAFE, heading=180, lean=-3)]
    sidestep = {"seconds": 0.36, "stance": 0.3, "track": 0.22, "push": 10}
    return made + [cycle(f"strafe_{side.lower()}", STRAFE, heading=x * 90, **sidestep) for side, x in SIDES.items()]
