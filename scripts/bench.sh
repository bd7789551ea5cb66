#!/usr/bin/env bash
# Builds and runs the benchmarks (not part of the tests); the summary at the end gives each
# benchmark as a multiple of the frame copy of the same run, beside its bound.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
korvex_install_missing "${KORVEX_BUILD_PACKAGES[@]}" libbenchmark-dev
launcher=()
if command -v ccache >/dev/null 2>&1; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$(dirname "$PWD")}"
fi
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DKORVEX_BENCHMARKS=ON "${launcher[@]}"
cmake --build build-bench --target korvex-bench
./build-bench/bench/korvex-bench "$@"
