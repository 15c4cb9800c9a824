"""The handheld games' beeps: a step, a catch and a miss for each game, each in two pitches that take turns."""

from art.kit.assets import asset, variants
from art.kit.synth import buzz, level, struck, tone

# (step, catch, miss) in hertz: the balloon game is the higher.
PITCHES = {"balloon": (2093, 2637, 330), "kitten": (1760, 2349, 262)}


def _beep(frequency, seconds, rough):
    """A piezo's note: bright and thin, or rough for a miss."""
    sound = buzz(seconds, frequency, harmonics=6) if rough else tone(seconds, frequency, (1, 0, 0.3))
    return level(struck(sound, seconds * 0.9), 0.25)


@variants(**{f"{game}_{kind}_{turn}": dict(game=game, kind=kind, turn=turn)
             for game in PITCHES for kind in ("step", "catch", "miss") for turn in (1, 2)})
def beep(game, kind, turn):
    step, catch, miss = PITCHES[game]
    frequency = {"step": step, "catch": catch, "miss": miss}[kind] * (1 if turn == 1 else 1.06)
    return _beep(frequency, {"step": 0.05, "catch": 0.08, "miss": 0.25}[kind], kind == "miss")
