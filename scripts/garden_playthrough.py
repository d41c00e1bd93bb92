#!/usr/bin/env python3
"""Writes tests/e2e/activities/Garden.input: the garden played through the executable with every move
right, from the title and the selection's garden board through the bin, the grass, the dirt, the two
digs and the three flower items to the decoration and the level-up popup.

Positions come from the garden's scene generator (assets/generators/garden.py), so the script follows
the layout when it moves. Each step waits a little longer than the activity's own wait before it (the
margins below), so no event lands on the frame a stage goes live; a stage in between can be added by
inserting its events and shifting what follows.

    scripts/garden_playthrough.py
"""
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
OUT = ROOT / "tests" / "e2e" / "activities" / "Garden.input"
sys.path[:0] = [str(ROOT / "assets" / "tools"), str(ROOT / "assets" / "generators")]
sys.dont_write_bytecode = True
import garden  # noqa: E402  (the layout of the scene files)

STAGES = 15.5        # the garden's banner is closed at 12.5 s; the poll after it gives the stages touches
FRAME = 1 / 30
RUB_MOVES = 240      # 236 counted moves finish a patch; a few more do nothing
BIN_AT = garden.BIN_SHOWN
THUMB_Y = garden.GRID_AT[1] + 45.62
SLOT_X = [garden.GRID_AT[0] + x for x in (85.92, 192.74, 299.55)]

lines = []


def ev(t, kind, x, y):
    lines.append(f"{t:.3f} {kind} 0 {x:.0f} {y:.0f}")


def tap(t, at, note=None):
    if note:
        lines.append(f"# {note}")
    ev(t, "down", *at)
    ev(t + 0.1, "up", *at)


def drag(t, start, end, moves=6):
    """Down on `start`, `moves` moves a frame apart to `end`, up there; returns the time of the up."""
    ev(t, "down", *start)
    for i in range(1, moves + 1):
        f = i / moves
        ev(t + i * FRAME, "move", start[0] + (end[0] - start[0]) * f, start[1] + (end[1] - start[1]) * f)
    ev(t + (moves + 1) * FRAME, "up", *end)
    return t + (moves + 1) * FRAME


def rub(t, tool, patch):
    """The tool onto the patch, then back and forth over it a move a frame."""
    ev(t, "down", *tool)
    ev(t + FRAME, "move", *patch)
    for i in range(RUB_MOVES):
        ev(t + (i + 2) * FRAME, "move", patch[0] + (6 if i % 2 else -6), patch[1])
    ev(t + (RUB_MOVES + 2) * FRAME, "up", *patch)
    return t + (RUB_MOVES + 2) * FRAME


def main():
    tools = [(x, garden.TOOL_Y) for x in garden.TOOL_X]
    lines.append("# the title's play, the selection's banner, the garden board")
    tap(5.0, (480, 250))
    tap(8.0, (880, 594))
    tap(9.5, (810, 330))
    tap(12.5, (880, 594), "the garden's big banner")
    t = STAGES
    tap(t, tools[0], "the bin tool: the dustbin comes in, the litter goes live 1.3333 s later")
    t += 1.6
    lines.append("# nine pieces of litter into the dustbin, one every 3.5 s (each drop blocks touches for 3 s)")
    for at in garden.LITTER_AT:
        drag(t, at, BIN_AT)
        t += 3.5
    t += 2.0  # the cutter comes 5 s after the last drop
    lines.append("# the cutter over the long grass, then the brush over the dirt (3 s between them)")
    t = rub(t, tools[1], garden.GRASS_AT) + 3.5
    t = rub(t, tools[2], garden.DIRT_AT) + 3.5
    lines.append("# the digging tool onto the hole, twice (7.8333 s, then 9.8333 s to the first flower item)")
    t = drag(t, tools[3], garden.HOLE_AT) + 8.3
    t = drag(t, tools[3], garden.HOLE_AT) + 10.3
    lines.append("# the seeds, the bulbs and the watering can onto the hole (6.5, 6.5 and 16.5 s)")
    t = drag(t, garden.FLOWER_HOMES[0], garden.HOLE_AT) + 7.0
    t = drag(t, garden.FLOWER_HOMES[1], garden.HOLE_AT) + 7.0
    t = drag(t, garden.FLOWER_HOMES[2], garden.HOLE_AT) + 17.0
    decoration = t
    lines.append("# decoration (the camera is offered from here): a bird house, a swing and a gnome")
    for c in range(3):
        tap(t, (garden.CATEGORY_X[c], garden.CATEGORY_Y))
        t = drag(t + 0.5, (SLOT_X[c], THUMB_Y), garden.PLACES[c]) + 1.3
    tap(t, garden.DONE_AT, "done: the level-up popup 3 s later")
    done = t

    head = ["# The whole garden played as a child plays it, every move right, from the title to the",
            "# level-up popup. Written by scripts/garden_playthrough.py.",
            "# strict",
            f"# seconds {done + 6:.0f}",
            "# expect 15.0 screen GamePlaySceneGardenCleaning",
            f"# expect {decoration - 0.5:.1f} store touchState ON",
            f"# expect {done + 3.5:.1f} screen GamePlaySceneGardenCleaning",
            f"# expect {done + 3.5:.1f} type LevelUp",
            ""]
    OUT.write_text("\n".join(head + lines) + "\n", encoding="utf-8")


if __name__ == "__main__":
    main()
