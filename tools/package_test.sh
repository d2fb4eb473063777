#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package from a build folder (cpack -G DEB), checks its contents and dependencies
# and has lintian check it (any error or warning fails), installs it with apt, starts the game from
# the installed desktop entry as an ordinary user under Xvfb, plays and quits, then removes the
# package and checks that nothing of it is left but the player's own files. Installing needs root or
# password-less sudo: without them, or with a durak package already installed, it says so and skips
# (exit status 0).
#   tools/package_test.sh [build-folder]
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
skip() { echo "SKIPPED: $*"; exit 0; }
fail() { echo "FAIL: $*" >&2; exit 1; }

command -v dpkg-deb >/dev/null && command -v apt-get >/dev/null || skip "not a Debian system (no dpkg-deb, apt-get)"
command -v dpkg-shlibdeps >/dev/null || skip "dpkg-shlibdeps is missing (Debian package dpkg-dev)"
command -v lintian >/dev/null || skip "lintian is missing (tools/setup.sh installs it)"
sudo=()
if [ "$(id -u)" -ne 0 ]; then
  sudo -n true 2>/dev/null || skip "installing a package needs root or password-less sudo"
  sudo=(sudo -n)
fi
if dpkg-query -W -f='${Status}' durak 2>/dev/null | grep -q "ok installed"; then
  skip "a durak package is already installed; it is left alone"
fi

work=$(mktemp -d)
installed=0
cleanup() {
  if [ "$installed" = 1 ]; then "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get remove --purge -y -qq durak >/dev/null 2>&1 || true; fi
  rm -rf "$work"
}
trap cleanup EXIT
chmod 755 "$work"

(cd "$build" && cpack -G DEB -B "$work/package" >"$work/cpack.out" 2>&1) || fail "cpack: $(cat "$work/cpack.out")"
debs=("$work"/package/durak_*.deb)
deb=${debs[0]}
[ -f "$deb" ] || fail "no package made: $(cat "$work/cpack.out")"
chmod 644 "$deb"

# What the package holds, and what it depends on: the libraries the program really links; those only
# the sound module links (Qt Multimedia) are recommended, since without them the game is silent.
depends=$(dpkg-deb -f "$deb" Depends)
recommends=$(dpkg-deb -f "$deb" Recommends)
for lib in libqt6widgets6 libqt6gui6 libqt6core6 libc6; do
  case "$depends" in *"$lib "*) ;; *) fail "Depends has no $lib: $depends" ;; esac
done
case "$depends" in *multimedia*) fail "Depends names Qt Multimedia, which only the sound module needs: $depends" ;; esac
if [ -f "$build/durak-sound.so" ]; then
  case "$recommends" in *"libqt6multimedia6 "*) ;; *) fail "Recommends has no libqt6multimedia6: $recommends" ;; esac
fi
case "$recommends" in *qt6-translations-l10n*) ;; *) fail "Recommends has no qt6-translations-l10n: $recommends" ;; esac
# Debian's games layout, and the documentation Debian asks for.
contents=$(dpkg-deb -c "$deb" | awk '{print $6}')
for f in ./usr/games/durak ./usr/share/games/durak/installed ./usr/share/games/durak/durak.hlp \
  ./usr/share/games/durak/durak_en.hlp ./usr/share/games/durak/durak_en.qm \
  ./usr/share/games/durak/falldown.wav ./usr/share/applications/durak.desktop \
  ./usr/share/metainfo/org.example.durak2000.durak.metainfo.xml \
  ./usr/share/icons/hicolor/16x16/apps/durak.png ./usr/share/icons/hicolor/256x256/apps/durak.png \
  ./usr/share/man/man6/durak.6.gz ./usr/share/man/ru/man6/durak.6.gz ./usr/share/doc/durak/copyright \
  ./usr/share/doc/durak/changelog.gz; do
  grep -qx "$f" <<<"$contents" || fail "the package has no $f"
done
if [ -f "$build/durak-sound.so" ]; then
  grep -qx ./usr/lib/games/durak/durak-sound.so <<<"$contents" || fail "the package has no /usr/lib/games/durak/durak-sound.so"
fi
! grep -q '^\./usr/bin/\|^\./usr/share/durak/' <<<"$contents" || fail "the package has files outside the games layout"

# Debian's own checks, the pedantic ones included: no error, no warning.
lintian --pedantic --fail-on none --tag-display-limit 0 "$deb" >"$work/lintian.out" 2>&1 ||
  fail "lintian could not check the package: $(cat "$work/lintian.out")"
! grep -q '^[EW]: ' "$work/lintian.out" || fail "lintian: $(grep '^[EW]: ' "$work/lintian.out")"

"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "$deb" >"$work/apt.out" 2>&1 ||
  fail "apt-get install: $(cat "$work/apt.out")"
installed=1
files=$(dpkg-query -L durak)
file -L /usr/games/durak | grep -q ', stripped' || fail "the packaged program is not stripped"
# One version: the package's is the program's.
version=$(/usr/games/durak --version | head -1)
[ "$version" = "durak $(dpkg-deb -f "$deb" Version)" ] || fail "durak --version says \"$version\", the package $(dpkg-deb -f "$deb" Version)"

home=$work/home
mkdir -p "$home"
"$root/tools/play_from_desktop_entry.sh" /usr/share/applications/durak.desktop "$home"
[ -f "$home/.config/durak/durak.INI" ] && [ -f "$home/.config/durak/durak.LOG" ] ||
  fail "no settings in ~/.config/durak ($(ls -R "$home"))"

"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get remove --purge -y -qq durak >"$work/apt.out" 2>&1 ||
  fail "apt-get remove: $(cat "$work/apt.out")"
installed=0
left=""
while IFS= read -r f; do
  # Shared folders (/usr/share/icons/hicolor/16x16/apps ...) belong to others too and stay: those
  # with files in them, and empty ones another installed package owns (hicolor-icon-theme's).
  [ -e "$f" ] || continue
  [ -d "$f" ] && { [ -n "$(ls -A "$f")" ] || dpkg-query -S "$f" >/dev/null 2>&1; } && continue
  left+=" $f"
done <<<"$files"
[ -z "$left" ] || fail "left behind after removal:$left"
[ -f "$home/.config/durak/durak.INI" ] || fail "the player's own settings went with the package"

echo "package $(basename "$deb"): Depends: $depends; Recommends: $recommends"
echo "lintian --pedantic: no error, no warning"
echo "installed with apt, started from /usr/share/applications/durak.desktop, played, quit, removed: nothing left"
echo "OK"
