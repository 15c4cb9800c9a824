"""The moon's sounds: the lander's thrusters, the airlock, the rocket's hopper and the ride home."""

from art.kit.assets import asset
from art.kit.synth import buzz, glide, high_pass, layer, level, low_pass, melody, noise, resonate, struck, tone, wobble


@asset
def lander_thrust_loop():
    """A rocket motor's roar: low rumble under a hiss that flutters; the lander's sound follows its thrust."""
    seconds = 1.0
    rumble = low_pass(noise(seconds, 61), 220) * (1 + 0.3 * wobble(seconds, 7, 62))
    hiss = level(high_pass(low_pass(noise(seconds, 63), 5000), 900), 0.3) * (1 + 0.2 * wobble(seconds, 13, 64))
    return level(layer((0, rumble), (0, hiss), loop=seconds), 0.6)


@asset
def airlock_hiss():
    """The airlock's door going up on a motor's whine, then a rush of air through it, and the thud of it coming down."""
    motor = struck(low_pass(buzz(1.2, 70 * glide(1.2, 1, 1.5), harmonics=10), 900), 0.6)
    rush = struck(high_pass(low_pass(noise(1.8, 65), 4000), 500), 0.7, attack=0.1)
    thud = struck(tone(0.5, 55, (1, 0.5)), 0.08)
    return level(layer((0, motor), (0.2, rush), (3.7, motor * 0.6), (4.7, thud)), 0.7)


@asset
def fuel_deposit():
    """A canister clanking down a chute into the tank, and a glug."""
    clank = struck(resonate(noise(0.4, 66), 900, 1800, 2700, sharpness=8), 0.06)
    glug = struck(tone(0.3, 120 * glide(0.3, 1, 0.6)), 0.1)
    return level(layer((0, clank), (0.12, clank * 0.6), (0.3, glug)), 0.7)


@asset
def rocket_success():
    """A short rising fanfare, then the roar of a launch."""
    beat = 0.16
    notes = melody("C4 E4 G4 C5 - -", beat, lambda seconds, hertz: struck(tone(seconds, hertz, (1, 0.5, 0.3, 0.2)), 0.4))
    roar = struck(low_pass(noise(2.5, 67), 400), 1.5, attack=0.3)
    return level(layer(*notes, (6 * beat, roar)), 0.8)


@asset
def rocket_fail():
    """Two low, falling honks: not enough fuel."""
    honk = struck(low_pass(buzz(0.35, 110 * glide(0.35, 1, 0.8), harmonics=12), 1200), 0.3)
    return level(layer((0, honk), (0.4, honk)), 0.6)
