"""The one set of colours that everything is painted from."""

import numpy as np

COLOURS = {
    "white": 0xFAF8F2, "cream": 0xFBEBC4, "sand": 0xEED49A, "peach": 0xFFB98A,
    "yellow": 0xFFD23F, "gold": 0xF2A922, "orange": 0xFF7F2A, "red": 0xE8433A,
    "brick": 0xC65D42, "wine": 0x7A1F35, "pink": 0xFF8FA8, "blush": 0xFFC4CF, "lilac": 0xC3A2EE,
    "purple": 0x8657C9, "navy": 0x2B4580, "blue": 0x3689E6, "sky": 0x8FD3F7,
    "water": 0x45BDE8, "teal": 0x1FA89E, "mint": 0xA3E6C3, "lime": 0xA9DB45,
    "frog": 0x6CC639, "grass": 0x78BE4B, "leaf": 0x43A047, "pine": 0x25784B,
    "butter": 0xF4F2AE, "wood": 0xD0975A, "brown": 0x91603A, "soil": 0x5C3F2C,
    "stone": 0xD6D0C4, "silver": 0xB6C0C9, "grey": 0x8A929D, "slate": 0x5F6B82,
    "asphalt": 0x555A66, "charcoal": 0x343843, "black": 0x16161D,
}  # fmt: skip


def srgb(name):
    """A colour's red, green and blue from 0 to 1, as a screen shows them."""
    return np.array(list(COLOURS[name].to_bytes(3, "big"))) / 255


def linear(name):
    """A colour's red, green and blue in linear light, as glTF stores them."""
    shown = srgb(name)
    return np.where(shown <= 0.04045, shown / 12.92, ((shown + 0.055) / 1.055) ** 2.4)
