# Sourced first, before lib.sh, by a test that needs a session bus of its
# own (the accessibility bus is found through it): runs the test again
# inside dbus-run-session, which ends the bus with the test.
if [ -z "${TARNHOLLOW_E2E_SESSION_BUS:-}" ]; then
    export TARNHOLLOW_E2E_SESSION_BUS=1
    exec dbus-run-session -- bash "$0" "$@" 2> >(grep -v "^dbus-daemon\[" >&2)
fi
