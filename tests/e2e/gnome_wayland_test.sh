#!/usr/bin/env bash
# The program on GNOME's Wayland session: mutter, headless, offers no
# server-side frames, so the program starts on XWayland, where mutter's own
# frames, placement and modal dialogs serve it as on GNOME's X11 session.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/mutter/mutter.sh"
source "$(dirname "$0")/x11_desktop.sh" mutter-wayland "$1"
