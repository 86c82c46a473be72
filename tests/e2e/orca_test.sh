#!/usr/bin/env bash
# A blind player's game, heard through the Orca screen reader: Orca,
# speech-dispatcher and espeak-ng on an accessibility bus of their own,
# under openbox on a private X server, the program played with real keys,
# and what Orca sends to speech read from its log. The same moves are heard
# a second time with Orca's one setting for tables changed.
if [ -z "${TARNHOLLOW_E2E_SESSION_BUS:-}" ]; then
    # A session bus of its own, ended with the test.
    export TARNHOLLOW_E2E_SESSION_BUS=1
    exec dbus-run-session -- bash "$0" "$@" 2> >(grep -v "^dbus-daemon\[" >&2)
fi
source "$(dirname "$0")/lib.sh"
binary=$1
here=$(cd "$(dirname "$0")" && pwd)

for tool in speech-dispatcher /usr/lib/speech-dispatcher-modules/sd_espeak-ng; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
/usr/bin/python3 -c "import orca.orca" 2>/dev/null || { echo "SKIP: Orca is not installed"; exit 77; }

# Everything the readers and the program write stays in the test's folder.
export HOME=$E2E_TMP/home XDG_RUNTIME_DIR=$E2E_TMP/run
export XDG_CONFIG_HOME=$E2E_TMP/config XDG_DATA_HOME=$E2E_TMP/data XDG_CACHE_HOME=$E2E_TMP/cache
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

launcher_pid= speechd_pid= orca_pid=
stop_readers() {
    for pid in $orca_pid $speechd_pid $launcher_pid; do kill "$pid" 2>/dev/null || true; done
    for pid in $orca_pid $speechd_pid $launcher_pid; do wait "$pid" 2>/dev/null || true; done
}
trap 'stop_readers; e2e_cleanup' EXIT

start_x
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$E2E_TMP/bus.log" 2>&1 &
launcher_pid=$!

# Speech into ALSA's null device: without a sound card speech-dispatcher's
# calls would hang, and Orca with them.
mkdir -p "$E2E_TMP/speechd/modules"
cat >"$E2E_TMP/speechd/speechd.conf" <<CONF
AudioOutputMethod "alsa"
AudioALSADevice "null"
DefaultModule espeak-ng
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
CONF
: >"$E2E_TMP/speechd/modules/espeak-ng.conf"
export SPEECHD_ADDRESS=unix_socket:$E2E_TMP/speechd.sock
speech-dispatcher --run-single --timeout 0 --config-dir "$E2E_TMP/speechd" \
    --communication-method unix_socket --socket-path "$E2E_TMP/speechd.sock" \
    --log-dir "$E2E_TMP" >"$E2E_TMP/speechd.out" 2>&1 &
speechd_pid=$!
# Orca gives up on speech after 10 s; the socket must be there first.
for _ in $(seq 200); do [ -S "$E2E_TMP/speechd.sock" ] && break; sleep 0.05; done
[ -S "$E2E_TMP/speechd.sock" ] || fail "speech-dispatcher did not start: $(cat "$E2E_TMP/speechd.out")"

# Starts Orca with settings "$@" and waits until it has spoken.
start_orca() {
    local log=$1
    shift
    mkdir -p "$E2E_TMP/orca"
    /usr/bin/python3 "$here/orca_run.py" "$E2E_TMP/orca" "$log" "$@" >"$log.out" 2>&1 &
    orca_pid=$!
    for _ in $(seq 300); do
        grep -q "SPEECH OUTPUT: 'Screen reader on.'" "$log" 2>/dev/null && return 0
        kill -0 "$orca_pid" 2>/dev/null || break
        sleep 0.05
    done
    fail "Orca did not start: $(tail -5 "$log.out")"
}

export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
start_orca "$E2E_TMP/orca-defaults.log"
start_app "$binary"
id=$(wait_window "[KH]-Tarnhollow")
xdotool windowfocus --sync "$id"

play() {
    /usr/bin/python3 "$here/orca_play.py" "$@" || {
        echo "--- program log:" >&2; cat "$E2E_TMP/app.log" >&2
        fail "see above"
    }
}
play whole-game "$E2E_TMP/orca-defaults.log"

# Orca reads a whole row on Up and Down in its default settings; with "Speak
# full row in GUI tables" off it reads the cell landed on alone.
kill "$orca_pid"; wait "$orca_pid" 2>/dev/null || true
start_orca "$E2E_TMP/orca-cells.log" readFullRowInGUITable=false
play rows-off "$E2E_TMP/orca-cells.log"
kill -0 "$E2E_APP_PID" 2>/dev/null || fail "the program ended: $(cat "$E2E_TMP/app.log")"
echo "orca end-to-end: passed"
