#!/bin/sh
# Stops the sound tests' PulseAudio daemon and removes its directory:
# pulse-stop.sh <runtime dir>.
set -u
dir=$1
if [ -f "$dir/daemon.pid" ]; then
    pid=$(cat "$dir/daemon.pid")
    kill "$pid" 2>/dev/null
    tries=0
    while kill -0 "$pid" 2>/dev/null && [ $tries -lt 50 ]; do
        sleep 0.1
        tries=$((tries + 1))
    done
    kill -9 "$pid" 2>/dev/null
fi
rm -rf "$dir"
exit 0
