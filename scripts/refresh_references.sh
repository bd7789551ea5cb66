#!/usr/bin/env bash
# Makes the reference captures of the scenarios afresh, from a run of each scenario:
#   scripts/refresh_references.sh [NAME...]   (scenario names without .k18; every scenario when none)
# Each scenario's references are tests/host/references/NAME/*.pbm, one for each capture of its run.
# Look at what changed before committing it (git status; the captures are binary PBM pictures).
set -euo pipefail
cd "$(dirname "$0")/.."
if [ ! -f build/CMakeCache.txt ]; then
  cmake -S . -B build -G Ninja
fi
cmake --build build --target korvex18-script
names=("$@")
if [ ${#names[@]} -eq 0 ]; then
  for script in tests/host/scenarios/*.k18; do names+=("$(basename "$script" .k18)"); done
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for name in "${names[@]}"; do
  script="tests/host/scenarios/$name.k18"
  [ -f "$script" ] || { echo "no scenario $script" >&2; exit 2; }
  ./build/host/korvex18-script --capture-dir "$work/$name" --write-references "tests/host/references/$name" "$script"
done
