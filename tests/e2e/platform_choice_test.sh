#!/usr/bin/env bash
# The platform chosen at start-up on a Wayland session with an X server at
# hand (XWayland, here a private Xvfb beside a private Weston): a compositor
# that draws no window frames gets the program on X, where the window
# manager's frames, places and modal dialogs work; an output scaled above 1
# keeps it on Wayland, whose sharp tiles X would blur; and a platform the
# user names always wins. Weston offers no frames (no
# zxdg_decoration_manager_v1); the GNOME and KDE tests try compositors with
# and without them.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/weston/weston.sh"
binary=$1
title="[KH]-Tarnhollow"
export XDG_CONFIG_HOME=$E2E_TMP/config

start_x bare
x_display=$DISPLAY

# Starts the program with the Wayland and the X display both set, and
# QT_QPA_PLATFORM as given in $1 (unset when empty); prints where its main
# window appeared: x11 or wayland.
platform_of_program() {
    export DISPLAY=$x_display
    if [ -n "$1" ]; then export QT_QPA_PLATFORM=$1; else unset QT_QPA_PLATFORM; fi
    start_app "$binary"
    where=
    shown_somewhere() {
        if [ -n "$(xdotool search --onlyvisible --name '^\[KH\]-Tarnhollow$' 2>/dev/null || true)" ]; then
            where=x11
        elif [ "$(seat "window $title")" != none ]; then
            where=wayland
        fi
        [ -n "$where" ] && return 0
        kill -0 "$E2E_APP_PID" 2>/dev/null || fail "the program ended: $(cat "$E2E_TMP/app.log")"
        return 1
    }
    within 60 shown_somewhere || true
    kill "$E2E_APP_PID" 2>/dev/null
    wait "$E2E_APP_PID" 2>/dev/null || true
    E2E_APP_PID=
    echo "${where:-nowhere}"
}

start_weston
[ "$(platform_of_program "")" = x11 ] || fail "without server-side frames the program did not go to X"
[ "$(platform_of_program wayland)" = wayland ] || fail "QT_QPA_PLATFORM=wayland did not win"
stop_weston

start_weston --scale=2
[ "$(platform_of_program "")" = wayland ] || fail "on an output of scale 2 the program left Wayland"
[ "$(platform_of_program xcb)" = x11 ] || fail "QT_QPA_PLATFORM=xcb did not win"
echo "platform choice end-to-end: passed"
