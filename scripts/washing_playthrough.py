#!/usr/bin/env python3
"""Writes tests/e2e/activities/Washing.input: the washing played through the executable with every move
right, from the title and the selection's laundry board through both machine turns, the six clothes
on the line and the three garments ironed, up to the level-up popup.

The times follow the activity's fixed steps from the moment its first stage starts (START below, read
once from a --dump of this very run: the banner's cross is tapped at 12 s and the next 2 s poll sees
it). Each object is taken 0.2 s after it becomes live and put on its target with one move, so the
frame an event lands on never reaches the next step.

    scripts/washing_playthrough.py
"""
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
OUT = ROOT / "tests" / "e2e" / "activities" / "Washing.input"

START = 13.4667  # the start sound plays and the opening begins
TAKE = 0.2       # from an object going live to the finger on it

# Positions in design units (assets/generators/washing.py places the things there).
ITEM_HOMES = [(141.15, 112.82), (174.73, 117.03), (128.53, 121.49), (911.81, 401.38), (917.48, 297.67),
              (913.41, 194.09)]
START_BUTTON = (579.55, 445.53)
DOOR, INLET, DRAWER = (480, 260), (560, 500), (425, 447)
ITEM_TARGETS = [DOOR, DOOR, DOOR, INLET, DRAWER, DRAWER]
CLOTH_HOMES = [(175 + 122 * i, 100 + (i % 2) * 14) for i in range(6)]
PRESS_HOMES = [(182.45, 109.56), (196.66, 113.93), (142.85, 104.51)]
BOARD, SPRAY, IRON_REST = (640, 300), (870, 170), (383.09, 135.33)

# Seconds from a drop to the next object going live (garments 0 and 1, garment 2 with the door
# closing, the three supplies), from the start button's tap to the next turn, and so on.
ITEM_WAITS = [3.5, 3.5, 6.5, 7.5, 7.5, 7.5]
BOY_RUN, GIRL_RUN = 15, 13
CLOTH_WAIT, LAST_CLOTH_WAIT = 3.5, 5.5
SPRAY_WAIT, IRON_WAIT, NEXT_GARMENT_WAIT = 3.5, 7, 4
IRON_MOVES = 241  # from opacity 0 the 241st move over the garment finishes it


def hang_point(i):
    """Where cloth i hangs: under the yard's sagging clothesline."""
    x = 355 + 100 * i
    t = (x - 314) / 576
    return x, round(640 - (182 + 96 * t * (1 - t)) - 40, 1)


class Script:
    def __init__(self):
        self.lines = []

    def event(self, t, kind, point):
        self.lines.append(f"{t:.3f} {kind} 0 {point[0]:.2f} {point[1]:.2f}")

    def note(self, text):
        self.lines.append(f"# {text}")

    def drop(self, live, home, target):
        """Takes the object at `home` once it is live and moves it onto `target`; the time of the drop."""
        dropped = live + TAKE + 0.1
        self.event(live + TAKE, "down", home)
        self.event(dropped, "move", target)
        self.event(dropped + 0.1, "up", target)
        return dropped

    def tap(self, t, point):
        self.event(t, "down", point)
        self.event(t + 0.1, "up", point)

    def turn(self, who, live):
        """One character's machine turn from its first garment going live; the time of the start tap."""
        for i in range(6):
            self.note(f"{who}: item {i}")
            live = self.drop(live, ITEM_HOMES[i], ITEM_TARGETS[i]) + ITEM_WAITS[i]
        self.note(f"{who}: the start button")
        self.tap(live + TAKE, START_BUTTON)
        return live + TAKE

    def iron(self, live, j):
        """Lays garment j on the board, sprays it and irons it; the time of the finishing move."""
        self.note(f"ironing garment {j}: lay it on the board, spray it, iron it")
        sprayed = self.drop(live, PRESS_HOMES[j], BOARD) + SPRAY_WAIT + TAKE
        self.tap(sprayed, SPRAY)
        held = sprayed + IRON_WAIT + TAKE
        self.event(held, "down", IRON_REST)
        for k in range(IRON_MOVES + 9):  # a few moves more: a finished garment ignores them
            self.event(held + (k + 1) / 30, "move", (BOARD[0] - 6 + 12 * (k % 2), BOARD[1]))
        self.event(held + (IRON_MOVES + 10) / 30, "up", BOARD)
        return held + IRON_MOVES / 30


def main():
    s = Script()
    s.note("the boy's turn (his first garment waits 3 s after the start sound)")
    boy_tap = s.turn("boy", START + 3)
    s.note("the girl's turn")
    girl_tap = s.turn("girl", boy_tap + BOY_RUN)
    s.note("drying: each cloth on its own place on the line")
    live = girl_tap + GIRL_RUN
    for i in range(6):
        dropped = s.drop(live, CLOTH_HOMES[i], hang_point(i))
        live = dropped + CLOTH_WAIT
    live = dropped + LAST_CLOTH_WAIT
    for j in range(3):
        finished = s.iron(live, j)
        live = finished + NEXT_GARMENT_WAIT
    popup = live
    head = [
        "# The whole washing played as a child plays it: title, selection board, the boy's and the girl's",
        "# machine turns, the six clothes on the line, three garments ironed, the level-up popup.",
        "# Every move is right, so each object is taken about 0.2 s after it becomes live.",
        "# Written by scripts/washing_playthrough.py.",
        f"# seconds {popup + 3:.1f}",
        "# strict",
        "# expect 10.5 screen GamePlaySceneWashingcloth",
        f"# expect {popup - 1:.1f} screen GamePlaySceneWashingcloth",
        f"# expect {popup + 2:.1f} type LevelUp",
        f"# expect {popup + 2:.1f} store touchState ON",
        "",
        "# play, close the selection's banner, the washing board, close the washing's banner",
        "5.0 down 0 480 250", "5.1 up 0 480 250", "8.0 down 0 880 594", "8.1 up 0 880 594",
        "9.5 down 0 590 330", "9.6 up 0 590 330", "12.0 down 0 880 594", "12.1 up 0 880 594",
    ]
    OUT.write_text("\n".join(head + s.lines) + "\n")
    print(f"{OUT.relative_to(ROOT)}: the popup opens at {popup:.2f} s")


if __name__ == "__main__":
    main()
