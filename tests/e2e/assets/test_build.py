"""The generator's folder handling: re-runs remake exactly what changed, stale files go, other folders are
left alone; the tools give the same bytes on a machine that never ran them before."""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest
import unittest.mock
from pathlib import Path

TOOLS = Path(os.environ.get("BC_ASSET_TOOLS", str(Path(__file__).resolve().parents[3] / "assets" / "tools")))
sys.path.insert(0, str(TOOLS))
import build as asset_build  # noqa: E402
import sounds  # noqa: E402


def build(out, cache, src=None):
    argv = [sys.executable, str(TOOLS / "build.py"), "--out", str(out), "--cache", str(cache)]
    return subprocess.run(argv + (["--src", str(src)] if src else []), capture_output=True, text=True)


class BuildTest(unittest.TestCase):
    def test_rerun_is_incremental_and_removes_stale_files(self):
        with tempfile.TemporaryDirectory() as tmp:
            out, cache = Path(tmp) / "out", Path(tmp) / "cache.json"
            first = build(out, cache)
            self.assertEqual(first.returncode, 0, first.stderr)
            listing = (out / "assets.sha256").read_text()
            (out / "misc" / "leftover.png").write_bytes(b"old")
            (out / "sounds" / "bg.mp3").write_bytes(b"damaged")
            again = build(out, cache)
            self.assertEqual(again.returncode, 0, again.stderr)
            # Only the damaged file is made again; the leftover is gone; the bytes match the first build.
            self.assertIn("assets: 1 of ", again.stdout)
            self.assertFalse((out / "misc" / "leftover.png").exists())
            self.assertEqual((out / "assets.sha256").read_text(), listing)

    def test_an_edited_source_remakes_its_file_and_only_that(self):
        with tempfile.TemporaryDirectory() as tmp:
            src, out, cache = Path(tmp) / "src", Path(tmp) / "out", Path(tmp) / "cache.json"
            shutil.copytree(TOOLS.parent, src, ignore=shutil.ignore_patterns("__pycache__"))
            self.assertEqual(build(out, cache, src).returncode, 0)
            picture = out / "promotion" / "Adloading" / "bg.png"
            before = picture.read_bytes()
            svg = src / "pictures" / "promotion" / "Adloading" / "bg.svg"
            svg.write_text(svg.read_text().replace("</svg>", '<circle cx="480" cy="320" r="50" fill="#f00"/></svg>'))
            again = build(out, cache, src)
            self.assertEqual(again.returncode, 0, again.stderr)
            self.assertIn("assets: 1 of ", again.stdout)
            self.assertNotEqual(picture.read_bytes(), before)

    def test_refuses_a_folder_it_did_not_make(self):
        with tempfile.TemporaryDirectory() as tmp:
            keep = Path(tmp) / "notes.txt"
            keep.write_text("mine")
            done = build(Path(tmp), Path(tmp) / "cache.json")
            self.assertNotEqual(done.returncode, 0)
            self.assertIn("refusing", done.stderr)
            self.assertEqual(sorted(p.name for p in Path(tmp).iterdir()), ["notes.txt"])

    def test_a_spoken_line_is_the_same_on_first_and_later_runs(self):
        # A home folder the tools never ran in is what a new machine gives them; a second run in the same
        # home is what every later build sees.
        recipes = asset_build.load_recipes(TOOLS.parent / "sounds")
        steps = sounds.generate(recipes)["sounds/Exp/1.mp3"]
        made = []
        with tempfile.TemporaryDirectory() as tmp:
            for run, home in enumerate(["a", "b", "b"]):
                (Path(tmp) / home).mkdir(exist_ok=True)
                env = dict(asset_build.TOOL_ENV, HOME=str(Path(tmp) / home))
                out, work = Path(tmp) / f"{run}.mp3", Path(tmp) / f"work{run}"
                work.mkdir()
                with unittest.mock.patch.dict(asset_build.TOOL_ENV, env):
                    asset_build.sound_job("sounds/Exp/1.mp3", steps).make(out, work)
                made.append(out.read_bytes())
        self.assertEqual(made[0], made[1], "first runs in two new homes differ")
        self.assertEqual(made[1], made[2], "a first run differs from a later one")


if __name__ == "__main__":
    unittest.main()
