#!/usr/bin/env bash
# Builds the game, the engine, the tests and the benchmarks for arm64, the processor of Android phones
# and tablets, with Debian's cross compiler (cmake/aarch64-linux-gnu.cmake) into build/arm64; runs the
# headless test suite there under qemu-user; then plays the whole game on both processors and fails
# unless they end the same. Installs what is missing first (the arm64 architecture, the cross
# compiler, the arm64 libraries, qemu-user). The runtime assets and the x86-64 side come from the
# host's build/test, the folder scripts/test.sh builds.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
started=$(date +%s)
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy
source "$root/scripts/jobs.sh"
jobs=$(job_count)
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"

# --- what the cross build needs --------------------------------------------------------------------
"$root/scripts/setup.sh"
# The arm64 forms of the libraries the game, the tests and the benchmarks link (the header-only
# nlohmann-json is shared). SDL2_mixer's arm64 package wants a JACK library: left to itself apt picks
# JACK 2, which cannot sit beside the host's JACK 1 and so removes it; JACK 1's own arm64 package
# (libjack-dev:arm64) sits beside it.
arm64_packages=(
  g++-aarch64-linux-gnu qemu-user
  libsdl2-dev:arm64 libsdl2-image-dev:arm64 libsdl2-mixer-dev:arm64 libjack-dev:arm64
  libcurl4-openssl-dev:arm64 zlib1g-dev:arm64 libdeflate-dev:arm64 libegl-dev:arm64 libgles-dev:arm64
  libgtest-dev:arm64 libgmock-dev:arm64 libbenchmark-dev:arm64 libcpp-httplib-dev:arm64 libstb-dev:arm64
)
if ! dpkg --print-foreign-architectures | grep -qx arm64; then
  echo "Adding the arm64 architecture to dpkg"
  $sudo dpkg --add-architecture arm64
fi
missing=()
for p in "${arm64_packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  # Nothing the host build uses may go for it: a plan that removes a package is refused.
  removed=$(apt-get install -s --no-install-recommends "${missing[@]}" | sed -n 's/^Remv \([^ ]*\).*/\1/p')
  if [ -n "$removed" ]; then
    echo "test-arm64: installing ${missing[*]} would remove: $removed; nothing was installed" >&2
    exit 1
  fi
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# --- the two builds --------------------------------------------------------------------------------
offline=(-DBC_PROMO_SERVER=http://127.0.0.1:9 -DBC_PRIVACY_SERVER=https://127.0.0.1:9)
host=$root/build/test
arm64=$root/build/arm64
"$root/scripts/build.sh" "$host" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBC_WERROR=ON "${offline[@]}"
"$root/scripts/build.sh" "$arm64" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/aarch64-linux-gnu.cmake" \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBC_WERROR=ON "${offline[@]}" -DBC_PREBUILT_ASSETS="$host/runtime-assets"

# --- the suite under qemu-user ---------------------------------------------------------------------
# Everything runs but what the emulator itself cannot do (the suite needs no window or browser: the
# window tests skip themselves without a display, as they do on the host):
left_out=(
  # qemu-user runs posix_spawn's child as a forked process that shares no memory with its parent, so
  # a failed exec in the child never reaches the caller (spawn reports success, the child exits 127).
  LinkOpener.AFailedSpawnIsReported
  # Starts the arm64 game as a child process: the kernel here runs no arm64 program by itself (no
  # binfmt_misc handler) and qemu-user does not follow an exec. The end-to-end tests run the game
  # through the emulator instead, the exit popup's "yes" included.
  'ExitProcess\.'
)
exclude=$(IFS='|'; echo "${left_out[*]}")
ctest_log=$arm64/test-arm64-ctest.log
ctest --test-dir "$arm64" --output-on-failure --timeout 300 -j "$jobs" -E "$exclude" | tee "$ctest_log"
ran=$(sed -n 's/.*tests failed out of \([0-9]*\).*/\1/p' "$ctest_log" | tail -n 1)
all=$(ctest --test-dir "$arm64" -N | sed -n 's/^Total Tests: //p')

# --- the same game on both processors --------------------------------------------------------------
# The whole-game script, headless, with a dump and a frame at a dozen points and just before the last
# tap (the exit popup's "yes" ends the run): every dump, every frame, the store and the photo must be
# byte-identical between the x86-64 and the arm64 build.
script=$root/tests/e2e/playthrough/WholeGame.input
seconds=$(sed -n 's/^# seconds \([0-9.]*\).*/\1/p' "$script")
last_tap=$(grep -E '^[0-9.]+ ' "$script" | tail -n 1 | cut -d' ' -f1)
points=()
for i in $(seq 1 12); do points+=("$(( (${seconds%.*} - 10) * i / 13 )).5"); done
points+=("$(awk -v t="$last_tap" 'BEGIN { printf "%.2f", t - 0.2 }')")
compare=$arm64/whole-game
rm -rf "$compare"
play() {
  local side=$1; shift
  local out=$compare/$side captures=()
  mkdir -p "$out/data"
  for t in "${points[@]}"; do captures+=(--dump "$t:$out/$t.json" --shot "$t:$out/$t.png"); done
  local t0 t1
  t0=$(date +%s.%N)
  "$@" --headless --assets "$host/runtime-assets" --data-dir "$out/data" --seconds "$seconds" \
    --input "$script" "${captures[@]}"
  t1=$(date +%s.%N)
  awk -v a="$t0" -v b="$t1" 'BEGIN { printf "%.2f", b - a }' > "$out/seconds"
}
play x86-64 "$host/src/brightchores"
play arm64 qemu-aarch64 -L / "$arm64/src/brightchores"
differences=0
for file in $(cd "$compare/x86-64" && find . -type f ! -name seconds | sort); do
  if ! cmp -s "$compare/x86-64/$file" "$compare/arm64/$file"; then
    echo "test-arm64: ${file#./} differs between x86-64 and arm64" >&2
    differences=$((differences + 1))
  fi
done
compared=$(cd "$compare/x86-64" && find . -type f ! -name seconds | wc -l)
if [ "$differences" -gt 0 ]; then
  echo "test-arm64: the whole game ends differently on arm64 ($differences of $compared files)" >&2
  exit 1
fi

# --- the closing note ------------------------------------------------------------------------------
exe=$arm64/src/brightchores
stripped=$(mktemp)
aarch64-linux-gnu-strip -o "$stripped" "$exe"
echo "test-arm64: $ran tests passed under qemu-aarch64 ($((all - ran)) left out, for the reasons in this script)"
echo "test-arm64: the whole game is the same on x86-64 and arm64: ${#points[@]} dumps, ${#points[@]} frames, store and photo byte-identical"
echo "test-arm64: arm64 brightchores $(stat -c %s "$exe") bytes ($(stat -c %s "$stripped") stripped)"
echo "test-arm64: whole game headless with its captures: $(cat "$compare/arm64/seconds") s under emulation, $(cat "$compare/x86-64/seconds") s on x86-64"
echo "test-arm64: done in $(( $(date +%s) - started )) s"
rm -f "$stripped"
