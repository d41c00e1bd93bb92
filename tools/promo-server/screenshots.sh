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

run() {  # input script, seconds, shot time, picture
    rm -rf "$work/data"
    xvfb-run -a "$game" --assets "$assets" --data-dir "$work/data" --promo-server "$address" \
        --input "$1" --seconds "$2" --shot "$3:$4" 2>/dev/null
}
# Title: the gift button opens the more-apps panel.
printf '6.0 down 0 880 565\n6.1 up 0 880 565\n' > "$work/more.input"
run "$work/more.input" 8.5 8.0 "$out/promotion-more-apps.png"
# Title: play leads to the selection screen, which the big banner greets.
printf '5.0 down 0 480 250\n5.1 up 0 480 250\n' > "$work/banner.input"
run "$work/banner.input" 11.5 11.0 "$out/promotion-big-banner.png"
ls -l "$out"/promotion-*.png
