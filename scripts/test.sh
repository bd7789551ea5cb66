#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test twice:
# once in a plain build, once under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
korvex_install_missing "${KORVEX_BUILD_PACKAGES[@]}" "${KORVEX_TEST_PACKAGES[@]}"
jobs=$(nproc)

echo "== format"
bash scripts/check_format.sh

echo "== plain build"
cmake -S . -B build -G Ninja
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"

echo "== sanitizer build"
cmake -S . -B build-asan -G Ninja -DKORVEX_SANITIZE=ON -DKORVEX_SDL_HOST=ON
cmake --build build-asan -j "$jobs"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir build-asan --output-on-failure -j "$jobs" -LE nosan
