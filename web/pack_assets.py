#!/usr/bin/python3
"""Makes the browser's lighter copy of the runtime asset folder, and the page's icons.

The browser downloads every asset before the game starts, so its copy is made small:
- pictures are quantised to a palette (pngquant); one whose mean difference from its source would be
  visible (over MAX_MEAN_DIFFERENCE of 255, colour weighted by coverage) keeps its source;
- effects and voices become mono MP3 at 32 kbit/s and 22.05 kHz, the music mono at 48 kbit/s;
  the uncompressed effects become mono 22.05 kHz WAV;
- the asset listing (assets.sha256) is left out: only the asset build reads it.
Everything else is copied as it is. A file is taken only when it comes out smaller.

Results are kept in a cache folder by source content, so a rebuild redoes only changed files. A
report (JSON) gives each kind's bytes before and after, raw and gzipped, and the largest mean
difference of a picture.
"""
import argparse
import concurrent.futures
import gzip
import hashlib
import json
import os
import shutil
import subprocess
import sys
import tempfile

from PIL import Image, ImageChops, ImageStat

MAX_MEAN_DIFFERENCE = 1.0
PNG_QUALITY = "50-80"
MUSIC = {"sounds/bg.mp3"}
LEFT_OUT = {"assets.sha256"}
# Changing a recipe changes every cache key, so nothing made by an older recipe is reused.
RECIPE = f"png:{PNG_QUALITY}:{MAX_MEAN_DIFFERENCE}|mp3:m32@22.05,music:m48|wav:m22050s16|v2"
# pngquant exits with 98 or 99 when it cannot do better than its quality floor or the source.
PNGQUANT = ["pngquant", "--force", "--speed", "1", "--strip", "--skip-if-larger", "--quality", PNG_QUALITY]


def covered(picture):
    """RGBA with each colour channel weighted by its alpha: a colour nobody sees counts for nothing."""
    picture = picture.convert("RGBA")
    red, green, blue, alpha = picture.split()
    return Image.merge("RGBA", [ImageChops.multiply(c, alpha) for c in (red, green, blue)] + [alpha])


def mean_difference(source, made):
    with Image.open(source) as a, Image.open(made) as b:
        if a.size != b.size:
            return 255.0
        means = ImageStat.Stat(ImageChops.difference(covered(a), covered(b))).mean
    return sum(means) / len(means)


def run(command):
    subprocess.run(command, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def make_picture(source, out):
    done = subprocess.run([*PNGQUANT, "--output", out, "--", source],
                          stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    if done.returncode != 0 or not os.path.exists(out):
        return None
    difference = mean_difference(source, out)
    return difference if difference <= MAX_MEAN_DIFFERENCE else None


def make(relative, source, out):
    """Writes the lighter form of `source` to `out`; returns the picture's mean difference (0 for
    anything else), or None when the source is kept as it is."""
    if relative.endswith(".png"):
        return make_picture(source, out)
    if relative.endswith(".mp3"):
        rate = ["-b", "48"] if relative in MUSIC else ["-b", "32", "--resample", "22.05"]
        run(["lame", "--quiet", "--mp3input", "-m", "m", *rate, source, out])
        return 0.0
    if relative.endswith(".wav"):
        run(["sox", "-R", source, "-r", "22050", "-c", "1", "-b", "16", out])  # -R: no random dither, same bytes every run
        return 0.0
    return None


def pack_one(relative, src_root, out_root, cache_root):
    source = os.path.join(src_root, relative)
    with open(source, "rb") as f:
        data = f.read()
    key = hashlib.sha256((RECIPE + "\0" + relative + "\0").encode() + data).hexdigest()
    cached, note = os.path.join(cache_root, key), os.path.join(cache_root, key + ".json")
    if os.path.exists(note):
        with open(note) as f:
            outcome = json.load(f)
    else:
        with tempfile.TemporaryDirectory(dir=cache_root) as scratch:
            made = os.path.join(scratch, os.path.basename(relative))
            difference = make(relative, source, made)
            kept = difference is None or os.path.getsize(made) >= len(data)
            if not kept:
                os.replace(made, cached)
        outcome = {"kept": kept, "difference": 0.0 if kept else difference}
        with open(note, "w") as f:
            json.dump(outcome, f)
    target = os.path.join(out_root, relative)
    os.makedirs(os.path.dirname(target), exist_ok=True)
    shutil.copyfile(source if outcome["kept"] else cached, target)
    with open(target, "rb") as f:
        made = f.read()
    return {"file": relative, "before": len(data), "after": len(made),
            "beforeGz": len(gzip.compress(data, 9, mtime=0)), "afterGz": len(gzip.compress(made, 9, mtime=0)),
            **outcome}


def make_icons(src_root, out_root, sizes):
    """Square icons from the title's own art: its sky and hills, the logo, the play button."""
    with Image.open(os.path.join(src_root, "scenes/mainMenu/bg.png")) as bg, \
            Image.open(os.path.join(src_root, "scenes/title/logo.png")) as logo, \
            Image.open(os.path.join(src_root, "scenes/mainMenu/play.png")) as play:
        side = min(bg.size)
        left = (bg.width - side) // 2
        square = bg.convert("RGBA").crop((left, 0, left + side, side))
        logo = logo.convert("RGBA")
        width = int(side * 0.94)
        logo = logo.resize((width, logo.height * width // logo.width), Image.LANCZOS)
        square.alpha_composite(logo, ((side - logo.width) // 2, int(side * 0.06)))
        button = play.convert("RGBA").resize((int(side * 0.42),) * 2, Image.LANCZOS)
        square.alpha_composite(button, ((side - button.width) // 2, int(side * 0.50)))
        os.makedirs(out_root, exist_ok=True)
        for size in sizes:
            path = os.path.join(out_root, f"icon-{size}.png")
            square.resize((size, size), Image.LANCZOS).convert("RGB").save(path, optimize=True)
            subprocess.run([*PNGQUANT, "--ext", ".png", "--", path],
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--src", required=True, help="the runtime asset folder")
    parser.add_argument("--out", required=True, help="the browser's copy (remade in place)")
    parser.add_argument("--cache", required=True, help="folder of results kept between builds")
    parser.add_argument("--icons", required=True, help="folder for icon-192.png and icon-512.png")
    parser.add_argument("--report", required=True, help="JSON file of the figures")
    parser.add_argument("--jobs", type=int, default=min(6, os.cpu_count() or 1))
    args = parser.parse_args()
    for tool in ("pngquant", "lame", "sox"):
        if not shutil.which(tool):
            sys.exit(f"pack_assets: {tool} is missing: run scripts/setup.sh")
    os.makedirs(args.cache, exist_ok=True)
    relatives = sorted(os.path.relpath(os.path.join(folder, name), args.src)
                       for folder, _, names in os.walk(args.src) for name in names)
    relatives = [r.replace(os.sep, "/") for r in relatives if r not in LEFT_OUT]
    if os.path.isdir(args.out):
        shutil.rmtree(args.out)
    with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        files = list(pool.map(lambda r: pack_one(r, args.src, args.out, args.cache), relatives))
    make_icons(args.src, args.icons, (192, 512))

    kinds = {}
    for entry in files:
        kind = kinds.setdefault(os.path.splitext(entry["file"])[1] or "(none)",
                                {"files": 0, "before": 0, "after": 0, "beforeGz": 0, "afterGz": 0, "kept": 0})
        kind["files"] += 1
        kind["kept"] += entry["kept"]
        for field in ("before", "after", "beforeGz", "afterGz"):
            kind[field] += entry[field]
    pictures = [e for e in files if e["file"].endswith(".png") and not e["kept"]]
    worst = max(pictures, key=lambda e: e["difference"], default=None)
    report = {"kinds": kinds, "worstPicture": worst and {"file": worst["file"], "meanDifference": worst["difference"]},
              "maxMeanDifference": MAX_MEAN_DIFFERENCE, "files": files}
    with open(args.report, "w") as f:
        json.dump(report, f, indent=1)
    before, after = sum(e["before"] for e in files), sum(e["after"] for e in files)
    print(f"pack_assets: {len(files)} files, {before} -> {after} bytes"
          + (f"; largest picture difference {worst['difference']:.3f} of 255 ({worst['file']})" if worst else ""))


if __name__ == "__main__":
    main()
