#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up time to the first painted table and peak memory of the game, against a bare Qt window
# with a menu bar and a toolbar (bench/bare_window.cpp) measured the same way, under Xvfb.
#   bench/startup.sh [build-folder]     (RUNS=n sets the runs per program, 15 by default;
#                                        SCALE=2 runs both on a screen of that pixel ratio;
#                                        XVFB_DISPLAY=:N picks the display)
# Each run: the clock before the start, the clock the program prints at its first paint
# (the game with DURAK_EXIT_AT_FIRST_PAINT=1), then it quits; /usr/bin/time -v gives the peak memory.
# The game is measured twice: starting a new deal, and resuming the game kept at the last exit.
# The game runs from a copy in a temporary folder with a settings file (so the real one is not
# touched); DURAK_TODAY answers the outdated-version test, QStart=1 keeps the first-attacker box away.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
runs=${RUNS:-15}
for exe in durak bare_window; do
  [ -x "$build/$exe" ] || { echo "missing $build/$exe (build it first)" >&2; exit 2; }
done

work=$(mktemp -d)
xvfb_pid=""
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

cp "$build/durak" "$work/"
cp "$build"/*.wav "$build/durak.hlp" "$build/durak-sound.so" "$work/" 2>/dev/null || true
printf '[Main]\nQStart=1\nSound=0\n' > "$work/settings.template"

display=${XVFB_DISPLAY:-:$((90 + RANDOM % 100))}
screen=1024x768x24
[ -n "${SCALE:-}" ] && screen=2048x1536x24  # room for the window at that ratio
Xvfb "$display" -screen 0 "$screen" -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do
  DISPLAY=$display xdpyinfo >/dev/null 2>&1 && break
  [ -e "/tmp/.X11-unix/X${display#:}" ] && break
  sleep 0.05
done
sleep 0.3

# One run: prints "<ms to first paint> <peak KiB>". The game starts with a new deal when its folder
# holds no kept game, else it resumes the one the run before left (it quits in the middle).
run_once() {
  local name=$1; shift
  cp "$work/settings.template" "$work/durak.INI"
  [ "$name" = new_deal ] && rm -f "$work/durak.SAV"
  local start end
  start=$(date +%s%N)
  end=$(env -i PATH="$PATH" HOME="$work" DISPLAY="$display" QT_QPA_PLATFORM=xcb ${SCALE:+QT_SCALE_FACTOR=$SCALE} \
        DURAK_TODAY=2000-06-01 DURAK_EXIT_AT_FIRST_PAINT=1 XDG_RUNTIME_DIR="$work" \
        /usr/bin/time -v -o "$work/$name.time" "$@" 2>/dev/null | awk '/^first-paint/ {print $2}')
  [ -n "$end" ] || { echo "$name printed no first paint" >&2; exit 1; }
  local kib
  kib=$(awk -F: '/Maximum resident set size/ {gsub(/ /, "", $2); print $2}' "$work/$name.time")
  echo "$(( (end - start) / 1000 )) $kib"
}

median() { sort -n | awk '{a[NR] = $1} END {print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2}'; }

# The game with a new deal, the game resuming a kept one and the bare window take turns, run by
# run, so that a change in the machine's load during the sitting weighs on all alike; each gets a
# first run to warm the file cache.
series=(new_deal resumed bare_window)
command_of() { if [ "$1" = bare_window ]; then echo "$build/bare_window"; else echo "$work/durak"; fi; }
for name in "${series[@]}"; do
  run_once "$name" "$(command_of "$name")" >/dev/null
  : > "$work/$name.runs"
done
for _ in $(seq "$runs"); do
  for name in "${series[@]}"; do run_once "$name" "$(command_of "$name")" >> "$work/$name.runs"; done
done
column_median() { cut -d' ' -f"$2" "$work/$1.runs" | median; }

echo "machine: $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ *//')"
echo "runs per program: $runs (median), screen pixel ratio ${SCALE:-1}"
awk -v nu="$(column_median new_deal 1)" -v ru="$(column_median resumed 1)" -v bu="$(column_median bare_window 1)" \
    -v nk="$(column_median new_deal 2)" -v rk="$(column_median resumed 2)" -v bk="$(column_median bare_window 2)" 'BEGIN {
  printf "start-up to first paint: new deal %.1f ms (ratio %.2f), resumed game %.1f ms (ratio %.2f), bare window %.1f ms\n",
         nu / 1000, nu / bu, ru / 1000, ru / bu, bu / 1000
  printf "peak memory:             new deal %.1f MiB (ratio %.2f), resumed game %.1f MiB (ratio %.2f), bare window %.1f MiB\n",
         nk / 1024, nk / bk, rk / 1024, rk / bk, bk / 1024
}'
