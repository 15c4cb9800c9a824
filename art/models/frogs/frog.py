"""The older frog: the frog's skins and bones in colours of its own, with every clip that its machines play."""

import dataclasses

from art.kit.assets import asset
from art.models.characters.frog import coloured_frog
from art.models.frogs import moves

COLOURS = dict(skin="leaf", belly="sand", spots="soil")


@asset
def frog():
    return dataclasses.replace(coloured_frog(**COLOURS), clips=moves.clips())
