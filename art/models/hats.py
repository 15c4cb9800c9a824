"""Hats, small enough to perch behind a frog's eyes."""

from art.kit.assets import asset
from art.kit.shapes import cone, lathe, sphere


@asset
def top_hat():
    profile = [(0, 0), (0.155, 0), (0.165, 0.022), (0.095, 0.022), (0.098, 0.085), (0.12, 0.28), (0, 0.28)]
    return lathe(profile, ["charcoal"] * 3 + ["red"] + ["charcoal"] * 2, sides=16)


@asset
def party_hat():
    stripes = [(0.115 * (1 - n / 5), 0.33 * n / 5) for n in range(6)]
    paper = lathe([(0, 0), *stripes], ["purple", "purple", "yellow", "purple", "yellow", "purple"])
    return paper + sphere(0.04, "pink", sides=8).at(y=0.33)


@asset
def crown():
    band = lathe([(0, 0), (0.1, 0), (0.115, 0.1), (0.095, 0.1), (0.06, 0.14), (0, 0.15)], ["gold"] * 3 + ["red"] * 2)
    point = cone(0.05, 0.11, "gold", sides=4).scaled(z=0.3).turned(x=12).at(y=0.095, z=0.1)
    return band + (point + sphere(0.017, "white", sides=4).at(y=0.205, z=0.123)).ringed(6)
