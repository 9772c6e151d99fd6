#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds everything and runs every test: the suite in build/; the same suite
# built with AddressSanitizer and UndefinedBehaviorSanitizer in build-san/;
# and each fuzz target for a fixed number of inputs in build-fuzz/. A private
# PulseAudio server with null sinks stands in for a sound card and is
# stopped again at the end. Every run goes ahead even when one before it
# failed; the command fails if any did.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build="$here/build"
san="$here/build-san"
# shellcheck source=scripts/progress.sh
source "$here/scripts/progress.sh"
# shellcheck source=scripts/configure.sh
source "$here/scripts/configure.sh"

"$here/scripts/setup-debian.sh" test
configure "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
watched "building $build" cmake --build "$build" -j"$(nproc)"

# The sanitizer build leaves out the content pack and the benchmarks: its
# faults are in the code, and -O1 keeps it quick to build and to run. Its
# tests that read the pack (the guided recording's queue) read the one above.
configure "$san" -DCMAKE_BUILD_TYPE=Debug \
  -DZARANDEL_BUILD_CONTENT=OFF -DZARANDEL_BUILD_BENCHMARKS=OFF -DZARANDEL_TEST_PACK_DIR="$build" \
  -DCMAKE_CXX_FLAGS="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer -O1" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined"
watched "building $san" cmake --build "$san" -j"$(nproc)"
watched "building the fuzz targets" "$here/scripts/fuzz.sh" --build-only

# shellcheck source=tests/audio-server.sh
source "$here/tests/audio-server.sh"
start_audio_server
trap stop_audio_server EXIT

failed=0
watched "testing $build" ctest --test-dir "$build" --output-on-failure -j"$(nproc)" "$@" || failed=1
# The voice package is made and checked by lintian once, in the run above.
# The content tests check the pack that the build above made (counts, voices,
# glyphs), which a sanitizer cannot change; the readers they use run under
# the sanitizers in the fuzz runs below, from real files of the pack.
# intercept_tls_get_addr=0: the runtime's bookkeeping of thread-local blocks
# of libraries opened later (libjpeg's, through Qt's image plugins) guesses
# that a block starting 16 bytes into a page was laid out by glibc 2.18 or
# older and reads the 16 bytes before it as that glibc's header; here they
# are ASan's own chunk header, so at exit the leak checker scans a range
# like 0x1610-0x800002712 and dies. Which run meets it depends only on where
# the heap puts that block: one more plugin installed (Qt SVG's) is enough.
# GCC 12's and clang 14's runtimes both do this. Nothing is lost by turning
# it off: glibc 2.36 takes those blocks from malloc inside the dynamic
# linker, and the leak checker counts such blocks as reachable and scans
# them anyway, so a leak is still found and what they point at is not.
ASAN_OPTIONS=detect_leaks=1:intercept_tls_get_addr=0 UBSAN_OPTIONS=print_stacktrace=1 \
  LSAN_OPTIONS="suppressions=$here/tests/lsan.supp:print_suppressions=0" \
  watched "testing $san" ctest --test-dir "$san" --output-on-failure -j"$(nproc)" -E '^(test_content_|test_voicepackage$)' "$@" || failed=1
watched "fuzzing" ctest --test-dir "$here/build-fuzz" --output-on-failure -j"$(nproc)" "$@" || failed=1
exit "$failed"
