#!/usr/bin/env bash
# Regenerates the fixture pictures of the promotion server (tests/data/promotion/site/pictures/*.jpg):
# eleven app cards (220 x 150, the more-apps slot size) plus the big banner's portrait and landscape pictures, drawn as SVG and saved as JPEG.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
out="$root/tests/data/promotion/site/pictures"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"

# PNG -> JPEG through SDL2_image, which the build already needs.
cat > "$work/tojpg.c" <<'C'
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
int main(int argc, char** argv) {
    if (argc != 3) return 2;
    SDL_Surface* s = IMG_Load(argv[1]);
    if (!s) return 1;
    return IMG_SaveJPG(s, argv[2], 88) == 0 ? 0 : 1;
}
C
cc -o "$work/tojpg" "$work/tojpg.c" $(pkg-config --cflags --libs sdl2 SDL2_image)

names=("Sunny Farm" "Bubble Bath" "Puppy Care" "Tiny Bakery" "Star Doctor" "Ocean Pals" "Dino Dig"
       "Candy Shop" "Space Trip" "Fruit Salad" "Pony Ride")
colours=("#f6a623" "#4a90e2" "#7ed321" "#d0021b" "#9013fe" "#50e3c2" "#8b572a" "#ff6fb5" "#2c3e91"
         "#e8c21c" "#b86bd8")
icon() {  # index, name, colour: a 220 x 150 card, the size of the more-apps slots
    cat <<SVG
<svg xmlns="http://www.w3.org/2000/svg" width="220" height="150">
  <rect width="220" height="150" fill="#f4effd"/>
  <rect width="220" height="150" rx="24" fill="$3"/>
  <circle cx="56" cy="62" r="38" fill="#ffffff" opacity="0.92"/>
  <text x="56" y="78" font-family="sans-serif" font-size="44" font-weight="bold" text-anchor="middle" fill="$3">$(( $1 + 1 ))</text>
  <text x="150" y="56" font-family="sans-serif" font-size="24" font-weight="bold" text-anchor="middle" fill="#ffffff">${2% *}</text>
  <text x="150" y="86" font-family="sans-serif" font-size="24" font-weight="bold" text-anchor="middle" fill="#ffffff">${2#* }</text>
  <rect x="40" y="112" width="140" height="26" rx="13" fill="#ffffff" opacity="0.9"/>
  <text x="110" y="131" font-family="sans-serif" font-size="18" font-weight="bold" text-anchor="middle" fill="$3">PLAY</text>
</svg>
SVG
}
for i in "${!names[@]}"; do
  icon "$i" "${names[$i]}" "${colours[$i]}" > "$work/app$i.svg"
  rsvg-convert "$work/app$i.svg" -o "$work/app$i.png"
  "$work/tojpg" "$work/app$i.png" "$out/app$i.jpg"
done

banner() {  # width, height
    cat <<SVG
<svg xmlns="http://www.w3.org/2000/svg" width="$1" height="$2">
  <defs><linearGradient id="sky" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="#6ec6ff"/><stop offset="1" stop-color="#d8f3ff"/></linearGradient></defs>
  <rect width="$1" height="$2" fill="url(#sky)"/>
  <circle cx="$(( $1 * 4 / 5 ))" cy="$(( $2 / 5 ))" r="$(( $2 / 8 ))" fill="#ffd84a"/>
  <rect y="$(( $2 * 2 / 3 ))" width="$1" height="$(( $2 / 3 ))" fill="#6cc24a"/>
  <rect x="$(( $1 / 8 ))" y="$(( $2 / 3 ))" width="$(( $1 / 4 ))" height="$(( $2 / 3 ))" fill="#e2574c"/>
  <polygon points="$(( $1 / 12 )),$(( $2 / 3 )) $(( $1 / 4 )),$(( $2 / 6 )) $(( $1 * 5 / 12 )),$(( $2 / 3 ))" fill="#a33a32"/>
  <text x="$(( $1 * 5 / 8 ))" y="$(( $2 / 2 ))" font-family="sans-serif" font-size="$(( $2 / 8 ))" font-weight="bold"
        text-anchor="middle" fill="#1d3c78">Sunny Farm</text>
  <text x="$(( $1 * 5 / 8 ))" y="$(( $2 * 5 / 6 ))" font-family="sans-serif" font-size="$(( $2 / 14 ))"
        text-anchor="middle" fill="#ffffff">Tap to play!</text>
</svg>
SVG
}
banner 680 380 > "$work/landscape.svg"
banner 380 680 > "$work/portrait.svg"
for p in landscape portrait; do
  rsvg-convert "$work/$p.svg" -o "$work/$p.png"
  "$work/tojpg" "$work/$p.png" "$out/banner-$p.jpg"
done
# A file the downloader fetches fine but no decoder accepts.
printf 'this is not a picture\n' > "$out/broken.jpg"
ls -l "$out"
