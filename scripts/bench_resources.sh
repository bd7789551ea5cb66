#!/usr/bin/env bash
# Measures what the benchmarks cannot (not part of the tests): the peak resident size of the
# window program under a virtual X server and of the headless runner, short and long, and the
# time from process start to the login drawn, headless, against a C++ hello-world built with
# the same flags. Release build in build-bench, as scripts/bench.sh makes it.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
korvex_install_missing "${KORVEX_BUILD_PACKAGES[@]}" libbenchmark-dev xvfb time
launcher=()
if command -v ccache >/dev/null 2>&1; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$(dirname "$PWD")}"
fi
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DKORVEX_BENCHMARKS=ON \
  -DKORVEX_SDL_HOST=ON "${launcher[@]}" >/dev/null
cmake --build build-bench --target korvex18 korvex18-script korvex-hello >/dev/null

work=$(mktemp -d)
xvfb_pid=""
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# Peak resident size in kilobytes of a command, as the kernel counted it.
peak_kb() { /usr/bin/time -f %M -o "$work/peak" "$@" >/dev/null 2>&1 || true; tail -n 1 "$work/peak"; }
mb() { awk -v kb="$1" 'BEGIN { printf "%.1f MB", kb / 1024 }'; }

printf 'close\n' >"$work/login.k18"
printf 'tick 40\nclose\n' >"$work/short.k18"
printf 'tick 720000\nclose\n' >"$work/long.k18"
echo "Headless runner, peak resident size:"
echo "  start and close:        $(mb "$(peak_kb build-bench/host/korvex18-script "$work/login.k18")")"
echo "  tick 40:                $(mb "$(peak_kb build-bench/host/korvex18-script "$work/short.k18")")"
echo "  tick 720000 (one hour): $(mb "$(peak_kb build-bench/host/korvex18-script "$work/long.k18")")"

# The window program on a display of its own, closed by SIGTERM after a few seconds of running
# (SDL turns it into the window's close).
display=":$((90 + RANDOM % 400))"
Xvfb "$display" -screen 0 640x480x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
sleep 1
DISPLAY="$display" /usr/bin/time -f %M -o "$work/window-peak" build-bench/host/korvex18 >/dev/null 2>&1 &
timer=$!
sleep 4
# The window program is the one child of the timer started just above.
program=$(pgrep -P "$timer" || true)
[ -n "$program" ] && kill -TERM "$program"
wait "$timer" || true
echo "Window program under Xvfb, peak resident size: $(mb "$(tail -n 1 "$work/window-peak")")"

# Start to the login drawn: the runner's first turn comes once the login is painted, and its
# script closes the window there. The clock is bash's own, read just before the program is started
# and just after it ended: a clock read by starting another program (date) would add that
# program's own start to both figures and make them look closer than they are. The two programs
# run in turn, so that a slower stretch of a shared machine falls on both; each figure is the
# median of its runs.
runs=61
hello_times=()
login_times=()
for ((i = 0; i < runs; i++)); do
  start=${EPOCHREALTIME/[.,]/}
  build-bench/bench/korvex-hello >/dev/null 2>&1
  end=${EPOCHREALTIME/[.,]/}
  hello_times+=($((end - start)))
  start=${EPOCHREALTIME/[.,]/}
  build-bench/host/korvex18-script "$work/login.k18" >/dev/null 2>&1
  end=${EPOCHREALTIME/[.,]/}
  login_times+=($((end - start)))
done
median_ms() { printf '%s\n' "$@" | sort -n | awk -v n="$#" 'NR == int(n / 2) + 1 { printf "%.2f", $1 / 1000 }'; }
hello=$(median_ms "${hello_times[@]}")
login=$(median_ms "${login_times[@]}")
echo "Start to the login drawn, headless: $login ms; hello-world $hello ms;" \
  "$(awk -v a="$login" -v b="$hello" 'BEGIN { printf "%.2f", a / b }') times"
