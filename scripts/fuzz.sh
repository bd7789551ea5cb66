#!/usr/bin/env bash
# Builds the libFuzzer targets of the readers with clang (installed when missing) and runs each
# for SECONDS (default 60), from the seeds the project's writers produce, the inputs kept in
# tests/fuzz/corpus/ and what earlier runs found. A crash or a broken round trip leaves its input
# in build-fuzz/findings/<target>/: copy it into tests/fuzz/corpus/<target>/ with the mend, and the
# corpus test keeps it as a regression test.
#   scripts/fuzz.sh [SECONDS] [TARGET...]     KORVEX_FUZZ_JOBS targets run at once (default 4)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
korvex_install_missing "${KORVEX_BUILD_PACKAGES[@]}" libgtest-dev "${KORVEX_FUZZ_PACKAGES[@]}"
seconds=${1:-60}
shift || true
launcher=()
if command -v ccache >/dev/null 2>&1; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$(dirname "$PWD")}"
fi
cmake -S . -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DKORVEX_FUZZ=ON -DKORVEX_SDL_HOST=OFF "${launcher[@]}" >/dev/null
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  mapfile -t targets < <(cmake --build build-fuzz --target help | sed -n 's/^fuzz_\([a-z_]*\): .*/\1/p' | grep -vx corpus_test | sort)
fi
cmake --build build-fuzz -j "${KORVEX_BUILD_JOBS:-6}" --target korvex-fuzz-seeds "${targets[@]/#/fuzz_}"
rm -rf build-fuzz/seeds
build-fuzz/tests/fuzz/korvex-fuzz-seeds build-fuzz/seeds
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

run_target() {
  local t=$1
  mkdir -p "build-fuzz/corpus/$t" "build-fuzz/findings/$t"
  # libFuzzer stops at a folder that is not there: a target may have no seeds or no kept inputs.
  local inputs=("build-fuzz/corpus/$t")
  for dir in "build-fuzz/seeds/$t" "tests/fuzz/corpus/$t"; do
    [ -d "$dir" ] && inputs+=("$dir")
  done
  if build-fuzz/tests/fuzz/fuzz_"$t" -max_total_time="$seconds" -max_len=200000 -timeout=10 -print_final_stats=1 \
      -artifact_prefix="build-fuzz/findings/$t/" "${inputs[@]}" >"build-fuzz/findings/$t.log" 2>&1; then
    echo "$t: $(grep -m1 'stat::number_of_executed_units' "build-fuzz/findings/$t.log" | awk '{print $2}') runs, no finding"
  elif [ -n "$(ls -A "build-fuzz/findings/$t")" ]; then
    echo "$t: FOUND a fault, see build-fuzz/findings/$t.log and build-fuzz/findings/$t/"
    return 1
  else
    echo "$t: stopped without a finding, see build-fuzz/findings/$t.log"
    return 1
  fi
}
export -f run_target
export seconds
printf '%s\n' "${targets[@]}" | xargs -P "${KORVEX_FUZZ_JOBS:-4}" -I{} bash -c 'run_target {}'
