"""The pig and the tiny pig cut into the pieces that their limbs carry once they die and come apart."""

from art.kit.assets import variants
from art.models.frogs.pieces import pieces
from art.models.pigs.pig import coloured_pig


@variants(
    pig_pieces=dict(build="pig", skin="pink", snout="peach", hooves="soil"),
    pig_tiny_pieces=dict(build="tiny", skin="blush", snout="pink", hooves="brown"),
)
def coloured_pieces(**colours):
    return pieces(coloured_pig(**colours))
