# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the scripts: configures a build folder. A new folder gets the
# Ninja generator, which keeps both cores busy across targets; a folder
# configured before keeps the generator it has.
configure() {
  local dir=$1 generator=() checkout
  checkout=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
  shift
  if [ ! -f "$dir/CMakeCache.txt" ] && command -v ninja >/dev/null; then
    generator=(-G Ninja)
  fi
  cmake -S "$checkout" -B "$dir" "${generator[@]}" "$@"
}
