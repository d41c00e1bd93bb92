#!/usr/bin/env python3
"""Builds the runtime asset folder from the sources under assets/.

Sections: job list (pictures, scene files, particle files, sounds), the cache that
makes re-runs incremental, the parallel runner, and the folder listing written last.

Every output is made by one job whose key is a hash of everything that decides its bytes (source text,
generator output, tool arguments). A job whose key and output file are unchanged since the last run is
skipped, so touching one SVG re-rasterises one picture. Outputs no job makes any more are deleted, so
the folder always holds exactly what the sources describe.
"""

import argparse
import concurrent.futures
import hashlib
import json
import os
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

sys.dont_write_bytecode = True  # keep the source tree clean

TOOLS = Path(__file__).resolve().parent
sys.path.insert(0, str(TOOLS))

import scenes  # noqa: E402
import sounds  # noqa: E402
import importlib.util  # noqa: E402

LISTING = "assets.sha256"
# Bumped when a tool's way of making a kind of file changes, so old cache entries stop matching.
PIPELINE_VERSION = "2"

# The tools never see the caller's locale or time zone: their output must not depend on the machine.
# espeak-ng loads a sound-server client even when it only writes a file. The first time that client runs
# under a home folder it makes its runtime folder there and reseeds the C library's random numbers, which
# espeak-ng's voice noise also draws from, so a new machine's first spoken lines came out different.
# A server address that cannot exist makes the client give up at once, before any of that.
TOOL_ENV = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "LC_ALL": "C", "TZ": "UTC", "HOME": "/tmp",
            "PULSE_SERVER": "unix:/dev/null/no-sound-server"}


def digest(*parts):
    h = hashlib.sha256(PIPELINE_VERSION.encode())
    for p in parts:
        h.update(p if isinstance(p, bytes) else str(p).encode())
        h.update(b"\0")
    return h.hexdigest()


def run_tool(argv, cwd):
    done = subprocess.run(argv, cwd=cwd, env=TOOL_ENV, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    if done.returncode != 0:
        raise RuntimeError(f"{argv[0]} failed ({done.returncode}): {done.stderr.decode(errors='replace').strip()}")


class Job:
    """One runtime file: `make(path, workdir)` writes it; `key` identifies its inputs."""

    def __init__(self, out, key, make):
        self.out = out
        self.key = key
        self.make = make


def picture_job(out, svg_text):
    def make(path, work):
        src = Path(work) / "in.svg"
        src.write_text(svg_text, encoding="utf-8")
        run_tool(["rsvg-convert", "--format=png", "-o", str(path), str(src)], work)

    return Job(out, digest("svg", svg_text), make)


def text_job(out, text):
    data = text.encode("utf-8")

    def make(path, work):
        Path(path).write_bytes(data)

    return Job(out, digest("text", data), make)


def sound_job(out, steps):
    """`steps` are argument lists run in a scratch folder; the last one writes "out.<ext>"."""

    def make(path, work):
        for argv in steps:
            run_tool(argv, work)
        shutil.move(str(Path(work) / ("out" + Path(out).suffix)), path)

    return Job(out, digest("sound", json.dumps(steps)), make)


def collect_jobs(src):
    jobs = []
    pictures = src / "pictures"
    for svg in sorted(pictures.rglob("*.svg")):
        rel = svg.relative_to(pictures).with_suffix(".png").as_posix()
        jobs.append(picture_job(rel, svg.read_text(encoding="utf-8")))
    for rel, doc in sorted(scenes.generate().items()):
        jobs.append(text_job(rel, json.dumps(doc, indent=1) + "\n"))
    for csb in sorted((src / "scenes").rglob("*.csb")):
        text = csb.read_text(encoding="utf-8")
        json.loads(text)
        jobs.append(text_job("scenes/" + csb.relative_to(src / "scenes").as_posix(), text))
    for rel, value in sorted(extra_generated(src).items()):
        jobs.append(text_job(rel, value if isinstance(value, str) else json.dumps(value, indent=1) + "\n"))
    for plist in sorted((src / "particles").glob("*.plist")):
        text = plist.read_text(encoding="utf-8")
        json.loads(text)  # a broken particle file fails the build, not the game
        jobs.append(text_job("particles/" + plist.name, text))
    recipes = load_recipes(src / "sounds")
    for rel, steps in sorted(sounds.generate(recipes).items()):
        jobs.append(sound_job(rel, steps))
    outs = [j.out for j in jobs]
    dupes = sorted({o for o in outs if outs.count(o) > 1})
    if dupes:
        raise RuntimeError("two sources make the same file: " + ", ".join(dupes))
    return jobs


def load_recipes(folder):
    """recipes.json with the "sounds" of every recipes.d/*.json beside it merged in (one file an area)."""
    recipes = json.loads((folder / "recipes.json").read_text(encoding="utf-8"))
    for part in sorted((folder / "recipes.d").glob("*.json")):
        for rel, recipe in json.loads(part.read_text(encoding="utf-8")).get("sounds", {}).items():
            if rel in recipes["sounds"]:
                raise RuntimeError(f"{part.name}: {rel} has two recipes")
            recipes["sounds"][rel] = recipe
    return recipes


def extra_generated(src):
    """Files made by the modules in assets/generators/: each has `generate()` returning
    {runtime path: a document for a .csb or .plist, or plain text}. Pictures are never generated:
    each is drawn in its own assets/pictures/<runtime path>.svg, where an artist can open it."""
    made = {}
    for module_file in sorted((src / "generators").glob("*.py")):
        module_spec = importlib.util.spec_from_file_location("bc_gen_" + module_file.stem, module_file)
        module = importlib.util.module_from_spec(module_spec)
        module_spec.loader.exec_module(module)
        for rel, value in module.generate().items():
            if rel in made:
                raise RuntimeError(f"{module_file.name} and another generator both make {rel}")
            if rel.endswith(".png"):
                raise RuntimeError(f"{module_file.name} makes the picture {rel}: draw it as "
                                   f"assets/pictures/{rel[:-4]}.svg instead")
            made[rel] = value
    return made


def file_hash(path):
    return hashlib.sha256(Path(path).read_bytes()).hexdigest()


def build(src, out, cache_file, workers):
    # The build deletes whatever it did not make, so it only ever writes into a new or empty folder or
    # one that an earlier build marked with its listing; a mistyped --out cannot wipe other files.
    if out.exists() and any(out.iterdir()) and not (out / LISTING).is_file():
        raise RuntimeError(f"{out} holds files but no {LISTING}: not an asset folder, refusing to write into it")
    out.mkdir(parents=True, exist_ok=True)
    if not (out / LISTING).exists():
        (out / LISTING).write_text("")  # marks the folder as ours even if this first build fails half-way
    jobs = collect_jobs(src)
    cache = {}
    if cache_file and cache_file.exists():
        try:
            cache = json.loads(cache_file.read_text())
        except ValueError:
            cache = {}

    def up_to_date(job):
        entry = cache.get(job.out)
        path = out / job.out
        return entry and entry["key"] == job.key and path.exists() and file_hash(path) == entry["sha"]

    todo = [j for j in jobs if not up_to_date(j)]

    def run(job):
        path = out / job.out
        path.parent.mkdir(parents=True, exist_ok=True)
        with tempfile.TemporaryDirectory(prefix="bc-asset-") as work:
            tmp = Path(work) / ("result" + path.suffix)
            job.make(tmp, work)
            shutil.move(str(tmp), str(path))
        return job.out, file_hash(path)

    failures = []
    with concurrent.futures.ThreadPoolExecutor(max_workers=workers) as pool:
        futures = {pool.submit(run, j): j for j in todo}
        for fut in concurrent.futures.as_completed(futures):
            job = futures[fut]
            try:
                rel, sha = fut.result()
                cache[rel] = {"key": job.key, "sha": sha}
            except Exception as e:  # report every failing job, not just the first
                failures.append(f"{job.out}: {e}")
    if cache_file:
        cache_file.parent.mkdir(parents=True, exist_ok=True)
        cache_file.write_text(json.dumps(cache, indent=0, sort_keys=True))
    if failures:
        raise RuntimeError("\n".join(sorted(failures)))

    wanted = {j.out for j in jobs} | {LISTING}
    for path in sorted(out.rglob("*"), reverse=True):
        rel = path.relative_to(out).as_posix()
        if path.is_file() and rel not in wanted:
            path.unlink()
        elif path.is_dir() and not any(path.iterdir()):
            path.rmdir()
    listing = "".join(f"{file_hash(out / rel)}  {rel}\n" for rel in sorted(wanted - {LISTING}))
    (out / LISTING).write_text(listing)
    return len(jobs), len(todo)


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--src", type=Path, default=TOOLS.parent, help="the assets/ source folder")
    ap.add_argument("--out", type=Path, required=True, help="runtime asset folder to write")
    ap.add_argument("--cache", type=Path, help="file remembering what earlier runs made (incremental builds)")
    ap.add_argument("--jobs", type=int, default=os.cpu_count() or 2)
    args = ap.parse_args()
    try:
        total, made = build(args.src.resolve(), args.out.resolve(), args.cache, args.jobs)
    except RuntimeError as e:
        print(f"asset build failed:\n{e}", file=sys.stderr)
        return 1
    print(f"assets: {made} of {total} files made, {total - made} up to date")
    return 0


if __name__ == "__main__":
    sys.exit(main())
