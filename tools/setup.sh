#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up a Debian machine for the game, builds it, then plays it ("play") or runs every test ("test").
#   tools/setup.sh play     install what is missing, build, start the game
#   tools/setup.sh test     install what is missing, build, run all tests (and the sanitizer build when asked)
set -euo pipefail

mode=${1:-play}
root=$(cd "$(dirname "$0")/.." && pwd)
build=${DURAK_BUILD_DIR:-$root/build}

packages=(cmake ninja-build g++ pkg-config
          qt6-base-dev qt6-base-dev-tools qt6-tools-dev qt6-l10n-tools qt6-multimedia-dev qt6-translations-l10n
          libgtest-dev libgmock-dev libbenchmark-dev
          fonts-liberation xvfb xauth libgl1-mesa-dev
          xdotool openbox desktop-file-utils appstream dpkg-dev file lintian)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo=sudo
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
fi

configure() {
  local dir=$1; shift
  cmake -S "$root" -B "$dir" -G Ninja "$@"
}

case "$mode" in
  play)
    configure "$build" -DBUILD_TESTING=OFF
    cmake --build "$build" -j "$(nproc)" --target durak
    exec "$build/durak"
    ;;
  test)
    # DURAK_INSTALL_TESTS=1 adds the install and package checks (the latter installs a system package).
    configure "$build" -DDURAK_INSTALL_TESTS="${DURAK_INSTALL_TESTS:-0}"
    cmake --build "$build" -j "$(nproc)"
    export QT_QPA_PLATFORM=offscreen
    ctest --test-dir "$build" --output-on-failure -j "$(nproc)"
    if [ "${DURAK_SANITIZE:-0}" = 1 ]; then
      # Line tables are all the sanitizers' reports need; full debug information only slows the build.
      configure "$build-sanitize" -DDURAK_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1
      # Only what the tests run: the benchmarks and generators add nothing under the sanitizers.
      cmake --build "$build-sanitize" -j "$(nproc)" --target test_game test_ai test_view test_input test_files test_sound test_dialogs test_app test_faults
      ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
        ctest --test-dir "$build-sanitize" --output-on-failure -j "$(nproc)"
    fi
    ;;
  *)
    echo "usage: $0 play|test" >&2
    exit 2
    ;;
esac
