#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package of Zarandel (the program, its content, menu
# entry, icons and AppStream data) in build-package/ and checks it with
# lintian. Prints the package's path last.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build="$here/build-package"
# shellcheck source=scripts/progress.sh
source "$here/scripts/progress.sh"
# shellcheck source=scripts/configure.sh
source "$here/scripts/configure.sh"

"$here/scripts/setup-debian.sh" package

# The content pack is the same byte for byte whatever the compiler flags:
# the package takes the one of build/, made there once (and kept up to date
# there) by the same step as the run command's.
configure "$here/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
watched "making the content pack" cmake --build "$here/build" -j"$(nproc)" --target zarandel_content

# The compiler and linker flags Debian builds its own packages with,
# hardening included.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cxxflags="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
ldflags=$(dpkg-buildflags --get LDFLAGS)

configure "$build" -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_CXX_FLAGS="$cxxflags" -DCMAKE_EXE_LINKER_FLAGS="$ldflags" \
  -DBUILD_TESTING=OFF -DZARANDEL_BUILD_BENCHMARKS=OFF -DZARANDEL_SYSTEM_FONTS=ON \
  -DZARANDEL_BUILD_CONTENT=OFF -DZARANDEL_PACK_DIR="$here/build"
watched "building the program" cmake --build "$build" -j"$(nproc)"
rm -f "$build"/zarandel_*.deb
(cd "$build" && watched "packing the .deb" cpack -G DEB)

deb=$(ls "$build"/zarandel_*.deb)
watched "checking the package with lintian" lintian --fail-on error "$deb"
echo "$deb"
