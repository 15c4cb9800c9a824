"""What the game relies on in the frog."""

import unittest

import numpy as np

from art.kit.posing import ROOT
from art.kit.space import length
from art.models.characters import frog_gaits
from art.models.characters.frog import frog


class Frog(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.model = frog()

    def test_it_keeps_to_its_budget(self):
        self.assertLessEqual(sum(len(node.mesh) for node in self.model.nodes), 5000)

    def test_loops_end_as_they_begin(self):
        for clip in (clip for clip in self.model.clips if clip.loop):
            for bone in self.model.skeleton.bones:
                for first, last in zip(clip.poses[0].placement(bone), clip.poses[-1].placement(bone)):
                    np.testing.assert_allclose(first, last, atol=1e-4, err_msg=f"{clip.name}, {bone}")

    def test_toes_on_the_ground_do_not_slide_against_the_root_motion(self):
        def toe(pose):
            position, turn = pose.placement("LeftFoot")
            return pose.positions[ROOT] + pose.rotations[ROOT] @ (position + turn @ frog_gaits.TOE_TIP)

        for clip in (clip for clip in self.model.clips if clip.name.startswith(("walk", "run", "turn"))):
            with self.subTest(clip.name):
                stance = frog_gaits.TURN_RATES[clip.name.split("_")[0]][0].stance
                down = np.abs(clip.times / clip.times[-1] - frog_gaits.MID_STANCE["Left"]) < stance / 2
                toes = np.array([toe(pose) for pose in clip.poses])[down]
                self.assertLess(length(toes - toes[0] * (1, 0, 1)).max(), 0.002)
