#!/usr/bin/env bash
# The program under a window manager, as on a user's desktop: the frames
# offer what each window allows, the board shows no focus until the player
# gives it one, the custom game dialog stays above the disabled main window
# and keeps the focus, and the main window cannot be closed while the
# dialog is open.
source "$(dirname "$0")/lib.sh"
binary=$1

start_x
start_app "$binary"
main=$(wait_window "[KH]-Tarnhollow")
sleep 0.3

# --- the frames ---------------------------------------------------------------

# The Motif hints as "flags functions decorations".
motif() { xprop -id "$1" _MOTIF_WM_HINTS | sed -n 's/.*= *//p' | tr -d ',' | awk '{print $1, $2, $3}'; }
# Fails unless window $1 keeps one size: its minimum and maximum are its size.
expect_fixed_size() {
    local hints w h
    hints=$(xprop -id "$1" WM_NORMAL_HINTS)
    w=$(xwininfo -id "$1" | awk '/Width:/{print $2}')
    h=$(xwininfo -id "$1" | awk '/Height:/{print $2}')
    grep -q "minimum size: $w by $h" <<<"$hints" && grep -q "maximum size: $w by $h" <<<"$hints" ||
        fail "$2 may be resized: $hints"
}
# Fails if the window manager lets window $1 be resized or maximised.
expect_no_resize_or_maximise() {
    local allowed
    allowed=$(xprop -id "$1" _NET_WM_ALLOWED_ACTIONS)
    if grep -q -E '_NET_WM_ACTION_(RESIZE|MAXIMIZE)' <<<"$allowed"; then
        fail "$2: the window manager allows $allowed"
    fi
}

# Main window: system menu, minimise and close; no resizing, no maximising.
[ "$(motif "$main")" = "0x3 0x2c 0x3a" ] || fail "main window Motif hints: $(motif "$main")"
xprop -id "$main" _NET_WM_WINDOW_TYPE | grep -q '= _NET_WM_WINDOW_TYPE_NORMAL' || fail "main window type"
expect_fixed_size "$main" "main window"
expect_no_resize_or_maximise "$main" "main window"
# A double click on the title bar asks the window manager to maximise.
before=$(frame_geometry "$main")
read -r fx fy fw fh <<<"$before"
xdotool mousemove --sync $((fx + fw / 3)) $((fy + 5)) click --repeat 2 --delay 80 1
sleep 0.5
[ "$(frame_geometry "$main")" = "$before" ] || fail "the main window changed to $(frame_geometry "$main") from $before"

# --- no focus on the board at start --------------------------------------------

# Cell (0,0) looks like any other covered cell: no highlight strip and no
# focus rectangle, although the window manager made the window active.
within 30 eval '[ "$(xprop -root _NET_ACTIVE_WINDOW | sed -n "s/.*# //p")" = "$(printf 0x%x "$main")" ]' ||
    fail "the window manager did not activate the main window"
cell_image() { # $1 screenshot, $2 column, $3 row: the cell's 20 x 17 pixels
    local ox oy mh
    read -r ox oy < <(window_origin "$main")
    mh=$(menu_height "$main")
    image_tool "$1" -crop "20x17+$((ox + 9 + 20 * $2))+$((oy + mh + 49 + 17 * $3))" +repage "$1.$2.$3.png" ||
        fail "cannot cut cell ($2, $3) out of $1"
    echo "$1.$2.$3.png"
}
screenshot "$E2E_TMP/start.png"
first=$(cell_image "$E2E_TMP/start.png" 0 0)
other=$(cell_image "$E2E_TMP/start.png" 3 3)
differ=$(differing_pixels "$first" "$other")
number_is "$differ" == 0 || fail "the board shows focus at start: $differ pixels of cell (0, 0) differ from cell (3, 3)"
# Tab gives the board the focus, and then it shows.
xdotool key Tab
focus_shown() {
    screenshot "$E2E_TMP/tab.png"
    first=$(cell_image "$E2E_TMP/tab.png" 0 0)
    other=$(cell_image "$E2E_TMP/tab.png" 3 3)
    differ=$(differing_pixels "$first" "$other") || exit 1
    number_is "$differ" '>' 0
}
within 30 focus_shown || fail "Tab did not show the focus on the board"

# --- the custom game dialog ----------------------------------------------------

menu_command "$main" 20 48
dialog=$(wait_window "Unranked")
sleep 0.3
[ "$(motif "$dialog")" = "0x3 0x4 0xa" ] || fail "dialog Motif hints: $(motif "$dialog")"
xprop -id "$dialog" _NET_WM_WINDOW_TYPE | grep -q '= _NET_WM_WINDOW_TYPE_DIALOG' || fail "dialog type"
expect_fixed_size "$dialog" "dialog"
expect_no_resize_or_maximise "$dialog" "dialog"
[ "$(xprop -id "$dialog" WM_TRANSIENT_FOR | sed -n 's/.*# //p')" = "$(printf '0x%x' "$main")" ] ||
    fail "the dialog is not transient for the main window: $(xprop -id "$dialog" WM_TRANSIENT_FOR)"

# Stacked above the main window, also after a click on the main window.
dialog_on_top() {
    xprop -root _NET_CLIENT_LIST_STACKING | sed -n 's/.*# //p' | tr -d ' ' | tr ',' '\n' |
        awk -v m="$(printf '0x%x' "$main")" -v d="$(printf '0x%x' "$dialog")" \
            '$0==m{mi=NR} $0==d{di=NR} END{exit !(mi && di && di > mi)}'
}
wait_for 30 "the dialog opened below the main window" dialog_on_top
within 30 eval 'xprop -id "$dialog" _NET_WM_STATE | grep -q _NET_WM_STATE_MODAL' ||
    fail "the dialog is not modal for the window manager"
active() { xprop -root _NET_ACTIVE_WINDOW | sed -n 's/.*# //p'; }
# Clicks on the disabled main window, its menu bar and its board (clear of
# the dialog), leave the dialog above it and with the focus.
for point in "20 9" "560 250"; do
    click_at "$main" $point 1
    # A click that buried the dialog or took its focus would do so at once.
    sleep 0.5
    wait_for 30 "a click at $point on the main window buried the dialog" dialog_on_top
    within 30 eval '[ "$(active)" = "$(printf 0x%x "$dialog")" ]' ||
        fail "a click at $point on the main window took the focus from the dialog"
done
window_shown Unranked || fail "the dialog is gone"

# The frame's close button of the disabled main window does not close it.
click_frame_close "$main"
sleep 0.5
kill -0 "$E2E_APP_PID" 2>/dev/null || fail "the frame's close button on the disabled main window ended the program"
window_shown Unranked || fail "the dialog is gone"
# Alt+F4 asked for over the main window reaches the dialog, which has the
# focus, and closes it as Cancel does; the program goes on.
xdotool windowactivate "$main" 2>/dev/null || true
sleep 0.3
xdotool key alt+F4
wait_window_gone Unranked "Alt+F4 left the dialog open"
# A program that Alt+F4 ended would be gone half a second later.
sleep 0.5
kill -0 "$E2E_APP_PID" 2>/dev/null || fail "Alt+F4 with the dialog open ended the program"
[ "$(store_query "select count(*) from reg_value")" = 0 ] || fail "a close that did not happen stored settings"
menu_command "$main" 20 48
dialog=$(wait_window "Unranked")
sleep 0.3

# Cancel enables the main window; now its close ends the program and stores.
click_at "$dialog" 36 148
wait_window_gone Unranked "Cancel left the dialog open"
xdotool windowactivate --sync "$main"
xdotool key alt+F4
wait_exit
[ "$(store_query "select count(*) from reg_value where key='Software\\Korvane-Hub\\Tarnhollow\\Settings'")" = 6 ] ||
    fail "the close did not store the six settings"

# --- About and Stats -----------------------------------------------------------

start_app "$binary"
main=$(wait_window "[KH]-Tarnhollow")
sleep 0.3
menu_command "$main" 108 28
about=$(wait_window "About")
submenu_command "$main" 20 68 170 68
stats=$(wait_window "Stats")
sleep 0.3
for pair in "$about:About" "$stats:Stats"; do
    id=${pair%%:*} name=${pair#*:}
    [ "$(motif "$id")" = "0x3 0x24 0x1a" ] || fail "$name Motif hints: $(motif "$id")"
    expect_fixed_size "$id" "$name"
    expect_no_resize_or_maximise "$id" "$name"
    [ "$(xprop -id "$id" WM_TRANSIENT_FOR | sed -n 's/.*# //p')" = "$(printf '0x%x' "$main")" ] ||
        fail "$name is not transient for the main window"
done
echo "desktop end-to-end: passed"
