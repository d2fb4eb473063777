#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# How soon the complete full-screen table shows after F11, as a player sees it: under Xvfb with a
# window manager (openbox), the game's window is shown at its own size; then F11 goes in and the
# screen is photographed as fast as it can be (bench/screen_settle.cpp) until it has not changed for
# 1.5 s; the time from the key to the last change is the time the screen took to settle. F11 again
# leaves the full screen before the next run.
#   bench/fullscreen.sh [build-folder]   (RUNS=n runs, 9 by default; SCALE=2 a screen of that
#                                         pixel ratio; SCREEN=WxH its size, 1280x1024 by default)
# Needs Xvfb, openbox and xdotool (Debian: xvfb openbox xdotool).
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
runs=${RUNS:-9}
for exe in durak screen_settle; do
  [ -x "$build/$exe" ] || { echo "missing $build/$exe (build it first)" >&2; exit 2; }
done
for tool in Xvfb openbox xdotool; do
  command -v "$tool" >/dev/null || { echo "missing $tool" >&2; exit 2; }
done

work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

cp "$build/durak" "$work/"
cp "$build"/*.wav "$build/durak.hlp" "$build/durak-sound.so" "$work/" 2>/dev/null || true
printf '[Main]\nQStart=1\nSound=0\n' > "$work/durak.INI"

display=${XVFB_DISPLAY:-:$((90 + RANDOM % 100))}
Xvfb "$display" -screen 0 "${SCREEN:-1280x1024}x24" -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 100); do
  [ -e "/tmp/.X11-unix/X${display#:}" ] && break
  sleep 0.05
done
sleep 0.3
export DISPLAY=$display
HOME=$work openbox >/dev/null 2>&1 &
pids+=($!)
sleep 0.5

env HOME="$work" XDG_RUNTIME_DIR="$work" QT_QPA_PLATFORM=xcb ${SCALE:+QT_SCALE_FACTOR=$SCALE} \
    DURAK_TODAY=2000-06-01 "$work/durak" >/dev/null 2>&1 &
pids+=($!)
window=$(xdotool search --sync --onlyvisible --classname durak | head -1)
sleep 4  # the window shown a while, as a player would look before pressing F11
xdotool windowactivate --sync "$window" 2>/dev/null || true
sleep 0.5

: > "$work/settled"
for _ in $(seq "$runs"); do
  XDG_RUNTIME_DIR="$work" "$build/screen_settle" F11 1500 | tee -a "$work/runs" | awk '{print $4}' >> "$work/settled"
  xdotool key F11  # back to the window
  sleep 1.5
done
cat "$work/runs"
echo "machine: $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ *//')"
echo "screen ${SCREEN:-1280x1024}, pixel ratio ${SCALE:-1}, runs: $runs"
sort -n "$work/settled" | awk '{a[NR] = $1} END {
  printf "F11 to the settled full-screen table: median %d ms, range %d to %d ms\n", a[int((NR + 1) / 2)], a[1], a[NR] }'
