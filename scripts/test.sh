#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test twice:
# once in a plain build, once under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
korvex_install_missing "${KORVEX_BUILD_PACKAGES[@]}" "${KORVEX_TEST_PACKAGES[@]}"
jobs=$(nproc)
# A compiler cache, where the machine has one, shares objects between builds and work trees.
launcher=()
if command -v ccache >/dev/null 2>&1; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$(dirname "$PWD")}"
fi

echo "== format"
bash scripts/check_format.sh

echo "== layers"
bash scripts/check_layers.sh

# Each build is configured with what the tests need, whatever an earlier run left in its cache
# (scripts/run.sh once configured build/ without the tests), and a run in which no test was found
# fails instead of passing.
run_tests() {
  local folder=$1
  shift
  ctest --test-dir "$folder" --output-on-failure -j "$jobs" --no-tests=error "$@"
}

echo "== plain build"
cmake -S . -B build -G Ninja -DBUILD_TESTING=ON -DKORVEX_SANITIZE=OFF -DKORVEX_SDL_HOST=ON "${launcher[@]}"
cmake --build build -j "$jobs"
run_tests build

echo "== sanitizer build"
cmake -S . -B build-asan -G Ninja -DBUILD_TESTING=ON -DKORVEX_SANITIZE=ON -DKORVEX_SDL_HOST=ON "${launcher[@]}"
cmake --build build-asan -j "$jobs"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
run_tests build-asan -LE nosan
