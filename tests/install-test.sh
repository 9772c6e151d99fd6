#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program as an install leaves it: installs the build into a throw-away
# root (DESTDIR), checks what the desktop reads there (menu entry, AppStream
# data, icons), then runs the installed program from another folder under a
# private X server, started by its menu entry's command as a new user would,
# and watches its log for the content it finds: the tune plays, a topic loads.
#
#   bash tests/install-test.sh BUILD_DIR [CMAKE]
#
# Exits 77 (skipped) after the file checks when xvfb-run is missing.
set -euo pipefail

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Waits until a line of the program's log matches, for at most $2 seconds.
wait_for_log() {
  local deadline=$((SECONDS + $2))
  until grep -qE "$1" "$log"; do
    [ "$SECONDS" -lt "$deadline" ] || { cat "$log" >&2; fail "no log line '$1' within $2 s"; }
    sleep 0.1
  done
}

# Inside the private X server: a new user in another folder, and no sound
# server, so nothing is heard; the log tells what the program found.
run_installed() {
  log=$tmp/program.log
  mkdir -p "$tmp/home" "$tmp/elsewhere" "$tmp/runtime"
  chmod 700 "$tmp/runtime"
  cd "$tmp/elsewhere"
  # The menu entry's command, as the desktop runs it.
  # shellcheck disable=SC2086
  HOME=$tmp/home XDG_CONFIG_HOME='' XDG_RUNTIME_DIR=$tmp/runtime PULSE_SERVER=unix:$tmp/no-sound-server \
    QT_QPA_PLATFORM=xcb QT_LOGGING_RULES="zarandel.*=true" $command >"$log" 2>&1 &
  program_pid=$!
  trap 'kill $program_pid 2>/dev/null' EXIT

  # Without a sound server the program says so as the splash ends, in one
  # message box that names nothing else (the install's folders were all
  # found), and goes on once it is closed.
  wait_for_log '^zarandel.startup: Zarandel cannot find everything it needs:' 30
  grep -q '^zarandel.startup: .*any sound output' "$log" || fail "the message does not name the missing sound output"
  if grep -q '^zarandel.startup: .*the folder ' "$log"; then
    fail "the installed program did not find a folder of its content"
  fi
  # Its OK has the keyboard; pressed until the game starts behind it.
  local deadline=$((SECONDS + 20))
  until grep -q '^zarandel.startup: main window shown$' "$log"; do
    [ "$SECONDS" -lt "$deadline" ] || { cat "$log" >&2; fail "the message box was not closed by its OK"; }
    sleep 0.5
    xdotool key Return
  done
  wait_for_log '^zarandel.sound: play Music.wav found$' 30
  # The topic chooser opens by itself: the one window that is not the main
  # window. A double click on its first title, "Mascotas", loads the pets.
  deadline=$((SECONDS + 20))
  local chooser='' window
  while [ -z "$chooser" ]; do
    [ "$SECONDS" -lt "$deadline" ] || fail "the topic chooser did not open"
    for window in $(xdotool search --onlyvisible --class zarandel 2>/dev/null); do
      [[ "$(xdotool getwindowname "$window")" == Zarandel* ]] || chooser=$window
    done
    sleep 0.1
  done
  xdotool mousemove --window "$chooser" 44 48 click --repeat 2 --delay 100 1
  wait_for_log '^zarandel.activity: start 0 "Pets"$' 20
  if grep -E '^zarandel.sound: .* missing$' "$log"; then
    fail "sounds missing from the installed program"
  fi
  echo "the installed program played its tune and loaded a topic"
}

if [ "${1:-}" = --run ]; then
  tmp=$ZARANDEL_INSTALL_TMP
  command=$ZARANDEL_INSTALL_COMMAND
  run_installed
  exit
fi

build=$1
cmake=${2:-cmake}
tmp=$(mktemp -d /tmp/zarandel-install.XXXXXX)
trap 'rm -rf "$tmp"' EXIT
root=$tmp/root

DESTDIR=$root "$cmake" --install "$build" --prefix /usr >"$tmp/install.log" || {
  cat "$tmp/install.log" >&2
  fail "cmake --install"
}
share=$root/usr/share
desktop=$(echo "$share"/applications/*.desktop)
[ -f "$desktop" ] || fail "no desktop entry, or more than one: $desktop"
id=$(basename "$desktop" .desktop)
desktop-file-validate "$desktop" || fail "desktop-file-validate $desktop"
appstreamcli validate --no-net "$share/metainfo/$id.metainfo.xml" || fail "appstreamcli validate"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$share/metainfo/$id.metainfo.xml" ||
  fail "the AppStream data does not launch $id.desktop"

# Every size a desktop asks for, each of the size its folder says.
icon=$(sed -n 's/^Icon=//p' "$desktop")
for side in 16 24 32 48 64 128 256 512; do
  png=$share/icons/hicolor/${side}x${side}/apps/$icon.png
  [ -f "$png" ] || fail "no $side px icon $png"
  file "$png" | grep -q "PNG image data, $side x $side," || fail "$png is not $side x $side: $(file -b "$png")"
done

# The menu entry's command is found on the PATH the install gives, and the
# program it runs has its content beside it.
command=$(sed -n 's/^Exec=//p' "$desktop")
export PATH=$root/usr/bin:$PATH
program=$(command -v "${command%% *}") || fail "the menu entry's command '$command' is not installed"
program_dir=$(dirname "$(readlink -f "$program")")
for folder in Data Pictures Sounds Fonts Vocabulary; do
  [ -n "$(ls -A "$program_dir/$folder/" 2>/dev/null)" ] || fail "nothing in $folder/ beside $program_dir/zarandel"
done

if ! command -v xvfb-run >/dev/null; then
  echo "SKIP: xvfb-run is not installed; the installed program was not run"
  exit 77
fi
ZARANDEL_INSTALL_TMP=$tmp ZARANDEL_INSTALL_COMMAND=$command \
  xvfb-run -a -s "-screen 0 1280x1024x24" bash "$0" --run
