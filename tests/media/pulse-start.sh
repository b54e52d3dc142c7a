#!/bin/sh
# Starts a private PulseAudio daemon with one null sink for the sound tests:
# pulse-start.sh <runtime dir> <sink name>. Nothing outside that directory is used.
set -eu
dir=$1
sink=$2

if [ -f "$dir/daemon.pid" ]; then
    kill "$(cat "$dir/daemon.pid")" 2>/dev/null || true
    sleep 1
fi
rm -rf "$dir"
mkdir -p "$dir/pulse" "$dir/home" "$dir/state"
chmod 700 "$dir" "$dir/pulse"

cat >"$dir/daemon.pa" <<PA
load-module module-null-sink sink_name=$sink rate=44100 channels=2
set-default-sink $sink
load-module module-native-protocol-unix auth-anonymous=1 socket=$dir/pulse/native
PA

export HOME="$dir/home" XDG_CONFIG_HOME="$dir/home/.config" XDG_RUNTIME_DIR="$dir" \
       PULSE_RUNTIME_PATH="$dir/pulse" PULSE_STATE_PATH="$dir/state" PULSE_SERVER="unix:$dir/pulse/native"
# In the background with every stream redirected, so that CTest does not wait
# on it; the log stays in the private directory.
pulseaudio -n --file="$dir/daemon.pa" --daemonize=no --exit-idle-time=-1 --use-pid-file=no \
    --log-target=stderr </dev/null >/dev/null 2>"$dir/daemon.log" &
echo $! >"$dir/daemon.pid"

tries=0
while [ $tries -lt 150 ]; do
    if pactl list short sinks 2>/dev/null | grep -q "$sink"; then
        echo "PulseAudio $(cat "$dir/daemon.pid") serves $sink at $PULSE_SERVER"
        exit 0
    fi
    kill -0 "$(cat "$dir/daemon.pid")" 2>/dev/null || break
    sleep 0.2
    tries=$((tries + 1))
done
echo "PulseAudio did not start:" >&2
cat "$dir/daemon.log" >&2
kill "$(cat "$dir/daemon.pid")" 2>/dev/null || true
exit 1
