#!/usr/bin/env bash
# Builds and runs the benchmarks (not part of the tests).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
korvex_install_missing "${KORVEX_BUILD_PACKAGES[@]}" libbenchmark-dev
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DKORVEX_BENCHMARKS=ON
cmake --build build-bench --target korvex-bench
./build-bench/bench/korvex-bench "$@"
