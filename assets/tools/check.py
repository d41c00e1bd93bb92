#!/usr/bin/env python3
"""Checks a built runtime asset folder against assets/manifest.json.

Sections: name resolution (the game's search paths), scene-file reading and timeline sampling, the
per-file checks, the placement guarantees, the folder listing, and the determinism rebuild.

What it verifies:
- every file the manifest names resolves the way the game asks for it, with every listed child path
  and animation;
- every scene file is well formed: known node types and properties, tracks that reach a node, keys in
  order and inside the timeline, pictures, particle files and embedded files that resolve;
- every particle texture resolves; pictures are PNGs; sounds are untagged MP3 or WAV, long enough;
- the placement guarantees the screens rely on (a panel off screen at rest, a button whose position no
  track moves, a hit area that is not empty);
- assets.sha256 matches the folder; files nothing uses are listed as warnings;
- with --rebuild, a fresh build into a scratch folder gives the same bytes.
"""

import argparse
import hashlib
import json
import struct
import subprocess
import sys
import tempfile
from pathlib import Path

sys.dont_write_bytecode = True  # keep the source tree clean

TOOLS = Path(__file__).resolve().parent
NODE_TYPES = {"node", "sprite", "particle", "file"}
PROPERTIES = {"position", "scale", "rotation", "opacity", "visible", "color", "picture"}
EASES = {"linear", "sineIn", "sineOut", "sineInOut", "quadIn", "quadOut", "quadInOut", "cubicIn", "cubicOut",
         "cubicInOut", "backIn", "backOut", "backInOut", "bounceOut", "elasticOut", "constant"}
LISTING = "assets.sha256"


class Checker:
    def __init__(self, root, manifest):
        self.root = Path(root)
        self.manifest = manifest
        self.search = [""] + manifest.get("searchPaths", [])
        self.errors = []
        self.warnings = []
        self.reached = set()
        self.docs = {}

    def error(self, where, text):
        self.errors.append(f"{where}: {text}")

    # --- names -------------------------------------------------------------------------------------
    def resolve(self, name):
        """Root-relative path of `name` as the game finds it (root first, then each search path), or None."""
        for prefix in self.search:
            rel = f"{prefix}/{name}" if prefix else name
            if (self.root / rel).is_file():
                return rel
        return None

    def need(self, where, name):
        rel = self.resolve(name)
        if rel is None:
            self.error(where, f'"{name}" does not resolve')
        else:
            self.reached.add(rel)
        return rel

    # --- scene files -------------------------------------------------------------------------------
    def scene(self, rel):
        if rel not in self.docs:
            try:
                self.docs[rel] = json.loads((self.root / rel).read_text(encoding="utf-8"))
            except (OSError, ValueError) as e:
                self.error(rel, f"not a readable scene file ({e})")
                self.docs[rel] = None
        return self.docs[rel]

    def children(self, node, seen=()):
        """A node's children, with an embedded file's root children in front of the node's own."""
        kids = list(node.get("children", []))
        if node.get("type") == "file":
            rel = self.resolve(node.get("file", ""))
            if rel and rel not in seen:
                doc = self.scene(rel)
                if doc:
                    kids = list(doc["root"].get("children", [])) + kids
        return kids

    def find(self, root, path):
        node = root
        for part in [p for p in path.split("/") if p]:
            node = next((c for c in self.children(node) if c.get("name") == part), None)
            if node is None:
                return None
        return node

    def check_node(self, rel, node, path):
        where = f"{rel} {path or '(root)'}"
        kind = node.get("type", "node")
        if kind not in NODE_TYPES:
            self.error(where, f'unknown node type "{kind}"')
        if kind == "sprite":
            self.need(where, node.get("picture", ""))
        elif kind == "particle":
            p = self.need(where, node.get("file", ""))
            if p:
                self.check_particle(p)
        elif kind == "file":
            p = self.need(where, node.get("file", ""))
            if p and p != rel:
                self.check_scene(p)
        names = [c.get("name") for c in node.get("children", [])]
        for c in node.get("children", []):
            self.check_node(rel, c, f"{path}/{c.get('name', '')}".lstrip("/"))
        dupes = sorted({n for n in names if n and names.count(n) > 1})
        if dupes:
            self.error(where, "children with the same name: " + ", ".join(dupes))

    def check_scene(self, rel):
        if ("scene", rel) in self.reached:
            return
        self.reached.add(("scene", rel))
        doc = self.scene(rel)
        if not doc or "root" not in doc:
            if doc is not None:
                self.error(rel, "no root node")
            return
        self.check_node(rel, doc["root"], "")
        tl = doc.get("timeline")
        if not tl:
            return
        duration = tl.get("duration", 0)
        for name, (start, end) in tl.get("animations", {}).items():
            if not 0 <= start <= end <= duration:
                self.error(rel, f'animation "{name}" [{start}, {end}] is outside 0..{duration}')
        for t in tl.get("tracks", []):
            where = f"{rel} track {t.get('node')!r} {t.get('property')}"
            self.check_cut_tweens(where, t, tl.get("animations", {}))
            if self.find(doc["root"], t.get("node", "")) is None:
                self.error(where, "reaches no node")
            if t.get("property") not in PROPERTIES:
                self.error(where, "unknown property")
            frames = [k["frame"] for k in t.get("keys", [])]
            if not frames or frames != sorted(set(frames)) or frames[0] < 0 or frames[-1] > duration:
                self.error(where, f"keys must be sorted, distinct and inside 0..{duration}: {frames}")
            for k in t.get("keys", []):
                if k.get("ease", "linear") not in EASES:
                    self.error(where, f'unknown ease "{k.get("ease")}"')
                if t.get("property") == "picture":
                    self.need(where, k.get("value", ""))

    def check_cut_tweens(self, where, track, anims):
        """An animation stops on its end frame, so a tween that starts inside it and ends after it is
        left half-way (a button stuck mid-bounce)."""
        keys = sorted(track.get("keys", []), key=lambda k: k.get("frame", 0))
        for k0, k1 in zip(keys, keys[1:]):
            if (track.get("property") in ("visible", "picture") or k0.get("ease") == "constant"
                    or k0.get("value") == k1.get("value")):
                continue
            for name, (start, end) in anims.items():
                if start <= k0["frame"] < end < k1["frame"]:
                    self.error(where, f'tween from frame {k0["frame"]} to {k1["frame"]} is cut off by the end of '
                                      f'"{name}" at frame {end}')

    def check_particle(self, rel):
        if ("particle", rel) in self.reached:
            return
        self.reached.add(("particle", rel))
        try:
            doc = json.loads((self.root / rel).read_text(encoding="utf-8"))
        except (OSError, ValueError) as e:
            self.error(rel, f"not a readable particle file ({e})")
            return
        if "texture" in doc:
            self.need(rel, doc["texture"])

    # --- timeline sampling -------------------------------------------------------------------------
    @staticmethod
    def sample(doc, path, prop, frame, static):
        """The value a timeline gives `path`.`prop` at `frame` (held after the last key), or `static`."""
        for t in doc.get("timeline", {}).get("tracks", []):
            if t["node"] == path and t["property"] == prop:
                keys = t["keys"]
                before = [k for k in keys if k["frame"] <= frame]
                if not before:
                    return static
                k0 = before[-1]
                after = [k for k in keys if k["frame"] > frame]
                if not after or k0.get("ease") == "constant" or prop in ("visible", "picture"):
                    return k0["value"]
                k1 = after[0]
                u = (frame - k0["frame"]) / (k1["frame"] - k0["frame"])
                a, b = k0["value"], k1["value"]
                if isinstance(a, list):
                    return [x + (y - x) * u for x, y in zip(a, b)]
                return a + (b - a) * u
        return static

    def frame_of(self, rel, doc, at):
        """The frame a rule names: a number, or the last frame of an animation; None (reported) if the
        file has no such animation."""
        if isinstance(at, int):
            return at
        anims = doc.get("timeline", {}).get("animations", {})
        if at not in anims:
            self.error(rel, f'a placement rule names no animation "{at}"')
            return None
        return anims[at][1]

    # --- guarantees --------------------------------------------------------------------------------
    def rule_frames(self, rel, doc, rules, kind):
        """(rule, node, animation, frame) for every frame a rule of `kind` names, for nodes that exist
        (a missing one is reported as a missing child)."""
        for rule in rules.get(kind, []):
            node = self.find(doc["root"], rule["node"])
            if node is None:
                continue
            for at in rule["at"]:
                f = self.frame_of(rel, doc, at)
                if f is not None:
                    yield rule, node, at, f

    def check_guarantees(self, rel, doc, rules):
        root = doc["root"]
        for rule, node, at, f in self.rule_frames(rel, doc, rules, "offscreen"):
            x, y = self.sample(doc, rule["node"], "position", f, [node.get("x", 0), node.get("y", 0)])
            gap = max(-x, x - 960, -y, y - 640)
            if gap < rule["clearance"]:
                self.error(rel, f'"{rule["node"]}" at ({x:.0f}, {y:.0f}) in frame {f} ({at}) is within '
                                f'{rule["clearance"]} of the screen; touches could reach it')
        for rule, node, at, f in self.rule_frames(rel, doc, rules, "onscreen"):
            x, y = self.sample(doc, rule["node"], "position", f, [node.get("x", 0), node.get("y", 0)])
            if not (0 <= x <= 960 and 0 <= y <= 640):
                self.error(rel, f'"{rule["node"]}" is off screen at ({x:.0f}, {y:.0f}) in frame {f} ({at})')
        for pair in rules.get("together", []):
            # Two animations played at once by two timelines of the file: a track reaching into both
            # ranges would be moved by both timelines each frame.
            anims = doc.get("timeline", {}).get("animations", {})
            if not all(a in anims for a in pair):
                continue
            for t in doc.get("timeline", {}).get("tracks", []):
                frames = [k["frame"] for k in t["keys"]]
                if all(frames[0] <= anims[a][1] and frames[-1] >= anims[a][0] for a in pair):
                    self.error(rel, f'track {t["node"]!r} {t["property"]} has keys in both "{pair[0]}" and '
                                    f'"{pair[1]}", which play together')
        for rule in rules.get("clearOf", []):
            self.check_clear_of(rel, doc, rule)
        for rule in rules.get("unkeyed", []):
            for t in doc.get("timeline", {}).get("tracks", []):
                if t["node"] == rule["node"] and t["property"] == rule["property"]:
                    self.error(rel, f'a track keys {rule["property"]} of "{rule["node"]}", which the code sets itself')
        for rule, node, at, f in self.rule_frames(rel, doc, rules, "hidden"):
            shown = self.sample(doc, rule["node"], "visible", f, node.get("visible", True))
            alpha = self.sample(doc, rule["node"], "opacity", f, node.get("opacity", 255))
            if shown and alpha > 0:
                self.error(rel, f'"{rule["node"]}" is visible in frame {f} ({at})')
        for rule in rules.get("hitArea", []):
            # A plain name is checked as the file leaves it; {"node", "at"} once a timeline has run.
            path, at = (rule, None) if isinstance(rule, str) else (rule["node"], rule["at"])
            node = self.find(root, path)
            if node is None:
                continue
            w, h = self.content_size(node)
            sx, sy = self.scale_of(node)
            if at is not None:
                f = self.frame_of(rel, doc, at)
                if f is None:
                    continue
                sx, sy = scale_pair(self.sample(doc, path, "scale", f, [sx, sy]))
            if w * abs(sx) < 40 or h * abs(sy) < 40:
                self.error(rel, f'"{path}" has a hit area of {w * sx:.0f} x {h * sy:.0f}; a finger needs more')

    def screen_box(self, doc, path, frame):
        """[x0, y0, x1, y1] of a node in the file root's space at `frame`, for roots laid on the screen
        as they are (ancestors are taken as unscaled and unrotated, which holds for the files checked)."""
        node, ox, oy, walked = doc["root"], 0.0, 0.0, []
        for part in [p for p in path.split("/") if p]:
            node = next((c for c in self.children(node) if c.get("name") == part), None)
            if node is None:
                return None
            walked.append(part)
            x, y = self.sample(doc, "/".join(walked), "position", frame, [node.get("x", 0), node.get("y", 0)])
            ox, oy = ox + x, oy + y
        w, h = self.content_size(node)
        sx, sy = scale_pair(self.sample(doc, path, "scale", frame, list(self.scale_of(node))))
        default_anchor = [0.5, 0.5] if node.get("type") == "sprite" else [0, 0]
        ax, ay = node.get("anchor", default_anchor)
        w, h = w * abs(sx), h * abs(sy)
        return [ox - ax * w, oy - ay * h, ox + (1 - ax) * w, oy + (1 - ay) * h]

    def check_clear_of(self, rel, doc, rule):
        """Buttons of a layer that must not lie over buttons tested before them: those of the scene file
        below ("file", "others") or buttons the code places ("picture" centred at each of "places").
        "moved" gives the offset by which the code shifts a node after loading the file."""
        frame = self.frame_of(rel, doc, rule.get("at", 0))
        if frame is None:
            return
        others = []
        if "file" in rule:
            other_rel = self.resolve(rule["file"])
            other = self.scene(other_rel) if other_rel else None
            if other:
                others += [(f'"{p}" of {rule["file"]}', self.screen_box(other, p, 0)) for p in rule["others"]]
        if "picture" in rule:
            rel_picture = self.need(rel, rule["picture"])
            w, h = png_size(self.root / rel_picture) if rel_picture else (0, 0)
            others += [(f'{rule["picture"]} at ({x}, {y})', [x - w / 2, y - h / 2, x + w / 2, y + h / 2])
                       for x, y in rule["places"]]
        for path in rule["nodes"]:
            a = self.screen_box(doc, path, frame)
            if not a:
                continue
            dx, dy = rule.get("moved", {}).get(path, [0, 0])
            a = [a[0] + dx, a[1] + dy, a[2] + dx, a[3] + dy]
            for label, b in others:
                if b and a[0] < b[2] and b[0] < a[2] and a[1] < b[3] and b[1] < a[3]:
                    self.error(rel, f'"{path}" overlaps {label}, which is tested first')

    def content_size(self, node):
        if "size" in node:
            return node["size"]
        if node.get("type") == "sprite":
            rel = self.resolve(node.get("picture", ""))
            if rel:
                return png_size(self.root / rel) or (0, 0)
        if node.get("type") == "file":
            rel = self.resolve(node.get("file", ""))
            doc = self.scene(rel) if rel else None
            if doc:
                return doc["root"].get("size", [0, 0])
        return (0, 0)

    @staticmethod
    def scale_of(node):
        return scale_pair(node.get("scale", 1))

    # --- media -------------------------------------------------------------------------------------
    def check_media(self, rel, entry):
        path = self.root / rel
        data = path.read_bytes()
        if rel.endswith(".png"):
            if png_size(path) is None:
                self.error(rel, "not a PNG picture")
            elif b"tIME" in data[:64] or b"tEXt" in data:
                self.error(rel, "carries a timestamp or text chunk (the build must not depend on the date)")
        elif rel.endswith(".mp3"):
            seconds = mp3_seconds(data)
            if seconds is None:
                self.error(rel, "not an untagged MP3 stream")
            elif seconds < entry.get("minSeconds", 0.05):
                self.error(rel, f"lasts {seconds:.2f} s, less than {entry.get('minSeconds', 0.05)} s")
            elif "maxSeconds" in entry and seconds > entry["maxSeconds"]:
                self.error(rel, f"lasts {seconds:.2f} s, more than {entry['maxSeconds']} s")
        elif rel.endswith(".wav") and data[:4] != b"RIFF":
            self.error(rel, "not a WAV file")

    # --- the whole folder --------------------------------------------------------------------------
    def run(self):
        for name, entry in expand(self.manifest["files"]).items():
            rel = self.need("manifest", name)
            if rel is None:
                continue
            if rel.endswith(".csb"):
                self.check_scene(rel)
                doc = self.scene(rel)
                if not doc or "root" not in doc:
                    continue
                for child in entry.get("children", []):
                    if self.find(doc["root"], child) is None:
                        self.error(rel, f'no child "{child}"')
                anims = doc.get("timeline", {}).get("animations", {})
                for a in entry.get("animations", []):
                    if a not in anims:
                        self.error(rel, f'no animation "{a}"')
                self.check_guarantees(rel, doc, entry)
            elif rel.endswith(".plist"):
                self.check_particle(rel)
            else:
                self.check_media(rel, entry)
        files = {p.relative_to(self.root).as_posix() for p in self.root.rglob("*") if p.is_file()}
        # Unused files are reported but do not fail the check: pictures often land before the scene
        # file or the manifest entry that uses them.
        for rel in sorted(files - {r for r in self.reached if isinstance(r, str)} - {LISTING}):
            self.warnings.append(f"{rel}: no manifest entry or scene file uses it")
        for rel in sorted(r for r in self.reached if isinstance(r, str) and r.endswith(".png")):
            if png_size(self.root / rel) is None:
                self.error(rel, "not a PNG picture")
        self.check_listing(files)
        return self.errors

    def check_listing(self, files):
        listing = self.root / LISTING
        if not listing.is_file():
            self.error(LISTING, "missing")
            return
        listed = {}
        for line in listing.read_text().splitlines():
            sha, rel = line.split("  ", 1)
            listed[rel] = sha
        if set(listed) != files - {LISTING}:
            self.error(LISTING, "does not list exactly the files in the folder")
        for rel, sha in listed.items():
            p = self.root / rel
            if p.is_file() and hashlib.sha256(p.read_bytes()).hexdigest() != sha:
                self.error(rel, "differs from the hash the build recorded")


def scale_pair(scale):
    """A scale as (sx, sy): files may give one number for both."""
    return (scale, scale) if not isinstance(scale, (list, tuple)) else tuple(scale)


def load_manifest(path):
    """The manifest with the entries of every manifest.d/*.json beside it merged in."""
    manifest = json.loads(path.read_text(encoding="utf-8"))
    errors = []
    for part in sorted((path.parent / "manifest.d").glob("*.json")):
        for name, entry in json.loads(part.read_text(encoding="utf-8")).get("files", {}).items():
            if name in manifest["files"]:
                errors.append(f"{part.name}: {name} is listed twice")
            manifest["files"][name] = entry
    return manifest, errors


def expand(files):
    """Manifest names with a "%d" stand for a numbered run: {"range": [first, last]}."""
    out = {}
    for name, entry in files.items():
        if "%d" in name:
            first, last = entry["range"]
            for n in range(first, last + 1):
                out[name % n] = {k: v for k, v in entry.items() if k != "range"}
        else:
            out[name] = entry
    return out


def png_size(path):
    try:
        with open(path, "rb") as f:
            head = f.read(24)
    except OSError:
        return None
    if head[:8] != b"\x89PNG\r\n\x1a\n" or head[12:16] != b"IHDR":
        return None
    return struct.unpack(">II", head[16:24])


MP3_KBPS = [0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320]


def mp3_seconds(data):
    """Length of an untagged MPEG-1 layer III stream, counted frame by frame; None if it is not one.
    A leading encoder header frame ("Info" or "Xing", which tells decoders the padding to trim) holds
    no sound and is not counted."""
    i, seconds = 0, 0.0
    while i + 4 <= len(data):
        b1, b2, b3 = data[i + 1], data[i + 2], data[i + 3]
        if data[i] != 0xFF or (b1 & 0xFE) != 0xFA:
            return None
        kbps_index, rate_index = b2 >> 4, (b2 >> 2) & 3
        if kbps_index in (0, 15) or rate_index == 3:
            return None
        rate = (44100, 48000, 32000)[rate_index]
        side_info = 17 if b3 >> 6 == 3 else 32
        header_frame = i == 0 and data[i + 4 + side_info:i + 8 + side_info] in (b"Info", b"Xing")
        i += 144000 * MP3_KBPS[kbps_index] // rate + ((b2 >> 1) & 1)
        if not header_frame:
            seconds += 1152 / rate
    return seconds if seconds and i == len(data) else None


def rebuild_matches(root):
    """Builds the sources again into a scratch folder and compares the listings."""
    with tempfile.TemporaryDirectory(prefix="bc-assets-again-") as tmp:
        done = subprocess.run([sys.executable, str(TOOLS / "build.py"), "--out", tmp], capture_output=True, text=True)
        if done.returncode != 0:
            return [f"rebuild failed: {done.stderr.strip()}"]
        a = (Path(root) / LISTING).read_text().splitlines()
        b = (Path(tmp) / LISTING).read_text().splitlines()
        diff = sorted(set(a) ^ set(b))
        return [f"not reproducible: {line}" for line in diff]


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("root", type=Path, help="the built runtime asset folder")
    ap.add_argument("--manifest", type=Path, default=TOOLS.parent / "manifest.json")
    ap.add_argument("--rebuild", action="store_true", help="also rebuild from the sources and compare bytes")
    args = ap.parse_args()
    manifest, errors = load_manifest(args.manifest)
    checker = Checker(args.root, manifest)
    errors += checker.run()
    for w in checker.warnings:
        print("warning:", w)
    if args.rebuild and not errors:
        errors = rebuild_matches(args.root)
    for e in errors:
        print(e)
    if errors:
        print(f"{len(errors)} problem(s) in {args.root}", file=sys.stderr)
        return 1
    total = sum(p.stat().st_size for p in args.root.rglob("*") if p.is_file())
    print(f"{args.root}: all good ({total / 1e6:.2f} MB)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
