#!/usr/bin/env bash
# The built program as a screen reader meets it: on a private X server with
# a session bus and an accessibility bus, its board, counters and pause
# cover are read through AT-SPI and a game is played with keys alone.
if [ -z "${TARNHOLLOW_E2E_SESSION_BUS:-}" ]; then
    # A session bus of its own, ended with the test.
    export TARNHOLLOW_E2E_SESSION_BUS=1
    exec dbus-run-session -- bash "$0" "$@" 2> >(grep -v "^dbus-daemon\[" >&2)
fi
source "$(dirname "$0")/lib.sh"
binary=$1

start_x
start_app_for_readers "$binary"
sleep 0.3

# Debian's own Python has the accessibility modules; another one on the
# PATH may not.
/usr/bin/python3 "$(dirname "$0")/atspi_board.py" || fail "see above; program log: $(cat "$E2E_TMP/app.log")"
echo "accessibility end-to-end: passed"
