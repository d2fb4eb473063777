#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Plays the game by keys with the Orca screen reader listening, and checks what Orca says (the
# "SPEECH OUTPUT" lines of its debug file; no sound card or speech engine is needed): a card's words
# after an arrow key, a computer's card after it plays, the button's word, and the game's result.
# Starts its own Xvfb, session bus (with the accessibility bus) and Orca; the game runs from a copy
# in a folder of its own, so the build folder's settings are not touched.
#   tools/orca_check.sh [build-folder]
# Needs orca, at-spi2-core, dbus-x11, xvfb and xdotool (Debian packages). Takes one to three minutes.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
fail() { echo "FAIL: $*" >&2; [ -n "${log:-}" ] && [ -f "$log" ] && grep "SPEECH OUTPUT" "$log" | tail -40 >&2; exit 1; }
for tool in orca Xvfb xdotool dbus-launch; do
  command -v "$tool" >/dev/null || fail "$tool is missing (apt-get install orca at-spi2-core dbus-x11 xvfb xdotool)"
done

work=$(mktemp -d)
pids=()
cleanup() {
  # Orca may not answer TERM while it waits on the bus.
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  sleep 0.5
  for pid in "${pids[@]}"; do kill -9 "$pid" 2>/dev/null || true; done
  if [ -n "${DURAK_ORCA_KEEP:-}" ]; then echo "kept: $work" >&2; else rm -rf "$work"; fi
}
trap cleanup EXIT
mkdir -p "$work/game" "$work/home" "$work/run"
chmod 700 "$work/run"
cp "$build/durak" "$work/game/"
cp "$build"/*.wav "$build/durak.hlp" "$work/game/"
[ -f "$build/durak-sound.so" ] && cp "$build/durak-sound.so" "$work/game/"
# No flights and no sounds: the moves come as fast as the keys.
printf '[Main]\r\nAnimate=0\r\nSound=0\r\nQStart=0\r\n' >"$work/game/durak.INI"
log=$work/orca.log

number=$((300 + RANDOM % 100))
while [ -e "/tmp/.X$number-lock" ] || [ -e "/tmp/.X11-unix/X$number" ]; do number=$((number + 1)); done
export DISPLAY=:$number HOME=$work/home XDG_RUNTIME_DIR=$work/run LANG=C.UTF-8 XDG_CONFIG_HOME=$work/home/.config
Xvfb "$DISPLAY" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 100); do [ -e "/tmp/.X11-unix/X$number" ] && break; sleep 0.05; done

eval "$(dbus-launch --sh-syntax)"
pids+=("$DBUS_SESSION_BUS_PID")
# Orca writes its debug file through Python's block buffer; opened line-buffered, each line is
# there to read as soon as it is said. Orca logs each utterance before handing it to a speech
# server; with none (no speech-dispatcher, which would wait for a sound card) it only logs.
/usr/bin/python3 - "$log" >"$work/orca.out" 2>&1 <<'PY' &
import builtins, runpy, sys
plain_open = builtins.open
def line_buffered_open(file, mode="r", buffering=-1, *args, **kwargs):
    if buffering == -1 and "w" in mode and "b" not in mode:
        buffering = 1
    return plain_open(file, mode, buffering, *args, **kwargs)
builtins.open = line_buffered_open
import orca.settings
orca.settings.speechServerFactory = None
orca.settings.speechFactoryModules = []
sys.argv = ["orca", "--debug-file=" + sys.argv[1]]
runpy.run_path("/usr/bin/orca", run_name="__main__")
PY
pids+=($!)
for _ in $(seq 200); do grep -q "SPEECH OUTPUT" "$log" 2>/dev/null && break; sleep 0.1; done
grep -q "SPEECH OUTPUT" "$log" 2>/dev/null || fail "Orca did not start: $(tail -5 "$work/orca.out")"

QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb "$work/game/durak" \
  >"$work/game.out" 2>&1 &
game_pid=$!
pids+=("$game_pid")

# Waits (bounded) for Orca to have said something matching a pattern since line $1 of its log.
# (no grep -q: with pipefail, an early exit would fail the pipe)
heard() { tail -n "+$1" "$log" | grep "SPEECH OUTPUT" | grep -- "$2" >/dev/null; }
wait_for() {
  local from=$1 pattern=$2 seconds=$3
  for _ in $(seq $((seconds * 10))); do heard "$from" "$pattern" && return 0; sleep 0.1; done
  return 1
}
lines() { wc -l <"$log"; }
key() { xdotool windowfocus --sync "$main" key --delay 120 "$@"; }

# The About box of a first start comes before the main window: Return closes it.
about=$(timeout 20 xdotool search --sync --onlyvisible --name '^О программе$' | head -1) || fail "no About box"
main=""
for _ in $(seq 40); do
  main=$(xdotool search --onlyvisible --name 'дурак 2000' 2>/dev/null | head -1 || true)
  [ -n "$main" ] && break
  xdotool windowfocus --sync "$about" key Return 2>/dev/null || true
  sleep 0.5
done
[ -n "$main" ] || fail "no main window"
# Boxes over the table (who leads, the result) answer Return.
close_boxes() {
  local box
  for box in $(xdotool search --onlyvisible --name '^Дурак$' 2>/dev/null || true); do
    xdotool windowfocus --sync "$box" key Return 2>/dev/null || true
    sleep 0.3
  done
}
sleep 1
close_boxes
start=$(lines)
xdotool windowfocus --sync "$main"
wait_for "$start" "Козырь" 15 || fail "the table's description was not read when the window got the focus"

# A card's words after an arrow key.
mark=$(lines)
key Right Right
wait_for "$mark" "ложить" 5 || fail "no card words after an arrow key"

# Plays by ear until the game ends, as a blind player would: the arrow keys go along the hand
# until Orca says a card can be laid, Enter lays it (on the first place, when it asks where);
# with no such card, Space presses the button.
last_card() { tail -n "+$1" "$log" | grep "SPEECH OUTPUT" | grep "ложить" | tail -1 | sed "s/^.*SPEECH OUTPUT: //"; }
mark=$(lines)
deadline=$((SECONDS + 240))
while [ $SECONDS -lt $deadline ]; do
  kill -0 "$game_pid" 2>/dev/null || fail "the game quit"
  heard "$mark" "Вы победили\|Компьютер выиграл\|Розыгрыш" && break
  close_boxes
  played=""
  previous=""
  for step in Home Right Right Right Right Right Right Right; do
    from=$(lines)
    key "$step"
    wait_for "$from" "ложить" 3 || break
    words=$(last_card "$from")
    [ "$words" = "$previous" ] && break  # the end of the hand
    previous=$words
    if [[ $words == *"можно положить"* ]]; then
      from=$(lines)
      key Return
      if wait_for "$from" "Куда положить" 1; then key Right Return; fi
      played=1
      break
    fi
  done
  [ -n "$played" ] || key space
  sleep 0.5
done
heard "$mark" "Компьютер \(ходит\|покрыл\|подкидывает\|переводит\|взял\|берёт\)" || fail "no computer's move was spoken"
heard "$mark" "Кнопка \(БИТО\|БЕРУ\|БЕРИ\)" || fail "the button's word was not spoken"
heard "$mark" "Вы победили!\|Компьютер выиграл\.\|Розыгрыш\." || fail "the game's result was not spoken as words"
heard "$mark" "В Ы   п о б" && fail "the result was spoken letter by letter"
grep "SPEECH OUTPUT" "$log" | sed "s/^.*SPEECH OUTPUT: //" >"$work/speech.txt"
echo "orca_check: $(wc -l <"$work/speech.txt") utterances; the last ones:"
tail -15 "$work/speech.txt"
echo "PASS"
