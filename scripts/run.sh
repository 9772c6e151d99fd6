#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Zarandel with its content and starts it. Only the program is built
# (no tests, no benchmarks): a parent waits for nothing else.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=scripts/progress.sh
source "$here/scripts/progress.sh"
# shellcheck source=scripts/configure.sh
source "$here/scripts/configure.sh"

"$here/scripts/setup-debian.sh"
configure "$here/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
watched "building the program" cmake --build "$here/build" -j"$(nproc)" --target zarandel
exec "$here/build/zarandel" "$@"
