#!/usr/bin/env python3
"""Writes tests/e2e/activities/garden_photo.input: the garden played from the title to its decorated garden as in
Garden.input (everything before its done button), then a photo taken with the picture grid open, the
frame saved away and the grid opened again by a category button.

    scripts/garden_photo_playthrough.py [--check]

With --check it writes nothing and fails when garden_photo.input is not what it would write.
"""
import sys
from pathlib import Path

ACTIVITIES = Path(__file__).resolve().parent.parent / "tests" / "e2e" / "activities"
CAMERA, SAVE = (40, 320), (480, 98)            # "camera.png" of the frame, "save" of "snapShot.csb"
CATEGORIES = [(380, 585), (480, 585), (580, 585)]  # "btn0" .. "btn2" of "DecoBg"

GRID_OPEN = 130.6   # after the last place dressed, where Garden.input taps done
CAPTURE = 131.0     # the report comes a frame later; the panel takes taps 3.5 s after it
SHOWN = 134.8
SAVED = 135.5
AWAY = 137.0        # "snapOut" has run
REOPENED = 137.5

HEAD = f"""# A child decorates the garden (Garden.input up to its done button), opens the picture grid and
# takes a photo: the buttons, the grid and the decoration panel vanish, the picture is written to
# the data directory and the frame comes in; the lock opens 3.5 s after the capture; save puts the
# frame away and gives back the buttons and the panel, the grid stays shut until a category opens it.
# Written by scripts/garden_photo_playthrough.py from Garden.input.
# strict
# seconds {REOPENED + 1.0:.1f}
# expect {CAPTURE + 0.5:.1f} store touchState OFF
# expect {CAPTURE + 0.5:.1f} file GalleryImageName.png
# expect {CAPTURE + 0.5:.1f} shown home OFF
# expect {CAPTURE + 0.5:.1f} shown camera OFF
# expect {CAPTURE + 0.5:.1f} shown soundMenu OFF
# expect {CAPTURE + 0.5:.1f} shown DecoBg OFF
# expect {CAPTURE + 0.5:.1f} shown grid OFF
# expect {SHOWN:.1f} store touchState ON
# expect {SHOWN:.1f} y frame 320
# expect {AWAY:.1f} y frame 1040
# expect {AWAY:.1f} shown home ON
# expect {AWAY:.1f} shown camera ON
# expect {AWAY:.1f} shown DecoBg ON
# expect {AWAY:.1f} shown grid OFF
# expect {REOPENED + 0.5:.1f} shown grid ON
# expect {REOPENED + 0.5:.1f} screen GamePlaySceneGardenCleaning
"""


def tap(t, at, note):
    return [f"# {note}", f"{t:.3f} down 0 {at[0]} {at[1]}", f"{t + 0.1:.3f} up 0 {at[0]} {at[1]}"]


def main():
    text = (ACTIVITIES / "Garden.input").read_text()
    body = text.split("\n\n", 1)[1]  # after the header and its expectations
    played = body.split("\n# done")[0].splitlines()
    lines = HEAD.splitlines() + [""] + played
    lines += tap(GRID_OPEN, CATEGORIES[0], "the first category: the grid opens")
    lines += tap(CAPTURE, CAMERA, "the camera")
    lines += tap(SAVED, SAVE, "save, once the frame takes taps")
    lines += tap(REOPENED, CATEGORIES[1], "another category opens the grid again")
    text = "\n".join(lines) + "\n"
    out = ACTIVITIES / "garden_photo.input"
    if "--check" in sys.argv[1:]:
        if not out.exists() or out.read_text() != text:
            sys.exit("garden_photo.input is out of date: run scripts/garden_photo_playthrough.py")
        return
    out.write_text(text)


if __name__ == "__main__":
    main()
