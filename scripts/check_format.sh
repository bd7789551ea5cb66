#!/usr/bin/env bash
# Fails when a tracked C++ file is not formatted as .clang-format says, naming the files.
set -euo pipefail
cd "$(dirname "$0")/.."
list=$(mktemp)
trap 'rm -f "$list"' EXIT
git ls-files -z '*.cpp' '*.h' >"$list"
if ! xargs -0 -P "$(nproc)" -n 25 clang-format --dry-run -Werror <"$list" 2>&1 | sed -n 's/^\([^:]*\):[0-9]*:[0-9]*: error.*/\1/p' | sort -u >"$list.bad"; then :; fi
if [ -s "$list.bad" ]; then
  echo "Not formatted as .clang-format says (run: clang-format -i FILE):"
  sed 's/^/  /' "$list.bad"
  rm -f "$list.bad"
  exit 1
fi
rm -f "$list.bad"
echo "format: $(tr -cd '\0' <"$list" | wc -c) files as .clang-format says"
