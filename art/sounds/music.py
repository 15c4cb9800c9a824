"""Tunes, as seamless loops."""

from art.kit.assets import asset
from art.kit.synth import high_pass, layer, level, melody, noise, struck, tone

# One bar of eight steps to each string.
TITLE_TUNE = [
    "E5 . G5 E5 C5 - D5 E5", "C5 - A4 . E5 - . .", "F5 . A5 F5 C5 - D5 F5", "D5 - B4 . G4 - . .",
    "E5 . G5 E5 C6 - B5 G5", "A5 - E5 . C5 - D5 E5", "F5 . E5 D5 G5 . B4 D5", "C5 - - - . . . .",
    "A4 . C5 F5 A5 - G5 F5", "G5 - E5 . C5 - . .", "D5 . F5 A5 G5 - F5 D5", "E5 - G5 . E5 - . .",
    "A4 . C5 F5 A5 - B5 C6", "G5 - E5 . C5 - D5 E5", "F5 . D5 . B4 . G4 B4", "C5 - - - . . G4 .",
]  # fmt: skip
TITLE_CHORDS = "C Am F G C Am G7 C F C Dm C F C G7 C".split()
# A chord's two bass notes, then the two that are strummed between them.
CHORDS = {
    "C": "C3 G2 E4 G4", "Am": "A2 E3 C4 E4", "F": "F2 C3 A3 F4", "G": "G2 D3 B3 D4", "G7": "G2 D3 B3 F4",
    "Dm": "D3 A2 D4 F4",
}  # fmt: skip


def _marimba(seconds, hertz):
    ring = seconds + 0.5
    return struck(tone(ring, hertz), 0.13, attack=0.004) + 0.2 * struck(tone(ring, hertz * 4), 0.025)


def _bass(seconds, hertz):
    return 0.7 * struck(tone(seconds + 0.2, hertz, (1, 0.45, 0.15)), 0.15, attack=0.012)


def _strum(seconds, hertz):
    return 0.2 * struck(tone(seconds + 0.15, hertz, (1, 0.4, 0.2, 0.08)), 0.07, attack=0.006)


@asset
def title():
    beat, steps = 0.29, 8 * len(TITLE_TUNE)
    parts = melody(" ".join(TITLE_TUNE), beat, _marimba)
    accompaniment = [("{0} - . . {1} - . .", _bass), (". . {2} . . . {2} .", _strum), (". . {3} . . . {3} {3}", _strum)]
    for bar, instrument in accompaniment:
        parts += melody(" ".join(bar.format(*CHORDS[chord].split()) for chord in TITLE_CHORDS), beat, instrument)
    shaker = 0.05 * struck(high_pass(noise(0.1, 1), 5000), 0.015, attack=0.01)
    parts += [(step * beat, shaker) for step in range(1, steps, 2)]
    return level(layer(*parts, loop=steps * beat), 0.55)


def _tune(tune, chords, beat):
    steps = 8 * len(tune)
    parts = melody(" ".join(tune), beat, _marimba)
    accompaniment = [("{0} - . . {1} - . .", _bass), (". . {2} . . . {2} .", _strum)]
    for bar, instrument in accompaniment:
        parts += melody(" ".join(bar.format(*CHORDS[chord].split()) for chord in chords), beat, instrument)
    return level(layer(*parts, loop=steps * beat), 0.5)


@asset
def pool_float():
    """A slow tune for lying in the water."""
    tune = ["C5 - - E5 G5 - - .", "A4 - - C5 E5 - - .", "F4 - A4 - C5 - - .", "G4 - B4 - D5 - - .",
            "E5 - - C5 G4 - - .", "A4 - C5 - E5 - - .", "D5 - - B4 G4 - - .", "C5 - - - . . . ."]  # fmt: skip
    return _tune(tune, "C Am F G C Am G C".split(), 0.36)


@asset
def pool_splash():
    """A quick tune for jumping in."""
    tune = ["G5 E5 C5 E5 G5 - C6 .", "A5 F5 C5 F5 A5 - . .", "G5 E5 C5 E5 D5 - B4 .", "C5 - G4 - C5 - . .",
            "F5 A5 F5 C5 F5 - A5 .", "E5 G5 E5 C5 E5 - G5 .", "D5 F5 D5 B4 G4 - B4 .", "C5 - - - C5 . . ."]  # fmt: skip
    return _tune(tune, "C F C G F C G C".split(), 0.22)


@asset
def boombox_sunny():
    """The boombox's first track: a bouncy tune in C."""
    tune = ["C5 E5 G5 E5 C6 - G5 .", "A5 - F5 . C5 - F5 A5", "G5 E5 C5 E5 D5 - G4 .", "E5 D5 C5 - . . . .",
            "F5 - A5 . C6 - A5 F5", "E5 - G5 . C6 - G5 E5", "D5 F5 A5 F5 D5 - B4 .", "C5 - E5 - C5 . . ."]  # fmt: skip
    return _tune(tune, "C F C C F C G C".split(), 0.2)


@asset
def boombox_stroll():
    """The second track: an easy walk."""
    tune = ["E5 - - D5 C5 - A4 .", "C5 - - D5 E5 - - .", "F5 - E5 - D5 - C5 .", "D5 - - - . . . .",
            "E5 - G5 - E5 - C5 .", "A4 - C5 - E5 - - .", "D5 - - B4 G4 - B4 .", "C5 - - - . . . ."]  # fmt: skip
    return _tune(tune, "C Am Dm G C Am G C".split(), 0.3)


@asset
def boombox_hop():
    """The third track: quick and jumpy."""
    tune = ["G4 C5 E5 G5 E5 C5 G4 .", "A4 C5 F5 A5 F5 C5 A4 .", "B4 D5 G5 B5 G5 D5 B4 .", "C5 E5 G5 C6 - - . .",
            "A5 G5 F5 E5 D5 - C5 .", "G5 F5 E5 D5 C5 - B4 .", "A4 B4 C5 D5 E5 F5 G5 .", "C6 - G5 - C5 - . ."]  # fmt: skip
    return _tune(tune, "C F G C F C G C".split(), 0.16)
