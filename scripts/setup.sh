#!/usr/bin/env bash
# Installs the Debian packages the build, the asset pipeline, the web build and the tests need (only
# the missing ones).
set -euo pipefail
packages=(
  build-essential cmake ninja-build pkg-config ccache
  libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libcurl4-openssl-dev zlib1g-dev libdeflate-dev ca-certificates nlohmann-json3-dev
  googletest libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev
  librsvg2-bin sox libsox-fmt-mp3 espeak-ng lame python3 xvfb xauth xdotool x11-apps clang libclang-rt-14-dev pngcheck
  fonts-dejavu-core webp libegl-dev libgles-dev libegl-mesa0 libgl1-mesa-dri
  emscripten libstb-dev chromium pngquant python3-pil
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
# The browser test's driver comes from npm (tests/web/package-lock.json); npm itself from Debian
# when the machine has no node of its own.
if ! command -v npm >/dev/null; then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends nodejs npm
fi
