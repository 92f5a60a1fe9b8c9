#!/usr/bin/env bash
# Installs the Debian packages the designer needs to build, test and run.
# Does nothing when they are already present.
set -euo pipefail

packages=(
  qt6-base-dev
  libtinyxml2-dev
  cmake
  ninja-build
  g++
  googletest
  libgtest-dev
  pkg-config
  libzip-dev
  fonts-noto-cjk
  xvfb
  xauth
)
# scripts/fuzz.sh builds with clang and its libFuzzer: asked for with --fuzz.
if [ "${1:-}" = "--fuzz" ]; then
  packages+=(clang libclang-rt-14-dev)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  sudo_cmd=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update
"${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
