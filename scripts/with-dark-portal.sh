#!/usr/bin/env bash
# Runs a command as on a GNOME desktop in its dark style: on a private
# session bus, with xdg-desktop-portal and its GTK back end running and
# saying "prefer dark" (or SCHEME: default, prefer-light). The back end
# draws nothing but needs an X display: a private Xvfb of its own. For
# measuring start-up the way a dark GNOME desktop starts the program:
#
#   [SCHEME=...] scripts/with-dark-portal.sh scripts/measure-startup.sh build 41 OTHER
set -euo pipefail
[ $# -gt 0 ] || { echo "usage: $0 COMMAND..." >&2; exit 2; }
for f in /usr/libexec/xdg-desktop-portal /usr/libexec/xdg-desktop-portal-gtk; do
    [ -x "$f" ] || { echo "missing $f: apt-get install xdg-desktop-portal xdg-desktop-portal-gtk" >&2; exit 1; }
done

if [ -z "${TARNHOLLOW_DARK_PORTAL_BUS:-}" ]; then
    export TARNHOLLOW_DARK_PORTAL_BUS=$(mktemp -d)
    trap 'rm -rf "$TARNHOLLOW_DARK_PORTAL_BUS"' EXIT
    # No service is started on demand: the portal would start its document
    # portal, which mounts a file system.
    source "$(dirname "$0")/quiet-session-bus.sh"
    write_quiet_bus_config "$TARNHOLLOW_DARK_PORTAL_BUS"
    dbus-run-session --config-file="$TARNHOLLOW_DARK_PORTAL_BUS/session.conf" -- bash "$0" "$@"
    exit
fi

source "$(dirname "$0")/xvfb.sh"
home=$TARNHOLLOW_DARK_PORTAL_BUS
mkdir -p "$home/config/xdg-desktop-portal" "$home/runtime"
chmod 700 "$home/runtime"
printf '[preferred]\ndefault=gtk\n' >"$home/config/xdg-desktop-portal/portals.conf"
start_xvfb 640x480
desktop=(env GSETTINGS_BACKEND=keyfile XDG_CONFIG_HOME="$home/config" XDG_CURRENT_DESKTOP=GNOME
    HOME="$home" XDG_RUNTIME_DIR="$home/runtime")
"${desktop[@]}" gsettings set org.gnome.desktop.interface color-scheme "${SCHEME:-prefer-dark}"
pids=()
trap 'kill "${pids[@]}" "$XVFB_PID" 2>/dev/null; wait 2>/dev/null' EXIT
"${desktop[@]}" /usr/libexec/xdg-desktop-portal-gtk --replace >/dev/null 2>&1 &
pids+=($!)
"${desktop[@]}" /usr/libexec/xdg-desktop-portal --replace >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 200); do
    gdbus call --session --dest org.freedesktop.portal.Desktop --object-path /org/freedesktop/portal/desktop \
        --method org.freedesktop.portal.Settings.Read org.freedesktop.appearance color-scheme >/dev/null 2>&1 && break
    sleep 0.05
done
unset DISPLAY
"$@"
