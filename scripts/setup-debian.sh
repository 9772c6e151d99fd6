#!/usr/bin/env bash
# Installs the Debian 12 packages Zarandel needs to build, test and run,
# when any is missing. Safe to run again; needs root (or sudo) to install.
set -euo pipefail

packages=(
  cmake g++ make
  qt6-base-dev qt6-multimedia-dev libgl-dev      # the program
  qt6-qpa-plugins                                # offscreen and xcb platforms
  fonts-noto-color-emoji                         # pictures are drawn from it
  espeak-ng sox                                  # voices and sound effects
  pulseaudio pulseaudio-utils                    # a private sound server for tests
  xvfb xauth xdotool x11-utils openbox           # running the window headless, under a window manager
  dbus-daemon at-spi2-core python3-gi gir1.2-atspi-2.0  # finding widgets from outside (tests/e2e/)
  clang libclang-rt-dev                          # libFuzzer and the sanitizer runtimes for fuzz/
  dpkg-dev file lintian                          # the Debian package: shlibdeps, CPack's file check, lintian
  desktop-file-utils appstream                   # checking the menu entry and AppStream data
  fonts-comic-neue fonts-dejavu-core             # the fonts the package links to
  libarchive-dev                                 # exporting and importing the user's own voices as one zip
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -qq
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
