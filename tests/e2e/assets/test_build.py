"""The generator's folder handling: re-runs make nothing new, stale files go, other folders are left alone."""

import os
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

TOOLS = Path(os.environ.get("BC_ASSET_TOOLS", str(Path(__file__).resolve().parents[3] / "assets" / "tools")))


def build(out, cache):
    return subprocess.run([sys.executable, str(TOOLS / "build.py"), "--out", str(out), "--cache", str(cache)],
                          capture_output=True, text=True)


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
            self.assertIn("1 of ", again.stdout)
            self.assertFalse((out / "misc" / "leftover.png").exists())
            self.assertEqual((out / "assets.sha256").read_text(), listing)

    def test_refuses_a_folder_it_did_not_make(self):
        with tempfile.TemporaryDirectory() as tmp:
            keep = Path(tmp) / "notes.txt"
            keep.write_text("mine")
            done = build(Path(tmp), Path(tmp) / "cache.json")
            self.assertNotEqual(done.returncode, 0)
            self.assertIn("refusing", done.stderr)
            self.assertEqual(sorted(p.name for p in Path(tmp).iterdir()), ["notes.txt"])


if __name__ == "__main__":
    unittest.main()
