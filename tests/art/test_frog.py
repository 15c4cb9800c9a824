"""What the game relies on in the frog."""

import unittest

import numpy as np

from art.kit.posing import ROOT
from art.kit.space import length
from art.models import hats
from art.models.characters import frog_clothes, frog_gaits
from art.models.characters.frog import frog


class Frog(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.model = frog()

    def test_it_keeps_to_its_budget(self):
        self.assertLessEqual(sum(len(node.mesh) for node in self.model.nodes), 5000)

    def test_clothes_leave_out_the_skin_that_they_cover_whole(self):
        def shown(node, worn):
            names = node.parts(node.mesh.positions) if node.parts else [""] * len(node.mesh)
            return sum(not set(name.split()) & worn for name in names)

        # The heaviest outfits that a wardrobe puts together, each within the budget of a frog up close.
        cases = [(), ("crown",), ("t_shirt", "socks", "boots", "gloves", "top_hat"),
                 ("striped_jumper", "socks", "boots", "gloves", "crown"),
                 ("striped_jumper", "jacket", "socks", "boots", "gloves", "crown"), ("onesie", "boots", "party_hat")]  # fmt: skip
        for outfit in cases:
            garments = {piece for piece in outfit if piece in frog_clothes.COVERS}
            nodes = self.model.nodes + [getattr(frog_clothes, garment)().nodes[0] for garment in garments]
            hat = sum(len(getattr(hats, piece)()) for piece in set(outfit) - garments)
            self.assertLessEqual(sum(shown(node, garments) for node in nodes) + hat, 5000, outfit)
        jacket = frog_clothes.jacket().nodes[0]
        self.assertFalse(any(jacket.parts(jacket.mesh.positions)), "nothing is worn over a jacket")

    def test_each_level_is_thinner_farther_away_and_keeps_the_blend_shapes(self):
        for node in self.model.nodes:
            meshes = [node.mesh] + [mesh for _, mesh in node.levels]
            distances = [distance for distance, _ in node.levels]
            self.assertEqual(distances, sorted(set(distances)), node.name)
            for near, far in zip(meshes, meshes[1:]):
                self.assertLess(len(far), len(near) * 0.7, node.name)
                self.assertEqual(far.shape_names, near.shape_names, node.name)

    def test_a_far_frog_in_the_heaviest_clothes_costs_less_than_three_fifths_of_a_near_one(self):
        heaviest = [frog_clothes.striped_jumper, frog_clothes.jacket, frog_clothes.socks, frog_clothes.boots,
                    frog_clothes.gloves]  # fmt: skip
        parts = self.model.nodes + [garment().nodes[0] for garment in heaviest]
        self.assertLessEqual(sum(len(node.levels[-1][1]) for node in parts), 5000 * 0.6)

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
