#!/usr/bin/env bash
# The layer check over a copy of the tree: it passes on the tree as it stands, and names the file,
# line and header or library of each upward dependence planted in the copy.
# Usage: CheckLayersTest.sh CHECK_SCRIPT SOURCE_ROOT
set -euo pipefail
check=$1
root=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fresh_copy() {
  rm -rf "$work/tree"
  mkdir "$work/tree"
  cp "$root/CMakeLists.txt" "$work/tree/"
  for dir in "$root"/*/; do
    name=$(basename "$dir")
    case $name in build*) continue ;; esac
    cp -r "$dir" "$work/tree/$name"
  done
}

# Appends a line to a file of the copy and prints "file:line" of it.
plant() {
  echo "$2" >>"$work/tree/$1"
  echo "$1:$(wc -l <"$work/tree/$1")"
}

failures=0
# expect NAME WANTED_STATUS WANTED_TEXT: runs the check over the copy.
expect() {
  local status=0 output
  output=$(bash "$check" "$work/tree" 2>&1) || status=$?
  if [ "$status" -ne "$2" ] || ! grep -qF -- "$3" <<<"$output"; then
    echo "FAIL $1: status $status (wanted $2), output:"
    echo "$output" | sed 's/^/    /'
    echo "  wanted the text: $3"
    failures=$((failures + 1))
  else
    echo "ok   $1"
  fi
}

fresh_copy
expect "the tree as it stands" 0 "no upward include or link"

fresh_copy
at=$(plant forms/Editor.cpp '#include "shell/WinMain.h"')
expect "a form including the shell" 1 "$at: includes shell/WinMain.h, a header of shell/, which lies above forms/"

fresh_copy
at=$(plant kit/PegThing.h '#include "data/Globals.h"')
expect "the kit including the data" 1 "$at: includes data/Globals.h, a header of data/, which lies above kit/"

fresh_copy
at=$(plant forms/dialogs/Prompts.cpp '  #  include "reports/PrintReport.h"')
expect "a sub-folder belongs to its folder" 1 "$at: includes reports/PrintReport.h"

fresh_copy
at=$(plant results/WinAnalyse.cpp '#include "calibration/CalibrationScreen.h"')
expect "a screen folder including a later screen folder" 1 "$at: includes calibration/CalibrationScreen.h"

fresh_copy
at=$(plant reports/CMakeLists.txt 'target_link_libraries(korvex_reports PUBLIC korvex_results)')
expect "the printouts linking a screen library" 1 "$at: links korvex_results, a library of results/, which lies above reports/"

fresh_copy
plant reports/CMakeLists.txt '# korvex_shell is never linked here' >/dev/null
plant tests/forms/EditFieldTest.cpp '#include "host/HeadlessHost.h"' >/dev/null
plant forms/Editor.cpp '#include "forms/dialogs/Prompts.h"' >/dev/null
expect "comments, the tests and includes of the same folder" 0 "no upward include or link"

# The order comes from the top CMakeLists.txt: with forms/ listed after shell/, the shell's
# includes of the forms reach up.
fresh_copy
sed -i 's/^\(set(KORVEX_FOLDERS .*\) forms \(.*\) shell /\1 \2 shell forms /' "$work/tree/CMakeLists.txt"
expect "the order read from the top CMakeLists.txt" 1 "a header of forms/, which lies above shell/"
grep -q 'set(KORVEX_FOLDERS .* shell forms' "$work/tree/CMakeLists.txt" || failures=$((failures + 1))

[ "$failures" -eq 0 ]
