"""The asset checker finds the faults it exists for: each case breaks one thing in a small valid folder."""

import copy
import hashlib
import json
import os
import struct
import sys
import tempfile
import unittest
import zlib
from pathlib import Path

sys.path.insert(0, os.environ.get("BC_ASSET_TOOLS", str(Path(__file__).resolve().parents[3] / "assets" / "tools")))
import check  # noqa: E402


def png(w, h):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
    rows = b"".join(b"\0" + b"\0\0\0\0" * w for _ in range(h))
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b""))


# 64 kbit/s, 44.1 kHz MPEG-1 layer III frames of silence: 208 bytes each, 1152 samples.
MP3_FRAME = b"\xff\xfb\x50\xc4" + b"\0" * 204

POPUP = {
    "root": {"name": "root", "type": "node", "size": [960, 640], "children": [
        {"name": "button", "type": "file", "file": "button.csb", "x": 100, "y": 100, "size": [80, 80]},
        {"name": "text", "type": "node", "x": 480, "y": 1000, "children": [
            {"name": "yes", "type": "sprite", "picture": "misc/yes.png", "x": -60, "y": 0},
            {"name": "no", "type": "sprite", "picture": "yes.png", "x": 60, "y": 0}]}]},
    "timeline": {"fps": 30, "duration": 30, "animations": {"in": [0, 15], "out": [16, 30]}, "tracks": [
        {"node": "text", "property": "position",
         "keys": [{"frame": 0, "value": [480, 1000], "ease": "backOut"}, {"frame": 15, "value": [480, 320]},
                  {"frame": 30, "value": [480, 1000]}]}]}}
BUTTON = {"root": {"name": "root", "type": "node", "size": [80, 80], "children": [
    {"name": "inner", "type": "sprite", "picture": "misc/yes.png", "x": 40, "y": 40}]}}
MANIFEST = {"searchPaths": ["misc", "scenes", "sounds"], "files": {
    "popup.csb": {"children": ["text/yes", "text/no", "button/inner"], "animations": ["in", "out"],
                  "offscreen": [{"node": "text", "at": [0, "out"], "clearance": 200}],
                  "hitArea": ["text/yes", "button"]},
    "click.mp3": {"maxSeconds": 1}}}


class Fixture:
    """A valid folder; `files` maps a root-relative path to bytes or a JSON document."""

    def __init__(self):
        self.files = {"scenes/popup.csb": copy.deepcopy(POPUP), "scenes/button.csb": copy.deepcopy(BUTTON),
                      "misc/yes.png": png(100, 100), "sounds/click.mp3": MP3_FRAME * 5}
        self.manifest = copy.deepcopy(MANIFEST)
        self.after_listing = {}

    def run(self):
        with tempfile.TemporaryDirectory() as tmp:
            root = Path(tmp)
            listing = ""
            for rel, content in sorted(self.files.items()):
                data = content if isinstance(content, bytes) else json.dumps(content).encode()
                (root / rel).parent.mkdir(parents=True, exist_ok=True)
                (root / rel).write_bytes(data)
                listing += f"{hashlib.sha256(data).hexdigest()}  {rel}\n"
            (root / check.LISTING).write_text(listing)
            for rel, data in self.after_listing.items():
                (root / rel).write_bytes(data)
            checker = check.Checker(root, self.manifest)
            errors = checker.run()
            self.warnings = checker.warnings
            return errors


def popup(f):
    return f.files["scenes/popup.csb"]


def text_track(f):
    return popup(f)["timeline"]["tracks"][0]


FAULTS = [
    ("a child the game looks up is missing",
     lambda f: popup(f)["root"]["children"][1]["children"].pop(1), 'no child "text/no"'),
    ("a child of an embedded file is missing",
     lambda f: f.files["scenes/button.csb"]["root"]["children"].clear(), 'no child "button/inner"'),
    ("an animation the game plays is missing",
     lambda f: popup(f)["timeline"]["animations"].pop("out"), 'no animation "out"'),
    ("a sprite names a picture that is not there",
     lambda f: popup(f)["root"]["children"][1]["children"][0].update(picture="misc/nope.png"),
     '"misc/nope.png" does not resolve'),
    ("a file the game asks for is not built",
     lambda f: f.files.pop("sounds/click.mp3"), '"click.mp3" does not resolve'),
    ("the panel rests on screen at frame 0",
     lambda f: text_track(f)["keys"][0].update(value=[480, 320]), "touches could reach it"),
    ("the panel stays on screen after it leaves",
     lambda f: text_track(f)["keys"][2].update(value=[480, 700]), "touches could reach it"),
    ("a track names a node that does not exist",
     lambda f: text_track(f).update(node="txt"), "reaches no node"),
    ("keys out of order",
     lambda f: text_track(f)["keys"].reverse(), "keys must be sorted"),
    ("a key past the last frame",
     lambda f: text_track(f)["keys"][2].update(frame=31), "keys must be sorted"),
    ("a tween cut off by the end of its animation",
     lambda f: text_track(f)["keys"][1].update(frame=18), 'cut off by the end of "in"'),
    ("an unknown ease",
     lambda f: text_track(f)["keys"][0].update(ease="bouncy"), 'unknown ease "bouncy"'),
    ("a track moved by two animations that play together",
     lambda f: f.manifest["files"]["popup.csb"].update(together=[["in", "out"]]), 'has keys in both "in" and "out"'),
    ("a popup button over a button the screen below tests first",
     lambda f: f.manifest["files"]["popup.csb"].update(clearOf=[{"nodes": ["text/yes"], "at": "in",
                                                                   "file": "button.csb", "others": ["inner"]}])
     or text_track(f)["keys"][1].update(value=[100, 40]), '"text/yes" overlaps "inner" of button.csb'),
    ("a placement rule names an animation the file lacks",
     lambda f: f.manifest["files"]["popup.csb"].update(hitArea=[{"node": "button", "at": "gone"}]),
     'names no animation "gone"'),
    ("a layer's button over a button the code places, once the code has moved it",
     lambda f: f.manifest["files"]["popup.csb"].update(clearOf=[{"nodes": ["text/yes"], "moved": {"text/yes": [0, -680]},
                                                                   "picture": "misc/yes.png", "places": [[480, 320]]}]),
     '"text/yes" overlaps misc/yes.png at (480, 320)'),
    ("a button that an animation shrinks with a one-number scale",
     lambda f: f.manifest["files"]["popup.csb"].update(hitArea=[{"node": "button", "at": "in"}])
     or popup(f)["timeline"]["tracks"].append({"node": "button", "property": "scale",
                                                "keys": [{"frame": 0, "value": 1}, {"frame": 15, "value": 0.3}]}),
     '"button" has a hit area of 24 x 24'),
    ("a button too small for a finger",
     lambda f: popup(f)["root"]["children"][0].update(size=[20, 20]), '"button" has a hit area of 20 x 20'),
    ("a file changed after the build",
     lambda f: f.after_listing.update({"misc/yes.png": png(90, 90)}), "differs from the hash"),
    ("a sound that is not an MP3 stream",
     lambda f: f.files.update({"sounds/click.mp3": b"ID3\x03" + MP3_FRAME}), "not an untagged MP3 stream"),
    ("a sound longer than its limit",
     lambda f: f.files.update({"sounds/click.mp3": MP3_FRAME * 60}), "more than 1 s"),
    ("a picture that is not a PNG",
     lambda f: f.files.update({"misc/yes.png": b"GIF89a"}), "not a PNG picture"),
]


class CheckerTest(unittest.TestCase):
    def test_valid_folder_passes(self):
        self.assertEqual(Fixture().run(), [])

    def test_each_fault_is_reported(self):
        for what, breaks, expected in FAULTS:
            with self.subTest(what):
                f = Fixture()
                breaks(f)
                errors = f.run()
                self.assertTrue(any(expected in e for e in errors), f"{expected!r} not in {errors}")

    def test_unused_file_is_a_warning(self):
        f = Fixture()
        f.files["misc/old.png"] = png(4, 4)
        checker_errors = f.run()
        self.assertEqual(checker_errors, [])
        self.assertEqual(f.warnings, ["misc/old.png: no manifest entry or scene file uses it"])

    def test_manifest_parts_merge_and_a_name_listed_twice_is_reported(self):
        with tempfile.TemporaryDirectory() as tmp:
            main = Path(tmp) / "manifest.json"
            main.write_text(json.dumps(MANIFEST))
            (Path(tmp) / "manifest.d").mkdir()
            (Path(tmp) / "manifest.d" / "kitchen.json").write_text(
                json.dumps({"files": {"pan.png": {}, "click.mp3": {}}}))
            merged, errors = check.load_manifest(main)
        self.assertIn("pan.png", merged["files"])
        self.assertEqual(errors, ["kitchen.json: click.mp3 is listed twice"])

    def test_bare_names_resolve_through_the_search_paths_in_order(self):
        f = Fixture()
        f.files["misc/click.mp3"] = MP3_FRAME * 2
        f.manifest["files"]["click.mp3"]["minSeconds"] = 0.1
        # misc comes before sounds, so the two-frame file (0.05 s) is the one the game would play.
        self.assertTrue(any("misc/click.mp3: lasts 0.05 s" in e for e in f.run()))


if __name__ == "__main__":
    unittest.main()
