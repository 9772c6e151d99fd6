#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian 12 packages Zarandel needs, when any is missing. Safe
# to run again; needs root (or sudo) to install.
#
#   setup-debian.sh            what building and running the program needs
#   setup-debian.sh test       ... and what the tests need
#   setup-debian.sh package    ... and what the Debian package needs
#   setup-debian.sh voice      ... and what a voice's package needs
#
# A parent who only wants the program gets the first list alone.
set -euo pipefail
# shellcheck source=scripts/progress.sh
source "$(dirname "$0")/progress.sh"

packages=(
  cmake g++ make ninja-build ccache              # building; ccache reuses earlier compiles
  qt6-base-dev qt6-multimedia-dev libgl-dev      # the program
  qt6-tools-dev qt6-l10n-tools                   # the translations: lrelease builds them into the program, lupdate keeps translations/*.ts up to date
  qt6-translations-l10n                          # Qt's own translations (standard buttons, file dialogs) beside ours
  libqt6sql6-sqlite                              # the children's progress file (Qt SQL's SQLite driver)
  libqt6sql6-psql                                # a class's database on the school's PostgreSQL server
  qt6-qpa-plugins                                # offscreen and xcb platforms
  libarchive-dev                                 # exporting and importing the user's own voices as one zip
  fonts-noto-color-emoji                         # pictures are drawn from it
  espeak-ng sox                                  # voices and sound effects
)
test_packages=(
  python3                                        # the voice tool's test and the end-to-end driver
  pulseaudio pulseaudio-utils                    # a private sound server for tests
  xvfb xauth xdotool x11-utils openbox           # running the window headless, under a window manager
  dbus-daemon at-spi2-core python3-gi gir1.2-atspi-2.0  # finding widgets from outside (tests/e2e/)
  clang libclang-rt-dev                          # libFuzzer and the sanitizer runtimes for fuzz/
  desktop-file-utils appstream                   # checking the menu entry and AppStream data
  qt6-svg-dev                                    # Qt SVG for sharp pictures; its image plugin loads with every picture read
  lintian                                        # the voice package made and checked once by the tests
  postgresql                                     # a private PostgreSQL server for the class database's tests
)
voice_packages=(
  python3 lintian                                # a voice's package: reading its zip safely, checking the .deb
)
package_packages=(
  dpkg-dev lintian                               # the Debian package: shlibdeps and lintian
  fonts-comic-neue fonts-dejavu-core             # the fonts the package links to
)

for profile in "$@"; do
  case "$profile" in
    test) packages+=("${test_packages[@]}") ;;
    package) packages+=("${package_packages[@]}") ;;
    voice) packages+=("${voice_packages[@]}") ;;
    *) echo "setup-debian.sh: unknown profile '$profile' (test, package, voice)" >&2; exit 2 ;;
  esac
done

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  watched "updating the package lists" "${sudo_cmd[@]}" apt-get update -qq
  watched "installing packages" "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
