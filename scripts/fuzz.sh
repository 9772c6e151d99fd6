#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fuzzes the readers of bytes from outside the program (topic files, WAV
# files, the settings file and the options beside it, a zip of own voices) with clang's libFuzzer, in build-fuzz/.
#
#   bash scripts/fuzz.sh                 each target for 10 minutes, one after another
#   bash scripts/fuzz.sh 180 wav         only the WAV reader, for 3 minutes
#   bash scripts/fuzz.sh --build-only    build the targets (the test command does this)
#
# A long run is not a test: the test command runs each target for a fixed
# number of inputs only. Inputs that reach new code are kept in
# build-fuzz/fuzz/corpus/TARGET and picked up by the next run; the seeds in
# fuzz/corpus/ are never written to. An input that crashes, hangs or breaks
# a reader's promise is saved as build-fuzz/fuzz/fuzz_TARGET-crash-... (or
# -timeout-, -leak-); replay it with build-fuzz/fuzz_TARGET FILE, mend the
# reader and add the input to the reader's test table.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build="$here/build-fuzz"

# shellcheck source=scripts/configure.sh
source "$here/scripts/configure.sh"

"$here/scripts/setup-debian.sh" test
configure "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS=-O1 \
  -DZARANDEL_BUILD_FUZZERS=ON -DBUILD_TESTING=OFF -DZARANDEL_BUILD_CONTENT=OFF -DZARANDEL_BUILD_BENCHMARKS=OFF >/dev/null
all=(topicfile wav settings extraoptions voicearchive)
cmake --build "$build" -j"$(nproc)" --target "${all[@]/#/fuzz_}"
[ "${1:-}" = --build-only ] && exit 0

seconds=${1:-600}
shift || true
targets=("${@:-${all[@]}}")
summary=()
for t in "${targets[@]}"; do
  log="$build/fuzz/$t.log"
  echo "fuzz_$t: $seconds s, log in $log"
  # A hang is an input that takes over 10 s; libFuzzer reports it and stops.
  "$build/fuzz_$t" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
    -artifact_prefix="$build/fuzz/fuzz_$t-" "$build/fuzz/corpus/$t" "$here/fuzz/corpus/$t" >"$log" 2>&1 || {
    tail -n 40 "$log"
    echo "fuzz_$t FAILED: see $log"
    exit 1
  }
  done_line=$(grep -E '^#[0-9]+[[:space:]]+DONE' "$log" | tail -n 1)
  execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
  summary+=("fuzz_$t: $execs executions in $seconds s; ${done_line#*DONE   }")
done
printf '%s\n' "${summary[@]}"
