#!/usr/bin/env bash
# Installs the game to a temporary prefix, starts it as a player would from its desktop entry
# (as an ordinary user: "nobody" when run as root), plays a move with xdotool under Xvfb, quits,
# and checks that the settings landed in the user's configuration folder, not beside the program.
#   tools/install_test.sh [build-folder]
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
work=$(mktemp -d)
chmod 755 "$work"
prefix=$work/prefix
home=$work/home
xvfb_pid=""
game_pid=""
cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null
# As from a package: the program's folder belongs to the system, not to the player.
chmod -R a-w "$prefix/lib/durak"
mkdir -p "$home" "$work/run"
chmod 700 "$work/run"

run_as=()
uid=$(id -u)
if [ "$uid" -eq 0 ]; then
  uid=65534
  chown -R 65534:65534 "$home" "$work/run"
  run_as=(setpriv --reuid=65534 --regid=65534 --clear-groups --)
fi

desktop=$prefix/share/applications/durak.desktop
[ -f "$desktop" ] || fail "no desktop entry"
grep -qx 'Name=Дурак' "$desktop" || fail "desktop entry: Name"
grep -qx 'Categories=Game;CardGame;' "$desktop" || fail "desktop entry: Categories"
for size in 64 128; do
  [ -f "$prefix/share/icons/hicolor/${size}x${size}/apps/durak.png" ] || fail "no ${size}px icon"
done
# The Exec command without its field codes, found on the PATH as a desktop would.
exec_line=$(sed -n 's/^Exec=//p' "$desktop" | sed 's/ *%[fFuUdDnNickvm]//g')

display=:$((200 + RANDOM % 100))
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do [ -e "/tmp/.X11-unix/X${display#:}" ] && break; sleep 0.05; done
export DISPLAY=$display

# shellcheck disable=SC2086
env -i PATH="$prefix/bin:/usr/bin:/bin" LANG=C.UTF-8 HOME="$home" DISPLAY="$display" XDG_RUNTIME_DIR="$work/run" \
  QT_QPA_PLATFORM=xcb "${run_as[@]}" $exec_line >"$work/game.out" 2>&1 &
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
wait "$game_pid" || fail "exit code $?"
game_pid=""

config=$home/.config/durak
[ -f "$config/durak.INI" ] || fail "no settings in $config ($(ls -R "$home"))"
[ -f "$config/durak.LOG" ] || fail "no history in $config"
grep -q "^Path=$prefix/lib/durak/durak$" "$config/durak.INI" || fail "settings name another path"
history=$(sed -n 's/^History=//p' "$config/durak.LOG")
case "$history" in *h*) ;; *) fail "no move of the player in the history: $history" ;; esac
extra=$(ls "$prefix/lib/durak" | grep -vxE 'durak|durak\.hlp|(bito|take|fromkol|falldown)\.wav' || true)
[ -z "$extra" ] || fail "files beside the program: $extra"

echo "installed to $prefix; started by the desktop entry's \"Exec=$exec_line\" as uid $uid"
echo "settings: $config/durak.INI and durak.LOG; history: $history"
echo "OK"
