"""Writes models as binary glTF 2.0, whose space is the game's with x negated."""

import json
import struct

import numpy as np

from art.kit import palette
from art.kit.mesh import Mesh, has_area
from art.kit.model import Model, Node
from art.kit.posing import ROOT
from art.kit.space import quaternion, unit

MIRROR = np.array([-1, 1, 1])
MIRROR_ROTATION = np.array([1, -1, -1, 1])
COMPONENT_TYPES = {"uint8": 5121, "uint16": 5123, "uint32": 5125, "float32": 5126}
ELEMENT_TYPES = {1: "SCALAR", 2: "VEC2", 3: "VEC3", 4: "VEC4", 16: "MAT4"}
VERTEX_BUFFER, INDEX_BUFFER = 34962, 34963
BONES_PER_VERTEX = 4
MIN_WEIGHT = 0.02


def encode(model):
    """The bytes of a Model, or of a bare Mesh as one node named "mesh"."""
    if isinstance(model, Mesh):
        model = Model([Node("mesh", model)])
    writer = _Writer()
    top = [writer.add_skeleton(model.skeleton)] if model.skeleton else []
    top += [writer.add_node(node) for node in model.nodes]
    for clip in model.clips:
        writer.add_clip(clip)
    return writer.finish(top)


class _Writer:
    def __init__(self):
        self._document = {"asset": {"version": "2.0", "generator": "Voveriz art"}}
        self._data = bytearray()
        self._accessors = {}
        self._materials = {}
        self._bone_nodes = {}

    def add_skeleton(self, skeleton):
        self._bone_nodes[ROOT] = self._add("nodes", {"name": ROOT})
        for bone in skeleton.bones:
            entry = {"name": skeleton.file_name(bone), "translation": _point(skeleton.offset(bone))}
            self._bone_nodes[bone] = self._add("nodes", entry)
            parent = self._document["nodes"][self._bone_nodes[skeleton.parent[bone]]]
            parent.setdefault("children", []).append(self._bone_nodes[bone])
        inverse_binds = np.tile(np.eye(4), (len(skeleton.bones), 1, 1))
        inverse_binds[:, 3, :3] = [-skeleton.rest[bone] * MIRROR for bone in skeleton.bones]
        joints = [self._bone_nodes[bone] for bone in skeleton.bones]
        matrices = self._accessor(inverse_binds.reshape(-1, 16))
        self._add("skins", {"joints": joints, "skeleton": joints[0], "inverseBindMatrices": matrices})
        return self._bone_nodes[ROOT]

    def add_node(self, node):
        entry = {"name": node.name}
        index = self._add("nodes", entry)
        if np.any(node.position):
            entry["translation"] = _point(node.position)
        if node.mesh is not None:
            entry["mesh"] = self._add_mesh(node.name, node.mesh, node.parts)
            if "weights" in node.mesh.channels:
                entry["skin"] = 0
        if node.levels:
            levels = [{"mesh": self._add_mesh(f"{node.name}_{index + 1}", mesh, node.parts), "distance": distance}
                      for index, (distance, mesh) in enumerate(node.levels)]  # fmt: skip
            entry["extras"] = {"levels": levels}
        if node.children:
            entry["children"] = [self.add_node(child) for child in node.children]
        return index

    def add_clip(self, clip):
        """Every bone's rotation is written, so that clips blend alike; positions only where they move."""
        channels, samplers = [], []
        for bone, node in self._bone_nodes.items():
            tracks = {"rotation": _rotation_track([pose.rotations[bone] for pose in clip.poses])}
            positions = np.array([pose.positions[bone] for pose in clip.poses])
            if bone == ROOT or np.any(positions != clip.poses[0].skeleton.offset(bone)):
                tracks["translation"] = positions * MIRROR
            for path, values in tracks.items():
                keys = [0, -1] if np.allclose(values, values[0], atol=1e-6) else slice(None)
                times = self._accessor(clip.times[keys, None], bounds=True)
                channels.append({"sampler": len(samplers), "target": {"node": node, "path": path}})
                samplers.append({"input": times, "output": self._accessor(values[keys])})
        events = [dict(zip(("time", "name", "argument"), event)) for event in sorted(clip.events)]
        extras = {"loop": clip.loop, "events": events, "curves": clip.curves}
        self._add("animations", {"name": clip.name, "channels": channels, "samplers": samplers, "extras": extras})

    def finish(self, top_nodes):
        self._document["scene"] = self._add("scenes", {"nodes": top_nodes})
        self._add("buffers", {"byteLength": len(self._data)})
        text = json.dumps(self._document, separators=(",", ":"), allow_nan=False).encode()
        text += b" " * (-len(text) % 4)
        chunks = struct.pack("<I4s", len(text), b"JSON") + text + struct.pack("<I4s", len(self._data), b"BIN")
        return struct.pack("<4sII", b"glTF", 2, 12 + len(chunks) + len(self._data)) + chunks + self._data

    def _add(self, collection, entry):
        self._document.setdefault(collection, []).append(entry)
        return len(self._document[collection]) - 1

    def _add_mesh(self, name, mesh, parts=None):
        mesh = mesh.selected(has_area(mesh.positions))
        names = parts(mesh.positions) if parts else np.full(len(mesh), "")
        mesh = mesh.scaled(*MIRROR)
        primitives = []
        for material in dict.fromkeys(mesh.materials):
            # Each part's triangles lie together, so that it is one run of indices.
            picked = np.flatnonzero(mesh.materials == material)
            picked = picked[np.argsort(names[picked], kind="stable")]
            primitives.append(self._primitive(mesh.selected(picked), names[picked]))
        entry = {"name": name, "primitives": primitives}
        if mesh.shape_names:
            entry |= {"weights": [0] * len(mesh.shape_names), "extras": {"targetNames": mesh.shape_names}}
        return self._add("meshes", entry)

    def _primitive(self, mesh, names):
        vertices, indices = _indexed(mesh)

        def attribute(values, bounds=False):
            return self._accessor(values, VERTEX_BUFFER, bounds)

        attributes = {
            "POSITION": attribute(vertices["position"], bounds=True),
            "NORMAL": attribute(unit(vertices["normal"])),
            "COLOR_0": attribute(vertices["colour"]),
        }
        if "uv" in vertices:
            attributes["TEXCOORD_0"] = attribute(vertices["uv"])
        if mesh.materials[0].wear:
            attributes["COLOR_0"] = attribute(np.zeros_like(vertices["colour"]))
            attributes["COLOR_1"] = attribute(vertices["colour"])
        if "weights" in vertices:
            attributes["JOINTS_0"], attributes["WEIGHTS_0"] = map(attribute, _strongest(vertices["weights"]))
        primitive = {
            "attributes": attributes,
            "indices": self._accessor(indices[:, None], INDEX_BUFFER),
            "material": self._material(mesh.materials[0]),
        }
        for name in mesh.shape_names:
            positions, normals = attribute(vertices["position", name], bounds=True), attribute(vertices["normal", name])
            primitive.setdefault("targets", []).append({"POSITION": positions, "NORMAL": normals})
        runs = [(part, np.flatnonzero(names == part)) for part in dict.fromkeys(names) if part]
        if runs:
            parts = [{"name": str(part), "first": int(at[0]) * 3, "count": len(at) * 3} for part, at in runs]
            primitive["extras"] = {"parts": parts}
        return primitive

    def _material(self, material):
        if material not in self._materials:
            tint = palette.linear(material.tint).round(5).tolist() if material.tint else [1, 1, 1]
            surface = {"baseColorFactor": [*tint, material.opacity], "metallicFactor": 0, "roughnessFactor": 0.8}
            entry = {"name": material.name, "pbrMetallicRoughness": surface}
            if material.glow:
                entry["emissiveFactor"] = palette.linear(material.glow).round(5).tolist()
            if material.opacity < 1:
                entry["alphaMode"] = "BLEND"
            if material.wear:
                entry["extras"] = {"floats": {"_Wear": 1}}
            self._materials[material] = self._add("materials", entry)
        return self._materials[material]

    def _accessor(self, values, target=None, bounds=False):
        """Stores rows of numbers, once however often they are asked for."""
        if values.dtype.kind == "f":
            values = np.asarray_chkfinite(values, dtype=np.float32)
        data = values.tobytes()
        key = (data, values.shape, target, bounds)
        if key not in self._accessors:
            view = {"buffer": 0, "byteOffset": len(self._data), "byteLength": len(data)}
            self._data += data + bytes(-len(data) % 4)
            entry = {
                "bufferView": self._add("bufferViews", view | ({"target": target} if target else {})),
                "componentType": COMPONENT_TYPES[values.dtype.name],
                "count": len(values),
                "type": ELEMENT_TYPES[values.shape[1]],
            }
            if bounds:
                entry |= {"min": values.min(axis=0).tolist(), "max": values.max(axis=0).tolist()}
            self._accessors[key] = self._add("accessors", entry)
        return self._accessors[key]


def _point(position):
    return (np.round(position * MIRROR, 6) + 0.0).tolist()


def _indexed(mesh):
    """A mesh's channels with equal corners merged into vertices, and three indices for each triangle."""
    corners = {key: values.reshape(len(mesh) * 3, -1).round(5) + 0.0 for key, values in mesh.channels.items()}
    _, first, indices = np.unique(np.hstack(list(corners.values())), axis=0, return_index=True, return_inverse=True)
    index_type = np.uint16 if len(first) < 0xFFFF else np.uint32
    return {key: values[first] for key, values in corners.items()}, indices.ravel().astype(index_type)


def _strongest(weights):
    """Each vertex's four strongest bones, and their weights."""
    weights = np.pad(weights, ((0, 0), (0, BONES_PER_VERTEX)))
    joints = np.argsort(-weights, axis=1, kind="stable")[:, :BONES_PER_VERTEX]
    kept = np.take_along_axis(weights, joints, axis=1)
    kept[kept < MIN_WEIGHT] = 0
    if not kept.any(axis=1).all():
        raise ValueError("a part of a skin has no weights")
    return np.where(kept > 0, joints, 0).astype(np.uint8), kept / kept.sum(axis=1, keepdims=True)


def _rotation_track(matrices):
    """Quaternions that each lie the short way from the one before."""
    track, previous = [], np.array([0, 0, 0, 1])
    for matrix in matrices:
        turn = quaternion(matrix) * MIRROR_ROTATION
        previous = turn if turn @ previous >= 0 else -turn
        track.append(previous)
    return np.array(track)
