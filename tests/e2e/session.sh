#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a Python driver of tests/e2e/ or bench/ in a private desktop: its own
# X server (xvfb-run), session bus and sound server, so nothing of the
# user's desktop, sound or settings is touched.
#
#   bash tests/e2e/session.sh DRIVER.py ARGS...
#
# A sound server already given (PULSE_SERVER, as scripts/test.sh sets) is
# used; otherwise a private one is started and stopped again. Exits 77
# (skipped) when a tool is missing, except on CI, where that fails.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

missing() {
  if [ "${CI:-}" = true ]; then
    echo "FAIL: $1 is missing (bash scripts/setup-debian.sh installs it)" >&2
    exit 1
  fi
  echo "SKIP: $1 is missing (bash scripts/setup-debian.sh installs it)"
  exit 77
}

# Debian's accessibility bindings are built for Debian's Python, which may
# not be the first python3 on the PATH.
python=/usr/bin/python3
[ -x "$python" ] || python=$(command -v python3) || missing python3
"$python" -c 'import gi; gi.require_version("Atspi", "2.0")' 2>/dev/null ||
  missing "the AT-SPI bindings for $python (gir1.2-atspi-2.0, python3-gi)"
for tool in xvfb-run dbus-run-session openbox xdotool xprop pulseaudio pactl; do
  command -v "$tool" >/dev/null || missing "$tool"
done

if [ -z "${PULSE_SERVER:-}" ]; then
  # shellcheck source=tests/audio-server.sh
  source "$here/../audio-server.sh"
  start_audio_server
  trap stop_audio_server EXIT
fi
pactl info >/dev/null 2>&1 || { echo "FAIL: no sound server at $PULSE_SERVER" >&2; exit 1; }

status=0
xvfb-run -a -s "-screen 0 1600x1200x24" \
  dbus-run-session -- "$python" -u "$@" || status=$?
exit "$status"
