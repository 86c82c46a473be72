#!/usr/bin/env bash
# Runs a program as on a desktop with a screen reader: on a private X server,
# with a session bus and an accessibility bus of its own, and Qt's bridge to
# that bus switched on. Qt sends accessibility events only while its bridge
# is active, so tests of those events run under this.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/xvfb.sh"
start_xvfb 1024x768
trap 'kill "$XVFB_PID" 2>/dev/null || true' EXIT
export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
# dbus-run-session ends the session bus with the command; the accessibility
# bus launcher started in it is ended here.
# The command starts once the session bus hands out the accessibility bus:
# asked before, Qt would find none.
dbus-run-session -- bash -c '
    /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
    launcher=$!
    deadline=$((SECONDS + 60))
    # Asking for the owner starts nothing, unlike asking the bus itself.
    until gdbus call --session --dest org.freedesktop.DBus --object-path /org/freedesktop/DBus \
        --method org.freedesktop.DBus.GetNameOwner org.a11y.Bus >/dev/null 2>&1; do
        if ! kill -0 "$launcher" 2>/dev/null || ((SECONDS >= deadline)); then
            echo "the accessibility bus did not start within 60 s" >&2
            exit 1
        fi
        sleep 0.05
    done
    status=0
    "$@" || status=$?
    kill "$launcher" 2>/dev/null || true
    exit "$status"' with_a11y_bus "$@" 2> >(grep -v "^dbus-daemon\[" >&2)
