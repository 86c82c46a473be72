#!/usr/bin/env bash
# The program on GNOME's X11 session: under mutter as its window manager.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/x11_desktop.sh" mutter "$1"
