"""The command, run on a copy of the kit with families of the test's own."""

import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

from art.build import KINDS, SOURCE_ROOT

BLOCK = """
from art.kit.assets import asset
from art.kit.shapes import box
from art.models.toys.sizes import WIDTH

@asset
def block():
    return box(WIDTH, 1, 1, "red")
"""


class Build(unittest.TestCase):
    def setUp(self):
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        shutil.copytree(SOURCE_ROOT / "art", self.root / "art", ignore=shutil.ignore_patterns(*KINDS, "__pycache__"))
        self.write("art/models/toys/blocks.py", BLOCK)
        self.write("art/models/toys/sizes.py", "WIDTH = 1")
        self.block = self.root / "out/models/toys/block.glb"

    def write(self, path, text):
        (self.root / path).parent.mkdir(parents=True, exist_ok=True)
        (self.root / path).write_text(text)

    def build(self):
        command = [sys.executable, "-B", "-m", "art", "--out", "out"]
        return subprocess.run(command, cwd=self.root, check=True, capture_output=True, text=True).stdout

    def test_it_makes_only_what_is_missing_or_changed_and_the_same_bytes_each_time(self):
        self.build()
        first = self.block.read_bytes()
        self.assertIn("up to date", self.build())
        self.block.unlink()
        self.build()
        self.assertEqual(self.block.read_bytes(), first)
        self.write("art/models/toys/sizes.py", "WIDTH = 2")
        self.build()
        self.assertNotEqual(self.block.read_bytes(), first)

    def test_it_removes_what_is_no_longer_declared_and_nothing_else(self):
        self.write("out/fonts/text.ttf", "")
        self.build()
        self.write("art/models/toys/blocks.py", BLOCK.replace("def block", "def brick"))
        self.build()
        self.assertFalse(self.block.exists())
        self.assertTrue(self.block.with_name("brick.glb").exists())
        self.assertTrue((self.root / "out/fonts/text.ttf").exists())

    def test_a_maker_that_fails_fails_the_build(self):
        self.write("art/models/toys/sizes.py", "WIDTH = None")
        with self.assertRaises(subprocess.CalledProcessError):
            self.build()
