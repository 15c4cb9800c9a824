"""What a model's maker answers when one mesh is not enough."""

import dataclasses
from collections.abc import Callable

from art.kit.mesh import Mesh
from art.kit.posing import Clip, Skeleton


@dataclasses.dataclass
class Node:
    """A named part that the game can find and move: a lid, a wheel, a place to sit. Its mesh is in its own space."""

    name: str
    mesh: Mesh | None = None
    position: tuple = (0, 0, 0)
    children: list["Node"] = dataclasses.field(default_factory=list)
    # (distance, mesh) from near to far: thinner meshes of a skin, each drawn from so many metres away.
    levels: list = dataclasses.field(default_factory=list)
    # Answers the name of the part that each triangle lies in ("" for none), from an array of their corners; a skin
    # can leave parts out by name, at every level.
    parts: Callable | None = None


@dataclasses.dataclass
class Model:
    """A tree of parts. Those whose meshes have weights are skins on the skeleton, and stand at the top."""

    nodes: list[Node]
    skeleton: Skeleton | None = None
    clips: list[Clip] = dataclasses.field(default_factory=list)
