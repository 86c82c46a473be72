# Sourced after lib.sh: the Orca screen reader with speech-dispatcher and
# espeak-ng, on an accessibility bus of their own, for whole-program tests
# and measurements. Run inside a session bus of its own (dbus-run-session).
#
#   readers_available || exit 77   # Orca and speech are installed
#   start_readers                  # the bus and speech, once; after start_x
#   start_orca LOG [setting=value ...]
#   stop_orca
# ORCA_PID is Orca's process; all of them end with stop_readers.

ORCA_LIB_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
READERS_SPEECHD_PID= ORCA_PID=

# Orca's module is looked for, not imported: importing it reaches for the
# accessibility bus, which the session bus would start on demand before the
# test's own.
readers_available() {
    command -v speech-dispatcher >/dev/null &&
        [ -x /usr/lib/speech-dispatcher-modules/sd_espeak-ng ] &&
        /usr/bin/python3 -c "import importlib.util, sys; sys.exit(importlib.util.find_spec('orca') is None)" 2>/dev/null
}

start_readers() {
    # Everything the readers write stays in the test's folder.
    export HOME=$E2E_TMP/home XDG_RUNTIME_DIR=$E2E_TMP/run
    export XDG_CONFIG_HOME=$E2E_TMP/config XDG_DATA_HOME=$E2E_TMP/data XDG_CACHE_HOME=$E2E_TMP/cache
    mkdir -p "$HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
    start_a11y_bus

    # Speech into ALSA's null device: without a sound card
    # speech-dispatcher's calls would hang, and Orca with them.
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
    READERS_SPEECHD_PID=$!
    # Orca gives up on speech after 10 s; the socket must be there first.
    for _ in $(seq 200); do [ -S "$E2E_TMP/speechd.sock" ] && break; sleep 0.05; done
    [ -S "$E2E_TMP/speechd.sock" ] || fail "speech-dispatcher did not start: $(cat "$E2E_TMP/speechd.out")"
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
}

# Starts Orca with settings "$@" and waits until it has spoken.
# Orca's voice speaks the language of the player's locale, which Orca takes
# from the first of LC_ALL, LC_CTYPE, LANG and LANGUAGE that is set: a test
# that sets LANGUAGE leaves it the only one, so that no such locale need be
# installed. Its messages follow LANGUAGE, which the C library honours under
# a locale other than plain C; Python keeps to UTF-8 and leaves LC_CTYPE be.
start_orca() {
    local log=$1
    shift
    mkdir -p "$E2E_TMP/orca"
    local locale=()
    [ -z "${LANGUAGE:-}" ] || locale=(-u LC_ALL -u LC_CTYPE -u LANG LC_MESSAGES=C.UTF-8 PYTHONCOERCECLOCALE=0 PYTHONUTF8=1)
    env "${locale[@]}" /usr/bin/python3 "$ORCA_LIB_DIR/orca_run.py" "$E2E_TMP/orca" "$log" "$@" \
        >"$log.out" 2>&1 &
    ORCA_PID=$!
    for _ in $(seq 300); do
        # "Screen reader on", in Orca's language.
        grep -q "SPEECH OUTPUT: '" "$log" 2>/dev/null && return 0
        kill -0 "$ORCA_PID" 2>/dev/null || break
        sleep 0.05
    done
    fail "Orca did not start: $(tail -5 "$log.out")"
}

# Orca 48 handles its signals in Python, which waits while Orca sits in its
# event loop: asked to end and not ending, it is made to.
stop_orca() {
    [ -n "$ORCA_PID" ] || return 0
    end_processes "$ORCA_PID"
    ORCA_PID=
}

stop_readers() {
    stop_orca
    for pid in $READERS_SPEECHD_PID $E2E_A11Y_BUS_PID; do kill "$pid" 2>/dev/null || true; done
    for pid in $READERS_SPEECHD_PID $E2E_A11Y_BUS_PID; do wait "$pid" 2>/dev/null || true; done
}
