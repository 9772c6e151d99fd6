#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds and runs the start-up benchmark under a private Xvfb display.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build="${BUILD_DIR:-$here/build}"
cmake -S "$here" -B "$build" >/dev/null
cmake --build "$build" -j"$(nproc)" --target bench_startup >/dev/null
# A desktop has a sound server; a private one, as the tests use.
# shellcheck source=tests/audio-server.sh
source "$here/tests/audio-server.sh"
start_audio_server
Xvfb :71 -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; stop_audio_server' EXIT
sleep 1
DISPLAY=:71 "$build/bench_startup" "${1:-7}"
