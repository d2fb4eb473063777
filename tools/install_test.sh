#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the game as the README says, "cmake --install build --prefix ~/.local", into the home
# folder of an ordinary user ("nobody" when run as root), so the prefix is the player's own and
# writable; checks the installed files (stripped program and sound module, data, marker, desktop entry, icons,
# metainfo, manual pages, licence); starts the game from its desktop entry under Xvfb, plays, quits,
# and checks that the settings landed in ~/.config/durak and that nothing was added to the prefix.
#   tools/install_test.sh [build-folder]
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"
home=$work/home
prefix=$home/.local
fail() { echo "FAIL: $*" >&2; exit 1; }

mkdir -p "$home"
cmake --install "$build" --prefix "$prefix" >/dev/null

# The program itself in bin, stripped; its data in share/durak with the marker of an installed copy.
[ -f "$prefix/bin/durak" ] && [ ! -L "$prefix/bin/durak" ] || fail "no program in $prefix/bin"
file -L "$prefix/bin/durak" | grep -q ', stripped' || fail "the installed program is not stripped"
for f in durak.hlp durak_en.hlp durak_en.qm bito.wav take.wav fromkol.wav falldown.wav installed; do
  [ -f "$prefix/share/durak/$f" ] || fail "no share/durak/$f"
done
# The sound module, loaded when a sound is wanted, in lib/<multiarch>/durak: lib/durak is where
# earlier versions kept the player's files, a folder the player may delete.
[ ! -e "$prefix/lib/durak" ] || fail "files in lib/durak"
if [ -f "$build/durak-sound.so" ]; then
  module=$(find "$prefix/lib" -name durak-sound.so)
  [ -n "$module" ] && [ "$(basename "$(dirname "$module")")" = durak ] || fail "no lib/<multiarch>/durak/durak-sound.so"
  file -L "$module" | grep -q ', stripped' || fail "the installed sound module is not stripped"
fi
desktop=$prefix/share/applications/durak.desktop
grep -qx 'Name=Durak' "$desktop" || fail "desktop entry: Name"
grep -qx 'Name\[ru\]=Дурак' "$desktop" || fail "desktop entry: Name[ru]"
grep -qx 'Categories=Game;CardGame;' "$desktop" || fail "desktop entry: Categories"
for size in 16 22 24 32 48 64 128 256; do
  icon=$prefix/share/icons/hicolor/${size}x${size}/apps/durak.png
  [ -f "$icon" ] || fail "no ${size}px icon"
  file "$icon" | grep -q "$size x $size" || fail "the ${size}px icon: $(file "$icon")"
done
metainfo=$prefix/share/metainfo/org.example.durak2000.durak.metainfo.xml
[ -f "$metainfo" ] || fail "no AppStream metainfo"
for page in man/man6/durak.6.gz man/ru/man6/durak.6.gz doc/durak/LICENSE doc/durak/copyright; do
  [ -f "$prefix/share/$page" ] || fail "no share/$page"
done
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$desktop" || fail "desktop-file-validate"
fi
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net "$metainfo" >/dev/null || fail "appstreamcli validate: $(appstreamcli validate --no-net "$metainfo")"
fi

before=$(cd "$prefix" && find . | sort)
"$root/tools/play_from_desktop_entry.sh" "$desktop" "$home" "$prefix/bin"

config=$home/.config/durak
[ -f "$config/durak.INI" ] || fail "no settings in $config ($(ls -R "$home"))"
[ -f "$config/durak.LOG" ] || fail "no history in $config"
grep -q "^Path=$prefix/bin/durak$" "$config/durak.INI" || fail "settings name another path"
history=$(sed -n 's/^History=//p' "$config/durak.LOG")
case "$history" in *h*) ;; *) fail "no move of the player in the history: $history" ;; esac
after=$(cd "$prefix" && find . | sort)
[ "$before" = "$after" ] || fail "files added to the prefix: $(diff <(echo "$before") <(echo "$after") | sed -n 's/^> //p')"

echo "installed to $prefix (the player's own, writable); settings: $config/durak.INI and durak.LOG"
echo "history: $history"
echo "OK"
