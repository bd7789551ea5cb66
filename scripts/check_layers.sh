#!/usr/bin/env bash
# Fails when a folder of the program reaches up: an #include of a header of a folder that comes
# later in the KORVEX_FOLDERS list of the top CMakeLists.txt, or a link to such a folder's library
# in the folder's CMakeLists.txt. Each fault is named with its file and line. The folders outside
# the list (tests/, bench/, tools/) are outside the check.
#
# Usage: check_layers.sh [ROOT]   (ROOT: the top of the tree, by default this script's tree)
set -euo pipefail
root=${1:-"$(dirname "$0")/.."}
cd "$root"

if [ ! -f CMakeLists.txt ]; then
  echo "check_layers: no CMakeLists.txt in $root" >&2
  exit 2
fi
# The list may run over several lines: everything from "set(KORVEX_FOLDERS" to the closing bracket.
folders=$(sed -n '/set(KORVEX_FOLDERS/,/)/p' CMakeLists.txt | sed 's/#.*//' | tr '\n' ' ' |
  sed 's/.*set(KORVEX_FOLDERS\([^)]*\)).*/\1/')
read -r -a order <<<"$folders"
if [ ${#order[@]} -eq 0 ]; then
  echo "check_layers: no KORVEX_FOLDERS list in $root/CMakeLists.txt" >&2
  exit 2
fi

# "name rank" lines for awk: the rank of each folder is its place in the list.
ranks=$(for i in "${!order[@]}"; do echo "${order[$i]} $i"; done)

faults=$(
  for folder in "${order[@]}"; do
    [ -d "$folder" ] || continue
    find "$folder" -type f \( -name '*.h' -o -name '*.cpp' -o -name 'CMakeLists.txt' \) | sort
  done | awk -v ranks="$ranks" '
    BEGIN {
      n = split(ranks, lines, "\n")
      for (i = 1; i <= n; ++i) { split(lines[i], f, " "); rank[f[1]] = f[2]; name[f[2]] = f[1] }
    }
    {
      file = $0
      split(file, parts, "/")
      own = parts[1]
      cmake = file ~ /CMakeLists\.txt$/
      line = 0
      while ((getline text < file) > 0) {
        ++line
        if (cmake) {
          # Every korvex_<folder> named in the folder'"'"'s CMakeLists.txt is a library it links.
          rest = text
          sub(/#.*/, "", rest)
          while (match(rest, /korvex_[a-z_]+/)) {
            lib = substr(rest, RSTART + 7, RLENGTH - 7)
            rest = substr(rest, RSTART + RLENGTH)
            if (lib in rank && rank[lib] > rank[own])
              printf "%s:%d: links korvex_%s, a library of %s/, which lies above %s/\n", file, line, lib, lib, own
          }
        } else if (match(text, /^[ \t]*#[ \t]*include[ \t]*"[^"]+"/)) {
          header = text
          sub(/^[^"]*"/, "", header)
          sub(/".*$/, "", header)
          split(header, hp, "/")
          top = hp[1]
          if (header ~ /\// && top in rank && rank[top] > rank[own])
            printf "%s:%d: includes %s, a header of %s/, which lies above %s/\n", file, line, header, top, own
        }
      }
      close(file)
    }'
)

if [ -n "$faults" ]; then
  echo "Upward dependences (each folder uses only the folders before it in KORVEX_FOLDERS):"
  echo "$faults" | sed 's/^/  /'
  exit 1
fi
echo "layers: ${order[*]}, no upward include or link"
