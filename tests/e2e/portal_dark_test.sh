#!/usr/bin/env bash
# GNOME's dark style as the desktop portal tells it: a private
# xdg-desktop-portal with its GTK back end on the test's own session bus,
# reading GNOME's `color-scheme` from GSettings (kept in a file of the
# test's own). The program started while it says "prefer dark" shows a dark
# window whose counters read at 4.5 : 1 or more, measured from a
# screenshot; it turns light when the setting goes back to the default,
# with the counters in pure red and blue again, dark again on "prefer
# dark", and light on "prefer light"; a portal started after it is asked
# when it comes. The program runs as on a GNOME desktop, with Qt's GTK
# theme where it is installed. With TARNHOLLOW_SHOTS set, the dark main
# window and dialog are left there.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/dark_lib.sh"
binary=$1

portal=/usr/libexec/xdg-desktop-portal
backend=/usr/libexec/xdg-desktop-portal-gtk
# Not in the test bed: installed on Debian 13, it is started on the other
# tests' buses by the programs under test.
[ -x "$portal" ] || skip "xdg-desktop-portal is not installed"
[ -x "$backend" ] || skip "xdg-desktop-portal-gtk is not installed"
command -v gsettings >/dev/null || skip "gsettings is not installed"
gsettings list-keys org.gnome.desktop.interface 2>/dev/null | grep -qx color-scheme ||
    skip "GSettings' schemas have no color-scheme"

PORTAL_PIDS=()
portal_cleanup() {
    [ -n "$E2E_APP_PID" ] && kill "$E2E_APP_PID" 2>/dev/null || true
    end_processes "${PORTAL_PIDS[@]}"
    e2e_cleanup
}
trap portal_cleanup EXIT

# The portal would start its document portal on demand.
start_quiet_session_bus
start_x
# GNOME's settings, in a file of the test's own; the portal chooses its GTK
# back end as on a GNOME desktop.
settings_home=$E2E_TMP/gsettings
mkdir -p "$settings_home/xdg-desktop-portal" "$E2E_TMP/home" "$E2E_TMP/portal-run"
chmod 700 "$E2E_TMP/portal-run"
printf '[preferred]\ndefault=gtk\n' >"$settings_home/xdg-desktop-portal/portals.conf"
desktop_env=(env GSETTINGS_BACKEND=keyfile XDG_CONFIG_HOME="$settings_home" XDG_CURRENT_DESKTOP=GNOME
    HOME="$E2E_TMP/home" XDG_RUNTIME_DIR="$E2E_TMP/portal-run")
scheme() { "${desktop_env[@]}" gsettings set org.gnome.desktop.interface color-scheme "$1"; }
owned() {
    gdbus call --session --dest org.freedesktop.DBus --object-path /org/freedesktop/DBus \
        --method org.freedesktop.DBus.NameHasOwner "$1" 2>/dev/null | grep -q true
}
# Starts service $1 ($2 on the bus) and waits for its name.
start_service() {
    "${desktop_env[@]}" "$1" --replace >"$E2E_TMP/$(basename "$1").log" 2>&1 &
    PORTAL_PIDS+=($!)
    for _ in $(seq 200); do
        owned "$2" && return 0
        kill -0 "${PORTAL_PIDS[-1]}" 2>/dev/null || break
        sleep 0.05
    done
    fail "$(basename "$1") did not start: $(tail -n 5 "$E2E_TMP/$(basename "$1").log")"
}
portal_says() {
    gdbus call --session --dest org.freedesktop.portal.Desktop --object-path /org/freedesktop/portal/desktop \
        --method org.freedesktop.portal.Settings.Read org.freedesktop.appearance color-scheme 2>&1
}

scheme prefer-dark
start_service "$backend" org.freedesktop.impl.portal.desktop.gtk
start_service "$portal" org.freedesktop.portal.Desktop
said=$(portal_says)
grep -q 'uint32 1' <<<"$said" || fail "the portal does not say prefer dark: $said"

# The program on a GNOME desktop: Qt's GTK theme, GTK's settings its own.
XDG_CURRENT_DESKTOP=GNOME GSETTINGS_BACKEND=memory start_app "$binary"
main=$(wait_window "[KH]-Tarnhollow")
wait_face "$main" dark "prefer dark at start"
sleep 0.5
screenshot "$E2E_TMP/dark.png"
echo "dark face: $(window_face "$E2E_TMP/dark.png" "$main")"
expect_readable_counters "$E2E_TMP/dark.png" "$main" "GNOME prefer dark"
keep_shot "$E2E_TMP/dark.png" "$main" main-window-dark.png

# The dialog is dark too.
menu_command "$main" 20 48
dialog=$(wait_window "Unranked")
sleep 0.5
screenshot "$E2E_TMP/dialog.png"
read -r dx dy < <(window_origin "$dialog")
face=$(pixel "$E2E_TMP/dialog.png" $((dx + 4)) $((dy + 4)))
(($(lightness "$face") < 100)) || fail "the dialog's face is $face under prefer dark"
keep_shot "$E2E_TMP/dialog.png" "$dialog" dialog-dark.png
click_at "$dialog" 36 148
wait_window_gone Unranked "Cancel left the dialog open"

# The setting changed while the game runs is followed, both ways.
scheme default
wait_face "$main" light "the setting back to the default"
sleep 0.3
screenshot "$E2E_TMP/light.png"
expect_designed_counters "$E2E_TMP/light.png" "$main" "GNOME default"
scheme prefer-dark
wait_face "$main" dark "prefer dark again"
sleep 0.3
screenshot "$E2E_TMP/dark-again.png"
expect_readable_counters "$E2E_TMP/dark-again.png" "$main" "GNOME prefer dark again"
scheme prefer-light
wait_face "$main" light "prefer light"

# A portal that comes after the program is asked when it comes.
end_processes "${PORTAL_PIDS[1]}"
scheme prefer-dark
start_service "$portal" org.freedesktop.portal.Desktop
wait_face "$main" dark "prefer dark from a portal started after the program"
echo "portal dark style end-to-end: passed"
