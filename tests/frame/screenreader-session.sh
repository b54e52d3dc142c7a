#!/usr/bin/env bash
# Runs a command inside a private screen-reader session: an X server, a D-Bus
# session bus, the accessibility bus and registry, speech-dispatcher whose
# only voice appends every utterance to a transcript file, and Orca speaking
# through it. The command finds the transcript in $DUVO_TRANSCRIPT.
# Fails, never skips, when any part cannot start.
set -u

dir=$(mktemp -d "${TMPDIR:-/tmp}/duvo-screenreader.XXXXXX")
pids=()
cleanup() {
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        kill "${pids[i]}" 2>/dev/null
    done
    wait 2>/dev/null
    rm -rf "$dir"
}
trap cleanup EXIT
fail() {
    echo "screen-reader session: $*" >&2
    for log in "$dir"/*.log; do
        [ -s "$log" ] && { echo "--- $log" >&2; tail -n 20 "$log" >&2; }
    done
    exit 1
}
# Waits up to $1 seconds for the command after it to succeed.
await() {
    local seconds=$1
    shift
    for ((tenth = 0; tenth < seconds * 10; tenth++)); do
        "$@" >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    return 1
}

for program in Xvfb dbus-daemon speech-dispatcher orca /usr/libexec/at-spi-bus-launcher \
               /usr/libexec/at-spi2-registryd xdotool; do
    command -v "$program" >/dev/null || fail "$program is missing: run scripts/deps.sh --tests"
done

export HOME=$dir/home XDG_RUNTIME_DIR=$dir/runtime XDG_CONFIG_HOME=$dir/config XDG_DATA_HOME=$dir/data
export XDG_CACHE_HOME=$dir/cache
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME"
chmod 700 "$XDG_RUNTIME_DIR"
unset SESSION_MANAGER DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS

# The X server picks a free display and writes its number.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$dir/display" >"$dir/xvfb.log" 2>&1 &
pids+=($!)
await 30 test -s "$dir/display" || fail "Xvfb did not start"
export DISPLAY=:$(head -n 1 "$dir/display")
await 30 xdotool getmouselocation || fail "the X server does not answer"

dbus-daemon --session --fork --print-address=3 --print-pid=4 3>"$dir/bus" 4>"$dir/bus.pid" \
    >"$dir/dbus.log" 2>&1 || fail "no D-Bus session bus"
pids+=($(cat "$dir/bus.pid"))
DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$dir/bus")
export DBUS_SESSION_BUS_ADDRESS

/usr/libexec/at-spi-bus-launcher --launch-immediately >"$dir/atspi.log" 2>&1 &
pids+=($!)
await 30 dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
    || fail "the accessibility bus did not start"
/usr/libexec/at-spi2-registryd --use-gnome-session=false >"$dir/registry.log" 2>&1 &
pids+=($!)

# speech-dispatcher's generic module runs a command per utterance; here it
# appends a line to the transcript: the time the text reached the voice (in
# microseconds since the epoch) and the text. The module still opens an
# audio output, which libao's null driver provides.
export DUVO_TRANSCRIPT=$dir/transcript.txt
: >"$DUVO_TRANSCRIPT"
cat >"$dir/say" <<SAY
#!/bin/bash
printf '%s %s\n' "\${EPOCHREALTIME/./}" "\$1" >>"$DUVO_TRANSCRIPT"
SAY
chmod +x "$dir/say"
echo "default_driver=null" >"$HOME/.libao"
mkdir -p "$dir/speechd/modules"
cat >"$dir/speechd/speechd.conf" <<EOF
LogLevel 3
LogDir "$dir"
AudioOutputMethod "libao"
AddModule "transcript" "sd_generic" "transcript.conf"
DefaultModule transcript
DefaultLanguage "en"
EOF
cat >"$dir/speechd/modules/transcript.conf" <<EOF
GenericExecuteSynth "$dir/say \\'\$DATA\\'"
AddVoice "en" "MALE1" "en"
GenericLanguage "en" "en" "utf-8"
EOF
speech-dispatcher --run-single --timeout 0 --config-dir "$dir/speechd" \
    --module-dir /usr/lib/speech-dispatcher-modules --communication-method unix_socket \
    --socket-path "$dir/speechd.sock" >"$dir/speechd.log" 2>&1 &
pids+=($!)
await 30 test -S "$dir/speechd.sock" || fail "speech-dispatcher did not start"
export SPEECHD_ADDRESS=unix_socket:$dir/speechd.sock

# Orca with its defaults, except that it neither echoes keys nor looks for
# a braille display or a sound card.
mkdir -p "$dir/orca"
cat >"$dir/orca/user-settings.conf" <<'EOF'
{"general": {"enableKeyEcho": false, "enableBraille": false, "enableSound": false,
             "profile": ["Default", "default"], "activeProfile": ["Default", "default"],
             "startingProfile": ["Default", "default"]},
 "profiles": {"default": {"profile": ["Default", "default"], "pronunciations": {}, "keybindings": {}}},
 "pronunciations": {}, "keybindings": {}}
EOF
# Orca's own launcher refuses to start beside another Orca of the same user
# (or, told to replace it, kills it): the player's own screen reader, or the
# session of a test running alongside. So this session starts Orca's main
# loop itself, with the Python the launcher names, as it does once those
# checks pass.
/usr/bin/python3 - "$dir/orca" >"$dir/orca.log" 2>&1 <<'EOF' &
import sys
from orca import orca
manager = orca.getSettingsManager()
manager.activate(sys.argv[1], {})
sys.path.insert(0, manager.getPrefsDir())
sys.exit(orca.main())
EOF
pids+=($!)
await 60 grep -q "Screen reader on" "$DUVO_TRANSCRIPT" || fail "Orca did not speak"
: >"$DUVO_TRANSCRIPT"

export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb
"$@"
