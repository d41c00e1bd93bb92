#!/usr/bin/env python3
"""Writes the whole-game playthrough script from the activities' own input scripts.

Each activity's script in tests/e2e/activities/ plays from the title: the part after the tap on the
activity's board, up to its level-up popup, is the activity itself, every move right. The whole game
strings those parts together the way a child plays: the title and the selection as in the first
activity's script, then each activity in turn, entered with "next" on the popup of the one before
(a board tap and "next" both switch at once, so an activity's times count from the tap that opened it),
home from the last popup to the selection, home again to the title, and the back key's "yes".

    scripts/compose_playthrough.py           writes tests/e2e/playthrough/WholeGame.input
    scripts/compose_playthrough.py --check   exits 1 when that file is not what this would write
"""
import argparse
import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
SCRIPTS = ROOT / "tests" / "e2e" / "activities"
OUT = ROOT / "tests" / "e2e" / "playthrough" / "WholeGame.input"

# The activities in the order "next" visits them: script name, the time of its board tap there, and
# the time in that script when the child stops to take a photo (None: no photo).
ACTIVITIES = [
    ("Room", 9.5, None),
    ("Kitchen", 9.5, None),
    ("Washing", 9.5, None),
    ("Garden", 9.5, 130.6),  # the garden decorated, before its done button
]

# Level-up popup buttons (levelUpMenu.csb) and the screens' own home buttons, in design units.
POPUP_HOME, POPUP_NEXT = (340, 200), (620, 200)
BANNER_CROSS, SELECTION_HOME, EXIT_YES = (880, 594), (530, 45), (320, 265)
CAMERA, PHOTO_SAVE = (40, 320), (480, 98)
PHOTO_SAVE_AFTER = 4.0  # the photo panel takes taps 3.5 s after the capture
PHOTO_SECONDS = 5.5  # the photo's time in the activity, to the panel put away
POPUP_LIVE_AFTER = 2.0  # the popup takes taps 1.5 s after it opens
TAP_LENGTH = 0.1

EVENT = re.compile(r"^(\d+(?:\.\d+)?) (down|move|up|key) (.*)$")
EXPECT = re.compile(r"^# expect (\d+(?:\.\d+)?) (.*)$")


def read(name):
    """(events, expectations) of one script: lists of (time, rest of the line)."""
    events, expects = [], []
    for line in (SCRIPTS / f"{name}.input").read_text().splitlines():
        if m := EVENT.match(line):
            events.append((float(m[1]), f"{m[2]} {m[3]}"))
        elif m := EXPECT.match(line):
            expects.append((float(m[1]), m[2]))
    return events, expects


def popup_time(name, expects):
    for t, what in expects:
        if what == "type LevelUp":
            return t
    sys.exit(f"{name}.input: no '# expect T type LevelUp' line")


def stamp(t):
    return f"{t:.2f}"


def tap(t, point):
    x, y = point
    return [(t, f"down 0 {x} {y}"), (t + TAP_LENGTH, f"up 0 {x} {y}")]


def leave(t, events, expects):
    """From the last popup: home to the selection, its banner closed, home to the title, the back key
    and the exit popup's "yes". Returns the time of the "yes"."""
    events.append((t, "# home, the selection's banner, home, back and yes"))
    events += tap(t, POPUP_HOME)
    expects.append((t + 1.0, "screen GamePlaySceneSelection"))
    events += tap(t + 2.5, BANNER_CROSS)
    events += tap(t + 4.0, SELECTION_HOME)
    expects.append((t + 5.0, "screen MainMenu"))
    events.append((t + 8.0, "key back"))
    expects.append((t + 9.0, "type exitMenu"))
    events += tap(t + 9.5, EXIT_YES)
    return t + 9.5


def with_photo(at, events, expects):
    """An activity's script with a photo taken at `at` (the camera, then save once the panel is live)
    and everything after it moved on by the photo's time."""
    later = lambda items: [(t + PHOTO_SECONDS if t >= at else t, e) for t, e in items]
    events = later(events) + tap(at, CAMERA) + tap(at + PHOTO_SAVE_AFTER, PHOTO_SAVE)
    expects = later(expects) + [(at + 1.0, "file GalleryImageName.png")]
    return sorted(events, key=lambda x: x[0]), expects


def compose():
    lines = ["# The whole game as a child plays it, every move right: written by scripts/compose_playthrough.py",
             "# from the activities' scripts in tests/e2e/activities/ (edit those, then run it again).",
             "# strict"]
    events, expects = [], []
    opened = None  # when the activity being added was opened, in the whole run
    for index, (name, board, photo) in enumerate(ACTIVITIES):
        own_events, own_expects = read(name)
        if photo is not None:
            own_events, own_expects = with_photo(photo, own_events, own_expects)
        popup = popup_time(name, own_expects)
        if opened is None:  # the first activity keeps the title and selection before its board
            opened = board
            events += [(t, e) for t, e in own_events if t <= board + TAP_LENGTH]
            expects += [(t, e) for t, e in own_expects if t <= board]
        shift = opened - board
        events.append((opened, f"# {name}, opened at {stamp(opened)}"))
        events += [(t + shift, e) for t, e in own_events if board + TAP_LENGTH < t <= popup]
        expects += [(t + shift, e) for t, e in own_expects if board < t <= popup]
        live = popup + shift + POPUP_LIVE_AFTER
        if index + 1 < len(ACTIVITIES):
            events += tap(live, POPUP_NEXT)
            opened = live
        else:
            end = leave(live, events, expects)
    lines.append(f"# seconds {end + 4:.0f}")
    lines += [f"# expect {stamp(t)} {e}" for t, e in sorted(expects, key=lambda x: x[0])]
    lines.append("")
    for t, e in events:
        lines.append(e if e.startswith("#") else f"{stamp(t)} {e}")
    return "\n".join(lines) + "\n"


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--check", action="store_true", help="only compare with the written file")
    args = ap.parse_args()
    text = compose()
    if args.check:
        if not OUT.exists() or OUT.read_text() != text:
            sys.exit(f"{OUT.relative_to(ROOT)} is out of date: run scripts/compose_playthrough.py")
        return
    OUT.write_text(text)
    print(f"wrote {OUT.relative_to(ROOT)}")


if __name__ == "__main__":
    main()
