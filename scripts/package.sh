#!/usr/bin/env bash
# Builds the Debian package of Zarandel (the program, its content, menu
# entry, icons and AppStream data) in build-package/ and checks it with
# lintian. Prints the package's path last.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build="$here/build-package"
"$here/scripts/setup-debian.sh"

# The compiler and linker flags Debian builds its own packages with,
# hardening included.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cxxflags="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
ldflags=$(dpkg-buildflags --get LDFLAGS)

cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_CXX_FLAGS="$cxxflags" -DCMAKE_EXE_LINKER_FLAGS="$ldflags" \
  -DBUILD_TESTING=OFF -DZARANDEL_BUILD_BENCHMARKS=OFF -DZARANDEL_SYSTEM_FONTS=ON
cmake --build "$build" -j"$(nproc)"
rm -f "$build"/zarandel_*.deb
(cd "$build" && cpack -G DEB)

deb=$(ls "$build"/zarandel_*.deb)
lintian --fail-on error "$deb"
echo "$deb"
