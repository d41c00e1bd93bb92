#!/usr/bin/env bash
# Installs what is missing, then builds and runs the whole test suite twice: once optimised with
# warnings as errors, once under AddressSanitizer and UBSan; then builds the browser version and
# plays it in headless Chromium (tests/web).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy
source "$root/scripts/jobs.sh"
jobs=$(job_count)
# The suite never looks a host name up: the game's promotion requests go to a closed port here.
offline=(-DBC_PROMO_SERVER=http://127.0.0.1:9 -DBC_PRIVACY_SERVER=https://127.0.0.1:9)

# Each phase reports its wall time and its CPU time (user and system, all its processes) as it ends:
# on a machine shared with other work the CPU figures are the steadier ones.
TIMEFORMAT="test.sh: %R s wall, %U s user, %S s system"

echo "test.sh: release build ($jobs jobs)"
time "$root/scripts/build.sh" "$root/build/test" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBC_WERROR=ON "${offline[@]}"
echo "test.sh: release tests"
time ctest --test-dir "$root/build/test" --output-on-failure --timeout 300 -j "$jobs"

echo "test.sh: sanitizer build"
time "$root/scripts/build.sh" "$root/build/asan" -DCMAKE_BUILD_TYPE=Debug -DBC_WERROR=ON -DBC_SANITIZE=ON -DBC_BENCH=OFF "${offline[@]}"
echo "test.sh: sanitizer tests"
time ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir "$root/build/asan" --output-on-failure --timeout 300 -j "$jobs"

echo "test.sh: browser build and tests"
time {
  BC_WEB_BUILD_DIR="$root/build/web-test" "$root/scripts/web.sh" --build-only "${offline[@]}"
  (cd "$root/tests/web" && npm ci --no-audit --no-fund --loglevel=error &&
    BC_WEB_PAGE="$root/build/web-test/page" BC_WEB_SHOTS="$root/build/web-test/screenshots" npm test)
}
