#!/usr/bin/env bash
# The built program on a private X server with a window manager: a right
# click flags a cell on screen, and Game, Exit ends it and stores the
# settings.
source "$(dirname "$0")/lib.sh"
binary=$1

start_x
start_app "$binary"
id=$(wait_window "[KH]-Tarnhollow")
sleep 0.3

read -r ox oy < <(window_origin "$id")
w=$(xwininfo -id "$id" | awk '/Width:/{print $2}')
[ "$w" -eq 621 ] || fail "client width $w, expected 621"

# A covered cell has no black pixel; after a right click it shows the flag.
read -r cx cy < <(cell_centre "$id" 5 5)
# Once the window is drawn: a window not drawn yet may be black.
covered_drawn() {
    screenshot "$E2E_TMP/before.png"
    share=$(black_share "$E2E_TMP/before.png" $((ox + cx - 9)) $((oy + cy - 7)) 17 14) || exit 1
    number_is "$share" == 0
}
within 30 covered_drawn || fail "covered cell shows black pixels (black share $share)"
click_at "$id" "$cx" "$cy" 3
flag_drawn() {
    screenshot "$E2E_TMP/after.png"
    share=$(black_share "$E2E_TMP/after.png" $((ox + cx - 9)) $((oy + cy - 7)) 17 14) || exit 1
    number_is "$share" '>' 0.01
}
within 30 flag_drawn || fail "flag not drawn (black share $share)"

# The bombs-left counter shows red digits: smoothed text, so a share of
# nearly pure red pixels.
share=$(red_share "$E2E_TMP/after.png" $((ox + 9)) $((oy + $(menu_height "$id") + 9)) 79 31)
number_is "$share" '>' 0.01 || fail "no red digits in the bombs-left counter (red share $share)"

# Game, Exit: the program ends and the settings are stored.
menu_command "$id" 20 88
wait_exit
[ "$(store_query "select count(*) from reg_value where key='Software\\Korvane-Hub\\Tarnhollow\\Settings'")" = 6 ] ||
    fail "Exit did not store the six settings"
echo "main window end-to-end: passed"
