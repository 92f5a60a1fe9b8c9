#!/usr/bin/env bash
# Builds the designer and makes its Debian package in build/, ready for
# `apt-get install ./build/quillo-designer_*.deb`.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/setup.sh"
bash "$root/scripts/build.sh"
cd "$root/build"
rm -f quillo-designer_*.deb
cpack -G DEB >/dev/null
ls "$root"/build/quillo-designer_*.deb
