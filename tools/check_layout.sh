#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that the folders keep the program's layout: includes run downward only, the rules and the
# computer's decisions stay free of Qt, and no source file outside tests/ grows past one idea's size.
#   tools/check_layout.sh [source folder]
set -uo pipefail

root=${1:-$(cd "$(dirname "$0")/.." && pwd)}
cd "$root" || exit 2
max_lines=${DURAK_MAX_FILE_LINES:-600}

# What each folder may include of the program's own folders (its own always).
declare -A allowed=(
  [game]="game ai"
  [ai]="ai game"
  [input]="input game ai"
  [view]="view game ai"
  [files]="files game ai"
  [sound]="sound game"
  [dialogs]="dialogs files sound view input game ai"
  [app]="app dialogs files sound view input game ai"
)
qt_free=(game ai input)

failures=0
fail() {
  echo "layout: $*" >&2
  failures=$((failures + 1))
}

for folder in "${!allowed[@]}"; do
  [ -d "$folder" ] || continue
  while IFS= read -r line; do
    file=${line%%:*}
    target=$(sed -E 's/.*#include "([a-z_]+)\/.*/\1/' <<<"$line")
    [ -d "$target" ] || continue  # generated headers (ui_*.h) and the like
    case " ${allowed[$folder]} " in
      *" $target "*) ;;
      *) fail "$file includes $target/ (${folder}/ may include: ${allowed[$folder]})" ;;
    esac
  done < <(grep -HE '^[[:space:]]*#[[:space:]]*include "[a-z_]+/' "$folder"/*.h "$folder"/*.cpp 2>/dev/null)
done

for folder in "${qt_free[@]}"; do
  grep -HnE '^[[:space:]]*#[[:space:]]*include <Q' "$folder"/*.h "$folder"/*.cpp 2>/dev/null |
    while IFS= read -r hit; do echo "layout: $hit: Qt in ${folder}/, which stays plain C++" >&2; echo x; done |
    grep -q x && failures=$((failures + 1))
done

while IFS= read -r file; do
  lines=$(wc -l <"$file")
  [ "$lines" -gt "$max_lines" ] && fail "$file has $lines lines (at most $max_lines outside tests/)"
done < <(find game ai input view files sound dialogs app tools bench -name '*.cpp' -o -name '*.h' 2>/dev/null)

if [ "$failures" -gt 0 ]; then
  echo "layout: $failures problem(s)" >&2
  exit 1
fi
echo "layout: includes run downward, game/ ai/ input/ free of Qt, no file over $max_lines lines"
