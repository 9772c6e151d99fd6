#!/usr/bin/env bash
# Builds everything and runs every test. A private PulseAudio server with
# null sinks stands in for a sound card and is stopped again at the end.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build="$here/build"
"$here/scripts/setup-debian.sh"
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build" -j"$(nproc)"

# shellcheck source=tests/audio-server.sh
source "$here/tests/audio-server.sh"
start_audio_server
trap stop_audio_server EXIT

cd "$build"
ctest --output-on-failure -j"$(nproc)" "$@"
