#!/usr/bin/env bash
# Builds the simulator and starts it in its window.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
korvex_install_missing "${KORVEX_BUILD_PACKAGES[@]}"
cmake -S . -B build -G Ninja -DBUILD_TESTING=OFF
cmake --build build --target korvex18
exec ./build/host/korvex18 "$@"
