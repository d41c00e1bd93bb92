"""Writes tests/e2e/activities/Room.input from the room's layout in assets/generators/room.py:

    scripts/room_playthrough.py

Every step waits for what it needs with a little slack (0.1 s after each wait the room makes, one move
every 0.04 s), so the script stays right however the frames fall.
"""

import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
OUT = ROOT / "tests" / "e2e" / "activities" / "Room.input"
sys.path[:0] = [str(ROOT / "assets" / "tools"), str(ROOT / "assets" / "generators")]
sys.dont_write_bytecode = True  # keep the source tree clean
import room  # noqa: E402  (the layout of the scene files)

STEP = 0.04  # seconds between two moves of the finger
SLACK = 0.1  # seconds a step waits past the moment the room makes something live

HEADER = """# A child plays the whole bedroom from the title: play, close the banner, the room's board,
# close the room's banner, then the eight tasks, every move right, until the level-up popup.
# Made by scripts/room_playthrough.py from the room's layout; the rubbing tasks are 251 moves over their
# target, one every 0.04 s.
# seconds {seconds}
# strict"""

# Title, selection and the room's banner. The room is entered at 9.5 s; its banner poll at 11.5 s
# gives it its touches, and button 1 is live 2 s after the entry transition.
SHELL = """5.0 down 0 480 250
5.1 up 0 480 250
# the selection's banner, then the room's board
8.0 down 0 880 594
8.1 up 0 880 594
9.5 down 0 150 330
9.6 up 0 150 330
# the room's banner
10.5 down 0 880 594
10.6 up 0 880 594"""
FIRST_BUTTON_LIVE = 12.1


class Script:
    def __init__(self, start):
        self.t = start
        self.lines = []

    def event(self, kind, x, y, at=None):
        self.lines.append(f"{self.t if at is None else at:.2f} {kind} 0 {x:.0f} {y:.0f}")

    def tap(self, at):
        self.event("down", *at)
        self.event("up", *at, at=self.t + 0.05)

    def drag(self, start, end, moves=5):
        """Down on `start`, `moves` moves to `end`, up; returns the time of the last move."""
        self.event("down", *start)
        for i in range(1, moves + 1):
            self.t += STEP
            f = i / moves
            self.event("move", start[0] + (end[0] - start[0]) * f, start[1] + (end[1] - start[1]) * f)
        last = self.t
        self.t += STEP
        self.event("up", *end)
        return last

    def rub(self, start, at, moves):
        """Down on `start`, onto `at`, then `moves` moves back and forth over it, up."""
        self.event("down", *start)
        for i in range(moves):
            self.t += STEP
            self.event("move", at[0] + (6 if i % 2 else -6), at[1])
        self.t += STEP
        self.event("up", *at)

    def wait(self, seconds):
        self.t += seconds + SLACK


def button(n):
    """Centre of task button n (1-based) once the bar is in."""
    return room.BAR_AT[0], room.BAR_AT[1] - room.BAR_SIZE[1] / 2 + room.button_y(n - 1)


def main():
    s = Script(FIRST_BUTTON_LIVE + SLACK)
    marks = {}
    for n, objects, target in ((1, room.TOYS, room.TOY_BOX), (2, room.GARBAGE, room.DUSTBIN),
                               (3, room.CLOTHES, room.BASKET)):
        s.lines.append(f"# task {n}")
        s.tap(button(n))
        s.wait(1.0)
        for k, (_, x, y) in enumerate(objects):
            s.t = s.drag((x, y), target)  # accepted on the last move at the latest
            s.wait(1.0 if k < 3 else 2.7)
        marks[n] = s.t
    for n, at in ((4, room.DUST), (5, room.SPIDER)):
        s.lines.append(f"# task {n}")
        s.rub(button(n), at, 251)
        s.wait(1.6)
        marks[n] = s.t
    s.lines.append("# task 6")
    s.tap(button(6))
    s.wait(1.0)
    s.tap(room.PUMP)
    s.wait(7.6667)
    marks[6] = s.t
    s.lines.append("# task 7")
    s.tap(button(7))
    s.wait(1.0)
    s.rub(room.PENCIL_HOMES[0], room.PICTURE, 251)
    s.wait(1.4)
    s.rub(room.PENCIL_HOMES[1], room.PICTURE, 251)
    s.wait(2.2)
    s.lines.append("# task 8")
    s.tap(button(8))
    s.wait(1.0)
    s.t = s.drag(room.PATCH_HOME, room.PILLOW)
    s.wait(2.0)
    s.tap(room.NEEDLE_HOME)
    popup = s.t + 5.5333 + SLACK
    expects = ["# expect 7.5 screen GamePlaySceneSelection", "# expect 10.2 screen GamePlaySceneRoomCleaning",
               "# expect 10.2 store BigBannerCross OFF",
               f"# expect {marks[3]:.1f} screen GamePlaySceneRoomCleaning",
               f"# expect {marks[6]:.1f} store touchState ON",
               f"# expect {popup:.1f} type LevelUp", f"# expect {popup:.1f} screen GamePlaySceneRoomCleaning"]
    parts = [HEADER.format(seconds=f"{popup + 2:.0f}"), "\n".join(expects), "", SHELL, "\n".join(s.lines)]
    OUT.write_text("\n".join(parts) + "\n")


if __name__ == "__main__":
    main()
