#!/usr/bin/env bash
# Renders docs/screenshots/promotion-more-apps.png and promotion-big-banner.png: the game runs in a window
# under Xvfb (so it keeps real time while the pictures download) against the promotion server.
#
#   tools/promo-server/screenshots.sh build/<dir>
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="$(cd "${1:?usage: screenshots.sh BUILD_DIR}" && pwd)"
game="$build/src/brightchores"
assets="$build/runtime-assets"
out="$root/docs/screenshots"
work="$(mktemp -d)"

"$root/tools/promo-server/promo-server.py" --port 0 > "$work/address" 2> "$work/server.log" &
server=$!
trap 'kill "$server" 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 50); do [ -s "$work/address" ] && break; sleep 0.1; done
address="$(head -1 "$work/address")"

run() {  # input script, seconds, shot time, picture, sprite that must show a download
    rm -rf "$work/data"
    xvfb-run -a "$game" --assets "$assets" --data-dir "$work/data" --promo-server "$address" \
        --input "$1" --seconds "$2" --shot "$3:$work/shot.png" --dump "$3:$work/state.json" 2>/dev/null
    # A sprite showing a downloaded picture has no picture file of the game's own: a shot of the
    # built-in placeholder is refused rather than written over the documented one.
    python3 - "$work/state.json" "$5" <<'PY' || { echo "screenshots.sh: $5 shows its placeholder in $4" >&2; exit 1; }
import json, sys
def pictures(node):
    if node.get("name") == sys.argv[2]: yield node.get("picture")
    for child in node.get("children", []): yield from pictures(child)
nodes = json.load(open(sys.argv[1]))["nodes"]
shown = [p for n in (nodes if isinstance(nodes, list) else [nodes]) for p in pictures(n)]
sys.exit(0 if shown and all(p == "" for p in shown) else 1)
PY
    cp "$work/shot.png" "$4"
}
# Title: the gift button opens the more-apps panel (the title asks for the more-apps feed again on its
# first visit, so its pictures are there whichever feed answered first).
printf '6.0 down 0 880 565\n6.1 up 0 880 565\n' > "$work/more.input"
run "$work/more.input" 8.5 8.0 "$out/promotion-more-apps.png" exitAd_0
# Title: play leads to the selection screen, which the big banner greets. The two feeds of the start
# answer in either order; when the more-apps one came second, its downloads took over the banner's and
# the first banner keeps its placeholder while it asks for its feed again. So the banner is closed,
# home leads back to the title, and the second play meets a banner whose pictures are there.
printf '%s\n' '5.0 down 0 480 250' '5.1 up 0 480 250' '8.0 down 0 880 594' '8.1 up 0 880 594' \
    '9.5 down 0 530 45' '9.6 up 0 530 45' '14.0 down 0 480 250' '14.1 up 0 480 250' > "$work/banner.input"
run "$work/banner.input" 20.5 20.0 "$out/promotion-big-banner.png" white
ls -l "$out"/promotion-*.png
