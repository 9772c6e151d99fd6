#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Times the README's commands as a new user meets them: each in a fresh clone
# of this checkout's last commit, in a temporary folder, one after another.
# Prints, for each, the wall time, the CPU time, and the longest stretch
# with no output at all; then the package's size and installed size.
#
#   bash scripts/time-commands.sh                 test, run's build, package
#   bash scripts/time-commands.sh test test       the test command twice, each in a new clone
#   bash scripts/time-commands.sh --cold test     ... with an empty compiler cache
#
# "run" times the run command's build only (the program is not started).
# --cold gives the clones a compiler cache of their own, empty at first, so
# the first command compiles everything as on a new machine; the Debian
# packages themselves are installed only when missing. Each command's whole
# output is kept in the report folder printed at the end.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)

cold=0
if [ "${1:-}" = --cold ]; then
  cold=1
  shift
fi
commands=("$@")
[ $# -gt 0 ] || commands=(test run package)

work=$(mktemp -d /tmp/zarandel-times.XXXXXX)
if ((cold)); then
  export CCACHE_DIR="$work/ccache"
fi

declare -A script=([test]=scripts/test.sh [run]=scripts/run.sh [package]=scripts/package.sh)
results=()
package=""
n=0
for command in "${commands[@]}"; do
  [ -n "${script[$command]:-}" ] || { echo "unknown command '$command' (test, run, package)" >&2; exit 2; }
  n=$((n + 1))
  clone="$work/clone-$n"
  git clone -q "$here" "$clone"
  log="$work/$n-$command.log"
  if [ "$command" = run ]; then
    # The run command's build without starting the program: the same steps
    # up to its exec.
    sed -i 's|^exec .*|echo "built"|' "$clone/scripts/run.sh"
  fi
  echo "== $command in $clone (log: $log)"
  start=$(date +%s.%N)
  # Every line of output stamped with the time it came, for the longest silence.
  set +e
  /usr/bin/time -f "cpu %U %S" -o "$work/$n.time" bash "$clone/${script[$command]}" 2>&1 |
    while IFS= read -r line; do printf '%s %s\n' "$(date +%s.%N)" "$line"; done >"$log"
  status=${PIPESTATUS[0]}
  set -e
  end=$(date +%s.%N)
  read -r _ user sys <"$work/$n.time"
  silence=$(awk -v start="$start" -v end="$end" '
    { if ($1 - last > gap) { gap = $1 - last; at = $0 }; last = $1 }
    BEGIN { last = start }
    END { if (end - last > gap) { gap = end - last; at = "(the end)" }; printf "%.0f s before: %s", gap, substr(at, 1, 90) }' "$log")
  wall=$(awk -v a="$start" -v b="$end" 'BEGIN { s = b - a; printf "%d min %02d s", s / 60, s % 60 }')
  cpu=$(awk -v u="$user" -v s="$sys" 'BEGIN { c = u + s; printf "%d min %02d s", c / 60, c % 60 }')
  results+=("$command: exit $status, $wall wall, $cpu CPU; longest silence $silence")
  if [ "$command" = package ] && [ "$status" -eq 0 ]; then
    deb=$(ls "$clone"/build-package/zarandel_*.deb)
    package=$(awk -v s="$(stat -c %s "$deb")" -v i="$(dpkg-deb -f "$deb" Installed-Size)" \
      'BEGIN { printf "package: %.0f MiB, %.0f MiB installed", s / 1048576, i / 1024 }')
  fi
  # The clone's builds take gigabytes; its log stays.
  rm -rf "$clone"
done

echo
echo "Machine: $(nproc) cores; load average at the end: $(cut -d' ' -f1-3 /proc/loadavg)"
printf '%s\n' "${results[@]}"
[ -z "$package" ] || echo "$package"
echo "logs in $work"
