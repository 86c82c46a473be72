#!/usr/bin/env bash
# Every text question, at every offset, of every edit box, asked through the
# accessibility bus with a short timeout: each must be answered at once.
if [ -z "${TARNHOLLOW_E2E_SESSION_BUS:-}" ]; then
    # A session bus of its own, ended with the test.
    export TARNHOLLOW_E2E_SESSION_BUS=1
    exec dbus-run-session -- bash "$0" "$@" 2> >(grep -v "^dbus-daemon\[" >&2)
fi
source "$(dirname "$0")/lib.sh"
binary=$1

start_x
start_app_for_readers "$binary"

/usr/bin/python3 "$(dirname "$0")/atspi_text_sweep.py" ||
    fail "see above; program log: $(cat "$E2E_TMP/app.log")"
echo "text sweep end-to-end: passed"
