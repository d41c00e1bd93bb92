#!/usr/bin/env bash
# web.sh [PORT]: installs what is missing, builds the browser version into build/web and serves it on
# http://127.0.0.1:PORT/ (default 8080) until stopped with Ctrl-C.
#   scripts/web.sh --build-only [CMAKE OPTIONS...]   builds build/web/page and stops (the test command
#                                  does this; the options apply when the folder is first configured)
# BC_WEB_BUILD_DIR picks another build folder.
set -euo pipefail
build_only=false port=${1:-8080} options=()
if [ "${1:-}" = "--build-only" ]; then
  build_only=true
  options=("${@:2}")
fi
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
dir=${BC_WEB_BUILD_DIR:-$root/build/web}
# Debian's emcc finds its node modules (acorn and friends) through NODE_PATH.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
if [ ! -f "$dir/build.ninja" ]; then
  emcmake cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
    -DBC_WERROR=ON "${launcher[@]}" "${options[@]}" >/dev/null
fi
source "$root/scripts/jobs.sh"
cmake --build "$dir" -j "$(job_count)" --target bc_web_page
$build_only && exit 0
echo "Bright Chores for the browser: open http://127.0.0.1:$port/ (Ctrl-C stops the server)"
exec python3 "$root/web/serve.py" "$dir/page" "$port"
