"""The modelling and posing kit."""

import unittest

import numpy as np

from art.kit import sculpt, shapes, synth
from art.kit.mesh import face_normals
from art.kit.posing import Pose, keyed
from art.kit.space import FORWARD, length, vector
from art.models.characters.frog_skeleton import SKELETON


def volume(mesh):
    """Right only for a mesh that is closed and faces outwards, as it is measured from a far point."""
    return np.sum(face_normals(mesh.positions) * (mesh.positions[:, 0] + (5, 7, 9))) / 6


class Modelling(unittest.TestCase):
    def test_solids_are_closed_and_face_outwards(self):
        ball = sculpt.sculpt(sculpt.ellipsoid((0, 0, 0), 1), [-1.3] * 3, [1.3] * 3, "red", 600, cell=0.1)
        self.assertLessEqual(len(ball), 600)
        notched = [(0, 0), (0, 2), (1, 2), (1, 1), (2, 1), (2, 0)]
        cases = {
            "box": (shapes.box(1, 2, 3, "red"), 6),
            "bevelled box": (shapes.box(1, 2, 3, "red", bevel=0.05), 5.97),
            "reflected box": (shapes.box(1, 2, 3, "red").scaled(x=-1), 6),
            "cylinder": (shapes.cylinder(1, 2, "red", sides=48), 2 * np.pi),
            "torus": (shapes.torus(2, 0.5, "red", 48, 24), np.pi**2),
            "tube": (shapes.tube([(0, 0, 0), (0, 1, 0), (0, 2, 0)], 1, "red", sides=48), 2 * np.pi),
            "concave prism": (shapes.prism(notched, 2, "red"), 6),
            "sculpted ball": (ball, 4 / 3 * np.pi),
            "painted ball": (ball.painted("blue", where=lambda points: points[..., 1] - 0.3), 4 / 3 * np.pi),
        }
        for name, (mesh, expected) in cases.items():
            with self.subTest(name):
                self.assertAlmostEqual(volume(mesh) / expected, 1, delta=0.03)
                self.assertTrue(np.all(np.sum(face_normals(mesh.positions) * mesh.channels["normal"].sum(1), 1) > 0))


    def test_a_picture_laid_on_a_face_spans_it_and_leaves_the_other_faces(self):
        block = shapes.box(2, 1, 0.2, "red")
        labelled = block.mapped(origin=(-1, 0, -0.1), right=(2, 0, 0), up=(0, 1, 0)) + shapes.box(1, 1, 1, "red")
        uv = labelled.channels["uv"]
        front = np.isclose(labelled.channels["normal"][:, 0, 2], -1) & (labelled.positions[:, 0, 2] < -0.05)
        self.assertEqual(np.sum(front[: len(block)]), 2)
        self.assertTrue(np.allclose(uv[front].reshape(-1, 2).min(0), (0, 0)))
        self.assertTrue(np.allclose(uv[front].reshape(-1, 2).max(0), (1, 1)))
        self.assertTrue(np.all(uv[~front] == 0), "the back, the sides and the joined box take none")
        corners = {tuple(np.round(point, 3)): tuple(np.round(at, 3)) for point, at in zip(labelled.positions[front].reshape(-1, 3), uv[front].reshape(-1, 2))}
        self.assertEqual(corners[(1, 1, -0.1)], (1, 1), "top right, as seen from in front, looking along +z")


class Posing(unittest.TestCase):
    def test_a_limb_meets_a_near_target_and_stretches_towards_a_far_one(self):
        pose = Pose(SKELETON)
        pose.turn("Hips", 20, 30, 10)
        pose.reach("LeftFoot", vector(-0.2, 0.3, 0.1), FORWARD)
        self.assertLess(length(pose.placement("LeftFoot")[0] - (-0.2, 0.3, 0.1)), 1e-6)
        pose.reach("LeftFoot", vector(0, -9, 0), FORWARD)
        self.assertAlmostEqual(length(pose.placement("LeftFoot")[0] - pose.placement("LeftThigh")[0]), 0.6, 2)

    def test_a_value_that_a_key_leaves_out_is_held_still(self):
        values_at = keyed({0: {"x": 0}, 1: {"x": 2}, 2: {}, 3: {"x": 5}})
        self.assertEqual([values_at(time)["x"] for time in (0, 1, 1.3, 1.8, 3)], [0, 2, 2, 2, 5])


class Sound(unittest.TestCase):
    def test_a_sound_that_clips_is_refused(self):
        with self.assertRaises(ValueError):
            synth.encode(1.2 * synth.tone(0.1, 440))
