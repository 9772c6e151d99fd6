# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by scripts/test.sh (and by hand before running audio tests or the
# sound benchmark): a private PulseAudio server on a socket in a temporary
# folder, with a null sink that tests can record from through its monitor,
# and a microphone: Qt lists no monitor as an input, so the monitor of a
# second null sink is remapped as a source, and a test "speaks" into the
# microphone by playing into that sink.
#
# A null sink with no low-latency client renders up to 2 s ahead of real
# time, so recordings of its monitor would arrive in bursts and sounds
# would start late. A loopback with a short latency from a second, silent
# null sink keeps the output sink rendering in real time.
start_audio_server() {
  AUDIO_DIR=$(mktemp -d /tmp/zarandel-audio.XXXXXX)
  export PULSE_SERVER="unix:$AUDIO_DIR/native"
  export ZARANDEL_AUDIO_SINK=zarandel_out
  export ZARANDEL_MIC_SINK=zarandel_voice
  export ZARANDEL_MIC=zarandel_mic
  pulseaudio --daemonize=no --system=false -n --exit-idle-time=-1 --disallow-exit \
    --use-pid-file=no --log-target=file:"$AUDIO_DIR/log" \
    -L "module-native-protocol-unix auth-anonymous=1 socket=$AUDIO_DIR/native" \
    -L "module-null-sink sink_name=$ZARANDEL_AUDIO_SINK" \
    -L "module-null-sink sink_name=zarandel_quiet" \
    -L "module-loopback source=zarandel_quiet.monitor sink=$ZARANDEL_AUDIO_SINK latency_msec=100" \
    -L "module-null-sink sink_name=$ZARANDEL_MIC_SINK" \
    -L "module-loopback source=zarandel_quiet.monitor sink=$ZARANDEL_MIC_SINK latency_msec=100" \
    -L "module-remap-source master=$ZARANDEL_MIC_SINK.monitor source_name=$ZARANDEL_MIC" \
    -L "module-always-sink" >/dev/null 2>&1 &
  AUDIO_PID=$!
  for _ in $(seq 50); do
    if pactl info >/dev/null 2>&1; then
      pactl set-default-sink "$ZARANDEL_AUDIO_SINK" >/dev/null 2>&1 || true
      pactl set-default-source "$ZARANDEL_MIC" >/dev/null 2>&1 || true
      wait_audio_real_time
      return 0
    fi
    sleep 0.1
  done
  echo "warning: no test sound server; audio tests will be skipped (and fail when CI=true)" >&2
}

# Right after start-up the null sink has rendered up to 2 s ahead; until
# the loopback has pulled it back to real time (about a second), new
# streams start late. Waits for that, at most 4 s.
wait_audio_real_time() {
  local latency
  for _ in $(seq 40); do
    latency=$(pactl list sinks 2>/dev/null |
      awk -v sink="$ZARANDEL_AUDIO_SINK" '$1 == "Name:" { mine = ($2 == sink) } mine && $1 == "Latency:" { print $2; exit }')
    [ -n "$latency" ] && [ "$latency" -lt 100000 ] && return 0
    sleep 0.1
  done
  return 0
}

stop_audio_server() {
  [ -n "${AUDIO_PID:-}" ] && kill "$AUDIO_PID" 2>/dev/null && wait "$AUDIO_PID" 2>/dev/null
  [ -n "${AUDIO_DIR:-}" ] && rm -rf "$AUDIO_DIR"
  return 0
}
