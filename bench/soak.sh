#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A classroom soak, not a test: the built program driven by random clicks,
# keys, drags and menu choices through every activity, in a private desktop
# with the test sound server (bench/soak.py says what it reports).
#
#   bash bench/soak.sh [MINUTES] [BUILD_DIR] [SEED]
#
# 30 minutes in build/ by default; the same seed replays the same choices
# (as far as the program's own timing lets it). Runs niced, so other work
# on the machine goes on. Exits 1 after a crash or a hang.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
minutes=${1:-30}
build=$(cd "${2:-$here/build}" && pwd)
exec nice -n 10 bash "$here/tests/e2e/session.sh" "$here/bench/soak.py" "$build" "$minutes" ${3:+"$3"}
