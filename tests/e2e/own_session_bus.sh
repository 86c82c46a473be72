# Sourced first, before lib.sh, by a test that needs a session bus of its
# own (the accessibility bus is found through it): runs the test again
# inside dbus-run-session, which ends the bus with the test. What that bus
# starts when asked (the accessibility bus's launcher, as soon as anything
# looks for it) puts its sockets in a runtime folder of the test's own:
# without one it would use ~/.cache/at-spi, where every other such test
# running at the time puts its own, and one test's programs would find
# another's accessibility bus. lib.sh removes the folder at the end.
if [ -z "${TARNHOLLOW_E2E_SESSION_BUS:-}" ]; then
    export TARNHOLLOW_E2E_SESSION_BUS=1
    E2E_SESSION_RUNTIME=$(mktemp -d) || exit 1
    export E2E_SESSION_RUNTIME XDG_RUNTIME_DIR=$E2E_SESSION_RUNTIME
    exec dbus-run-session -- bash "$0" "$@" 2> >(grep -v "^dbus-daemon\[" >&2)
fi
