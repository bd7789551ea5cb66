#!/usr/bin/env bash
# Builds the simulator and starts it in its window.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
korvex_install_missing "${KORVEX_BUILD_PACKAGES[@]}"
# A build folder of its own without the tests (they need packages the window does not), so that
# build/ keeps the configuration of scripts/test.sh. The headless script runner is built beside
# the window program: build-run/host/korvex18-script.
cmake -S . -B build-run -G Ninja -DBUILD_TESTING=OFF -DKORVEX_SDL_HOST=ON
cmake --build build-run --target korvex18 korvex18-script
exec ./build-run/host/korvex18 "$@"
