#!/usr/bin/env bash
# screenshots.sh [BUILD_DIR]: plays the shell screens headless with scripted taps and writes the
# screenshots under docs/screenshots/ (the promotion layers and activities have their own tests).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build/release}
game=$build/src/brightchores
out=$root/docs/screenshots
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# run NAME SECONDS [--shot T:FILE]... < input script
run() {
    local name=$1 seconds=$2
    shift 2
    cat > "$work/$name.txt"
    "$game" --headless --strict --data-dir "$work/$name" --seconds "$seconds" --input "$work/$name.txt" "$@"
}

# The title intro ends about 7 s after start (3.5 s loading, 0.5 s fade, 2.9 s of buttons coming in).
run loading 7.1 --shot "1:$out/loading.png" --shot "7:$out/title.png" < /dev/null
run rate 8.1 --shot "8:$out/rate-panel.png" <<'IN'
7.0 down 0 80 565
7.1 up 0 80 565
IN
# The rate panel's "yes" asks a grown-up first.
run gate 9.1 --shot "9:$out/parent-gate.png" <<'IN'
7.0 down 0 80 565
7.1 up 0 80 565
8.0 down 0 290 265
8.1 up 0 290 265
IN
run exit 8.1 --shot "8:$out/exit-popup.png" <<'IN'
7.0 key back
IN
# Play at 7 s: the selection fades in at 9 s with the interstitial overlay; the banner's cross closes it.
run selection 14.1 --shot "9.8:$out/interstitial.png" --shot "14:$out/selection.png" <<'IN'
7.0 down 0 480 250
7.1 up 0 480 250
11.6 down 0 880 594
11.7 up 0 880 594
IN
# The photo frame in the decorated garden, once it has come in.
"$game" --headless --strict --data-dir "$work/photo" --seconds 135 \
    --input "$root/tests/e2e/activities/garden_photo.input" --shot "134.8:$out/photo-panel.png"
# The level-up popup ends an activity; the viewer shows it after its reward animation.
"$game" --headless --strict --data-dir "$work/levelup" --view levelUpMenu.csb --play ToyRewardGiven \
    --seconds 2.1 --shot "2:$out/level-up.png"
echo "screenshots written to $out"
