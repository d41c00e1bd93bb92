"""Runs the game headless and strict through the title, rate panel, exit popup, selection, big banner and
more-apps layer with the built assets, and checks where each tap led.

Strict mode fails the run on any missing file, child or animation, so this also proves that the screens
find every name they look up in the scene files."""

import json
import subprocess
import sys
import tempfile
from pathlib import Path

HERE = Path(__file__).resolve().parent


def find(node, name):
    """The first node named `name`, or of class `name` (layers made in code have no name)."""
    if name in (node.get("name"), node.get("type")):
        return node
    for c in node.get("children", []):
        hit = find(c, name)
        if hit:
            return hit
    return None


def main(game, assets):
    problems = []
    with tempfile.TemporaryDirectory(prefix="bc-shell-flow-") as tmp:
        dumps = {t: Path(tmp) / f"dump{t}.json" for t in ("5.5", "7.2", "8.5", "20.5")}
        argv = [game, "--headless", "--strict", "--seconds", "21", "--assets", assets, "--data-dir",
                str(Path(tmp) / "data"), "--input", str(HERE / "shell_flow.in")]
        for t, path in dumps.items():
            argv += ["--dump", f"{t}:{path}"]
        run = subprocess.run(argv, capture_output=True, text=True, timeout=120)
        if run.returncode != 0:
            print(run.stdout[-3000:], run.stderr[-3000:])
            return f"the game ended with status {run.returncode}"
        state = {t: json.loads(p.read_text()) for t, p in dumps.items()}

    def expect(ok, text):
        if not ok:
            problems.append(text)

    title, exit_open, exit_closed, end = state["5.5"], state["7.2"], state["8.5"], state["20.5"]
    expect(title["screen"] == "MainMenu", f'rate panel tap left the title: {title["screen"]}')
    expect(find(title["nodes"], "panel")["visible"], "the rate panel did not show")
    expect(exit_open["store"].get("exitVisible") is True, "the back key did not open the exit popup")
    expect(exit_closed["store"].get("exitVisible") is False, "the exit popup's no did not close it")
    expect(exit_closed["screen"] == "MainMenu", f'closing a popup left the title: {exit_closed["screen"]}')
    expect(end["screen"] == "GamePlaySceneSelection", f'play did not lead to the selection: {end["screen"]}')
    expect(end["store"].get("BigBannerCross") is True, "the big banner's cross did not close it")
    expect(end["store"].get("MoreAppClick") is True, "the more-apps cross did not close the layer")
    more = find(end["nodes"], "GamePlay")
    cross = find(more, "crossbtn") if more else None
    expect(cross is not None and not cross["visible"], "the more-apps buttons are still there after closing")
    for p in problems:
        print(p)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2]))
