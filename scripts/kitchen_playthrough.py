#!/usr/bin/env python3
"""Writes tests/e2e/activities/Kitchen.input: the kitchen played through the executable with every
move right, from the title and the selection's kitchen board through the dust, the plates, the
cabinet, three dishes, eggs, tea and toast, to the four breakfast items handed over and the level-up
popup.

Where things are comes from the kitchen's scene generator (assets/generators/kitchen.py), so the
script follows the art when it moves. Drags are six moves a frame apart; a wipe is moves back and
forth over the dirt, a frame apart. After each drop or tap the script waits the stage's own time
until the next object is live, plus 0.1 s so no event lands on the frame a step fires on.

    scripts/kitchen_playthrough.py
"""
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
OUT = ROOT / "tests" / "e2e" / "activities" / "Kitchen.input"
sys.path[:0] = [str(ROOT / "assets" / "tools"), str(ROOT / "assets" / "generators")]
sys.dont_write_bytecode = True  # keep the source tree clean
import kitchen  # noqa: E402  (the layout of the scene files)
FRAME = 1 / 30
WIPE_MOVES = 238  # the wipe finishes on the 236th move over the dirt; two spare


class Script:
    def __init__(self):
        self.t = 0.0
        self.lines = []

    def note(self, text):
        self.lines.append(f"# {text}")

    def event(self, kind, point):
        self.lines.append(f"{self.t:.3f} {kind} 0 {point[0]:.1f} {point[1]:.1f}")
        self.t += FRAME

    def tap(self, point, what):
        self.note(what)
        self.event("down", point)
        self.event("up", point)

    def drag(self, start, end, what, moves=6):
        self.note(what)
        self.event("down", start)
        for i in range(1, moves + 1):
            f = i / moves
            self.event("move", (start[0] + (end[0] - start[0]) * f, start[1] + (end[1] - start[1]) * f))
        self.event("up", end)

    def wipe(self, tool, target, what):
        self.note(f"{what}: {WIPE_MOVES} moves back and forth over it")
        self.event("down", tool)
        for i in range(WIPE_MOVES):
            self.event("move", (target[0] + (6 if i % 2 else -6), target[1]))
        self.event("up", target)

    def wait(self, seconds):
        self.t += seconds + 0.1


def main():
    k = kitchen
    s = Script()
    s.note("play, the selection's banner, the kitchen board, the kitchen's banner")
    s.t = 5.0
    s.tap((480, 250), "play")
    s.t = 8.0
    s.tap((880, 594), "the selection's banner cross")
    s.t = 9.5
    s.tap((370, 330), "the kitchen board")
    s.t = 11.5
    s.tap((880, 594), "the kitchen's banner cross (the 2 s poll sees it by 14 s)")
    s.t = 14.2

    task = [(x, k.TASK_Y) for x in k.TASK_X]
    s.tap(task[0], "task button 0: the dustbin")
    s.wait(1.3333)
    for i, at in enumerate(k.DUST_AT):
        s.drag(at, k.BIN_IN, f"dust {i} into the bin")
    s.wait(5.0)
    s.tap(task[1], "task button 1: the basket")
    s.wait(1.3333)
    for i, at in enumerate(k.PLATE_AT):
        s.drag(at, k.BASKET_IN, f"plate {i} into the basket")
        s.wait(3.0 if i < 2 else 5.0)
    s.tap(task[2], "task button 2: the cabinet")
    s.wait(3.3333)
    s.drag(k.SPRAY_HOME, k.DIRT_AT, "the spray onto the dirt")
    s.wait(9.0)
    s.wipe(k.CLOTH_HOME, k.DIRT_AT, "the cloth over the dirt")
    s.wait(5.5)
    s.tap(task[3], "task button 3: the dishes")
    s.wait(3.3333)
    for n in range(3):
        s.wipe(k.SPONGE_AT, k.PLATE_IN, f"the sponge over plate {n}")
        s.wait(3.0)
        s.tap(k.TAP_AT, f"the tap rinses plate {n}")
        s.wait(8.3333 + (2.0 if n < 2 else 5.0))
    eggs = s.t
    oil, egg, knob = k.EGG_ITEMS_AT
    s.drag(oil, k.PAN_AT, "oil into the pan")
    s.wait(6.0)
    s.drag(egg, k.PAN_AT, "the egg into the pan")
    s.wait(4.0)
    s.tap(knob, "the stove knob")
    s.wait(9.0)
    teapot, sugar = k.TEA_ITEMS_AT
    s.drag(teapot, k.CUP_AT, "the teapot over the cup")
    s.wait(7.0)
    s.tap(sugar, "the sugar")
    s.wait(11.5)
    bread0, bread1, lever = k.TOASTER_ITEMS_AT
    s.drag(bread0, k.TOASTER_AT, "bread 0 into the toaster")
    s.wait(3.0)
    s.drag(bread1, k.TOASTER_AT, "bread 1 into the toaster")
    s.wait(3.0)
    s.tap(lever, "the toaster's lever")
    s.wait(10.0)
    for i, at in enumerate(k.FOOD_AT):
        s.drag(at, k.MOUTH_AT[1 if i % 2 == 0 else 0], f"breakfast item {i} to its child")
        if i < 3:
            s.wait(4.0 if i < 2 else 4.5)
    popup = s.t + 5.0

    head = [
        "# The whole kitchen through the executable: the title, the selection's kitchen board, the banner",
        "# closed, then every stage played right up to the level-up popup. Written by",
        "# scripts/kitchen_playthrough.py; edit that and run it again.",
        f"# seconds {popup + 1:.0f}",
        "# strict",
        "# expect 4.5 screen MainMenu",
        "# expect 10.5 screen GamePlaySceneCleaning",
        "# expect 14.0 store BigBannerCross ON",
        f"# expect {eggs:.1f} screen GamePlaySceneCleaning",
        f"# expect {popup:.1f} type LevelUp",
        f"# expect {popup:.1f} screen GamePlaySceneCleaning",
    ]
    OUT.write_text("\n".join(head) + "\n\n" + "\n".join(s.lines) + "\n")
    print(f"{OUT.relative_to(ROOT)}: {len(s.lines)} lines, the popup by {popup:.1f} s")


if __name__ == "__main__":
    main()
