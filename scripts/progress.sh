# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the scripts: runs a long step so that the person waiting always
# sees it is alive. The step's own output goes through as it comes; after
# 25 s without a line, a line says what is going on and for how long.
#
#   watched "Packing the .deb" cpack -G DEB
#
# Returns the step's exit status.
watched() {
  local what=$1 start=$SECONDS line status errexit=${-//[^e]/}
  shift
  set +e
  "$@" 2>&1 | while true; do
    IFS= read -r -t 25 line
    status=$?
    if ((status == 0)); then
      printf '%s\n' "$line"
    elif ((status > 128)); then
      printf '... %s: %d min %02d s so far\n' "$what" $(((SECONDS - start) / 60)) $(((SECONDS - start) % 60))
    else
      [ -z "$line" ] || printf '%s\n' "$line"
      break
    fi
  done
  status=${PIPESTATUS[0]}
  [ -z "$errexit" ] || set -e
  return "$status"
}
