#!/usr/bin/env bash
# previews.sh [BUILD_DIR]: plays the whole-game playthrough headless and turns a few seconds of each
# activity into a small looping animated picture, docs/previews/<activity>.webp (frames from --shot,
# scaled and joined by cwebp and img2webp from Debian's webp package).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build/release}
game=$build/src/brightchores
script=$root/tests/e2e/playthrough/WholeGame.input
out=$root/docs/previews
command -v img2webp >/dev/null || { echo "previews.sh needs img2webp: apt-get install webp" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"

fps=4                 # frames a second of the preview (it plays at the game's speed)
length=${PREVIEW_SECONDS:-8}
# Where each preview starts, in seconds after its activity opens: a stage with things moving.
declare -A start_after=([Room]=3 [Kitchen]=5 [Washing]=8 [Garden]=115)

# Each activity's opening time, from the script's "# <Name>, opened at T" lines.
mapfile -t openings < <(sed -n 's/^# \([A-Za-z]*\), opened at \([0-9.]*\)$/\1 \2/p' "$script")
shots=()
for line in "${openings[@]}"; do
    read -r name opened <<< "$line"
    for ((i = 0; i < length * fps; i++)); do
        t=$(awk -v o="$opened" -v s="${start_after[$name]:-3}" -v i="$i" -v f="$fps" 'BEGIN { printf "%.2f", o + s + i / f }')
        shots+=(--shot "$t:$work/$name-$(printf %03d "$i").png")
    done
done
seconds=$(sed -n 's/^# seconds \([0-9.]*\)$/\1/p' "$script")
"$game" --headless --data-dir "$work/data" --seconds "$seconds" --input "$script" "${shots[@]}" > /dev/null

for line in "${openings[@]}"; do
    read -r name _ <<< "$line"
    frames=()
    for png in "$work/$name"-*.png; do
        cwebp -quiet -lossless -resize 360 240 "$png" -o "${png%.png}.webp"
        frames+=("${png%.png}.webp")
    done
    file=$out/$(echo "$name" | tr '[:upper:]' '[:lower:]').webp
    # Few key frames and each frame lossy or lossless as it comes out smaller: cartoon art, small files.
    img2webp -loop 0 -kmin 40 -kmax 41 -mixed -m 6 -d $((1000 / fps)) "${frames[@]}" -o "$file" > /dev/null 2>&1
    echo "$file: ${#frames[@]} frames, $(( $(stat -c %s "$file") / 1024 )) KiB"
done
