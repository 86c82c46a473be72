#!/usr/bin/env bash
# The program as a reader meets it at its worst: played at random while
# every table and cell question is asked of the board, in range and out,
# of cells fresh and kept from earlier boards. It must live on.
if [ -z "${TARNHOLLOW_E2E_SESSION_BUS:-}" ]; then
    # A session bus of its own, ended with the test.
    export TARNHOLLOW_E2E_SESSION_BUS=1
    exec dbus-run-session -- bash "$0" "$@" 2> >(grep -v "^dbus-daemon\[" >&2)
fi
source "$(dirname "$0")/lib.sh"
binary=$1

start_x
start_app_for_readers "$binary"

/usr/bin/python3 "$(dirname "$0")/atspi_monkey.py" "$E2E_APP_PID" ||
    fail "see above; program log: $(cat "$E2E_TMP/app.log")"
echo "reader monkey end-to-end: passed"
