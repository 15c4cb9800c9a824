"""What the older frog's machines rely on in its clips, and what the game relies on in the pigs."""

import json
import unittest
from pathlib import Path

import numpy as np

from art.kit.assets import declared_in
from art.kit.model import Model
from art.models import accessories
from art.models.characters import frog_dances
from art.models.characters.frog import coloured_frog
from art.models.frogs import moves
from art.models.frogs.frog import COLOURS, frog
from art.models.pigs.pig import coloured_pig

MACHINES = Path(__file__).resolve().parents[2] / "content/animators/frogs"
BUDGET = 5000


def _clips_named(machine):
    """Every clip that a machine's states play, through their blend trees."""

    def walk(motion):
        yield from [motion["clip"]] if "clip" in motion else []
        for child in motion.get("children", []):
            yield from walk(child)

    return {clip for layer in machine["layers"] for state in layer["states"] for clip in walk(state.get("motion", {}))}


class OlderFrog(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.model = frog()
        cls.clips = {clip.name: clip for clip in cls.model.clips}
        cls.machines = {path.stem: json.loads(path.read_text()) for path in MACHINES.glob("*.json")}

    def test_every_clip_that_a_machine_plays_is_in_the_model_with_its_curves(self):
        for name, machine in self.machines.items():
            declared = {parameter["name"] for parameter in machine["parameters"]}
            for clip in _clips_named(machine):
                model, _, clip = clip.partition("|")
                self.assertEqual(model, "frogs/frog", name)
                self.assertIn(clip, self.clips, name)
                # An animator writes only the parameters that it declares.
                self.assertLessEqual(set(self.clips[clip].curves), declared, f"{name}: {clip}")

    def test_the_standing_and_fight_machines_answer_each_stand_style(self):
        def styles(machine):
            layer = machine["layers"][0]
            names = {state["name"] for state in layer["states"]}
            chosen = {}
            for transition in layer["fromAny"]:
                for condition in transition["when"]:
                    if condition.startswith("StandStyle == "):
                        self.assertIn(transition["to"], names)
                        chosen[int(condition.split()[-1])] = transition["to"]
            return chosen

        expressions = [1, 2, 5, 8, 10, 12, 17, 18, 20, 24, 31, 33, 40, 48, 49]
        expected = expressions + list(moves.ATTACKS) + list(frog_dances.DANCES) + list(frog_dances.TAUNTS)
        self.assertEqual(sorted(styles(self.machines["standing"])), sorted(expected))
        self.assertEqual(sorted(styles(self.machines["fight"])), sorted(moves.ATTACKS))
        # The game reads these states by name.
        for machine, state in (("grounded_run", "Grounded"), ("grounded_run", "Jumping"), ("standing", "Idle")):
            self.assertIn(state, {each["name"] for each in self.machines[machine]["layers"][0]["states"]})

    def test_a_foot_is_down_on_the_footstep_curve_just_after_each_step_lands(self):
        for clip in self.clips.values():
            with self.subTest(clip.name):
                keys = np.array(clip.curves["Footstep"])
                self.assertTrue(np.all(np.diff(keys[:, 0]) >= 0))
                self.assertAlmostEqual(keys[-1, 0], clip.times[-1])
                steps = [time for time, name, *_ in clip.events if name == "MakeStep"]
                for time in steps:
                    self.assertGreater(abs(np.interp(time + 0.03, *keys.T)), 0.2, time)
                # Between steps it lifts, or a step would sound only once.
                self.assertLess(min(abs(keys[:, 1])), 0.2)
                if clip.loop:
                    self.assertEqual(keys[0, 1], keys[-1, 1])

    def test_the_capsule_shrinks_as_far_as_the_hips_sink(self):
        curves = {name: np.array(self.clips[name].curves["ScaleOffsetCapsule"])[:, 1]
                  for name in ("idle", "land_hard", "limp")}  # fmt: skip
        self.assertLess(curves["idle"].max(), 0.05)
        self.assertGreater(curves["land_hard"].max(), 0.3)
        self.assertGreater(curves["limp"].min(), 0.4)

    def test_the_cough_coughs_out_a_fart(self):
        self.assertIn("CoughFart", [name for _, name, *_ in self.clips[moves.EXPRESSIONS[20]].events])

    def test_loops_end_as_they_begin(self):
        for clip in (clip for clip in self.model.clips if clip.loop):
            for bone in self.model.skeleton.bones:
                for first, last in zip(clip.poses[0].placement(bone), clip.poses[-1].placement(bone)):
                    np.testing.assert_allclose(first, last, atol=1e-4, err_msg=f"{clip.name}, {bone}")


class Pigs(unittest.TestCase):
    def test_each_stands_on_the_ground_within_the_budget_and_thins_with_distance(self):
        for build, colours in (("pig", ("pink", "peach", "soil")), ("tiny", ("blush", "pink", "brown"))):
            with self.subTest(build):
                model = coloured_pig(build, **dict(zip(("skin", "snout", "hooves"), colours)))
                self.assertLessEqual(sum(len(node.mesh) for node in model.nodes), BUDGET)
                body = model.nodes[0]
                self.assertAlmostEqual(body.mesh.positions[..., 1].min(), 0, delta=0.015)
                for near, (_, far) in zip([body.mesh] + [mesh for _, mesh in body.levels], body.levels):
                    self.assertLess(len(far), len(near) * 0.7)
                weights = body.mesh.channels["weights"]
                np.testing.assert_allclose(weights.sum(axis=-1), 1, atol=1e-6)


class Accessories(unittest.TestCase):
    def test_the_heaviest_hat_mask_and_pack_keep_the_older_frog_within_its_budget(self):
        def triangles(made):
            return sum(len(node.mesh) for node in made.nodes if node.mesh) if isinstance(made, Model) else len(made)

        slots = {"hat": 0, "face": 0, "back": 0}
        for name, maker in declared_in(accessories.__name__):
            slot = "face" if name.startswith(("facemask", "sunglasses")) else "back" if "pac" in name else "hat"
            slots[slot] = max(slots[slot], triangles(maker()))
        body = sum(len(node.mesh) for node in coloured_frog(**COLOURS).nodes)
        self.assertLessEqual(body + sum(slots.values()), BUDGET, slots)
