#!/usr/bin/env bash
# Runs the monkey long: SEEDS seeds (1 to SEEDS, or FIRST-LAST) of EVENTS events each (default
# 5000), in parallel, over the sanitizer build (installs what is missing and builds it first).
# A failing seed is reported with the shortest script that still shows its fault, kept as
# build-asan/monkey/seed-N.min.k18; the run ends with the windows reached.
#   scripts/monkey.sh SEEDS [EVENTS]     KORVEX_MONKEY_JOBS runs at once (default 6)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
korvex_install_missing "${KORVEX_BUILD_PACKAGES[@]}" libgtest-dev libgmock-dev
seeds=${1:?usage: scripts/monkey.sh SEEDS [EVENTS]}
events=${2:-5000}
if [[ $seeds == *-* ]]; then first=${seeds%-*}; last=${seeds#*-}; else first=1; last=$seeds; fi
launcher=()
if command -v ccache >/dev/null 2>&1; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$(dirname "$PWD")}"
fi
build=build-asan
cmake -S . -B "$build" -G Ninja -DKORVEX_SANITIZE=ON "${launcher[@]}" >/dev/null
cmake --build "$build" -j "${KORVEX_BUILD_JOBS:-6}" --target korvex18-monkey korvex18-script
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
work="$build/monkey"
rm -rf "$work"
mkdir -p "$work"
chunk=25
ranges=()
for ((from = first; from <= last; from += chunk)); do
  to=$((from + chunk - 1))
  ((to > last)) && to=$last
  ranges+=("$from-$to")
done
started=$(date +%s)
status=0
printf '%s\n' "${ranges[@]}" | xargs -P "${KORVEX_MONKEY_JOBS:-6}" -I{} sh -c \
  "\"$build/tests/monkey/korvex18-monkey\" --check {} --events $events --limit 300 \
     --runner \"$build/host/korvex18-script\" --work \"$work/{}\" > \"$work/{}.out\" 2>&1" || status=1
cat "$work"/*.out | grep -v '^monkey: seeds' || true
failed=$(cat "$work"/*.out | sed -n 's/^monkey: .* \([0-9]*\) failed;.*/\1/p' | awk '{s += $1} END {print s + 0}')
reached=$(cat "$work"/*.out | sed -n 's/^monkey: .*reached: //p' | tr ' ' '\n' | sort -u | paste -sd' ')
echo "monkey: seeds $first to $last, $events events each ($(((last - first + 1) * events)) events) in" \
  "$(($(date +%s) - started)) s: $failed failed; reached: $reached"
exit $status
