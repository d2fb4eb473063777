#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the game as a player would, from its desktop entry, as an ordinary user ("nobody" when run
# as root) under Xvfb: answers the About box, plays a few cards and the action button with xdotool,
# quits with F10 and checks that the program ended with status 0.
#   tools/play_from_desktop_entry.sh DESKTOP-FILE HOME-FOLDER [FOLDER-FOR-PATH]
# The home folder becomes the player's $HOME (given to "nobody" when run as root); the optional
# folder goes first on the PATH, as ~/.local/bin does in a desktop session. DURAK_TEST_DISPLAY
# picks the X display number (a free one from a random start at 200 otherwise).
set -euo pipefail

desktop=$1
home=$2
path_first=${3:-}
fail() { echo "FAIL: $*" >&2; exit 1; }
[ -f "$desktop" ] || fail "no desktop entry $desktop"
command -v xdotool >/dev/null || fail "xdotool is missing (tools/setup.sh installs it)"

run=$(mktemp -d)
xvfb_pid=""
game_pid=""
cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$run"
}
trap cleanup EXIT
chmod 700 "$run"

run_as=()
if [ "$(id -u)" -eq 0 ]; then
  chown -R 65534:65534 "$home" "$run"
  run_as=(setpriv --reuid=65534 --regid=65534 --clear-groups --)
fi

# The Exec command without its field codes, found on the PATH as a desktop would.
exec_line=$(sed -n 's/^Exec=//p' "$desktop" | sed 's/ *%[fFuUdDnNickvm]//g')

number=${DURAK_TEST_DISPLAY:-}
if [ -z "$number" ]; then
  number=$((200 + RANDOM % 100))
  while [ -e "/tmp/.X$number-lock" ] || [ -e "/tmp/.X11-unix/X$number" ]; do number=$((number + 1)); done
fi
display=:$number
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do [ -e "/tmp/.X11-unix/X${display#:}" ] && break; sleep 0.05; done
export DISPLAY=$display

# shellcheck disable=SC2086
env -i PATH="${path_first:+$path_first:}/usr/local/bin:/usr/bin:/bin:/usr/games" LANG=C.UTF-8 HOME="$home" \
  DISPLAY="$display" XDG_RUNTIME_DIR="$run" QT_QPA_PLATFORM=xcb "${run_as[@]}" $exec_line >"$run/game.out" 2>&1 &
game_pid=$!

# The About box comes first (this version counts as outdated): its OK answers Return.
first=$(timeout 15 xdotool search --sync --onlyvisible --class durak | head -1) || fail "no window"
main=""
for _ in $(seq 20); do
  main=$(xdotool search --onlyvisible --name 'дурак 2000' | head -1 || true)
  [ -n "$main" ] && break
  sleep 0.5
  xdotool windowfocus --sync "$first" key Return 2>/dev/null || true
done
[ -n "$main" ] || fail "no main window; windows: $(for w in $(xdotool search --onlyvisible --class durak); do xdotool getwindowname "$w"; done)"
sleep 3  # the deal
xdotool windowfocus --sync "$main"

# Client coordinates of the table: the menu bar lies above it.
eval "$(xdotool getwindowgeometry --shell "$main")"
top=$((HEIGHT - 416))
click() { xdotool mousemove --window "$main" "$1" "$((top + $2))" sleep 0.1 click 1 sleep 0.8; }
# Each card of the hand in turn (an attack, or a cover), then the action button (a take).
for i in 0 1 2 3 4 5; do click $((15 + 74 * i + 30)) 360; done
click 50 275
sleep 1

xdotool windowfocus --sync "$main" key F10
for _ in $(seq 100); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$game_pid" 2>/dev/null && fail "the game did not quit"
status=0
wait "$game_pid" || status=$?
game_pid=""
[ "$status" -eq 0 ] || fail "exit status $status: $(cat "$run/game.out")"
echo "started by the desktop entry's \"Exec=$exec_line\" as uid $(stat -c %u "$home"), played and quit"
