"""The rush of air past something that flies fast."""

from art.kit.assets import asset
from art.kit.synth import high_pass, level, low_pass, noise, wobble


@asset
def rush():
    """A seamless loop of roaring air that swells and falls a little."""
    seconds = 6
    roar = high_pass(low_pass(noise(seconds, 41), 900), 90) * (1 + 0.35 * wobble(seconds, 0.5, 42))
    hiss = level(high_pass(low_pass(noise(seconds, 43), 3200), 1200), 0.3) * (1 + 0.5 * wobble(seconds, 1, 44))
    return level(level(roar, 0.7) + hiss, 0.6)
