#!/usr/bin/env bash
# The program on KDE Plasma's X11 session: under kwin_x11 with its Breeze
# frames.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/x11_desktop.sh" kwin "$1"
