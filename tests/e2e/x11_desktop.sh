# The program under a desktop's own window manager on X11, as its users
# run it; sourced by one *_test.sh script per desktop, after lib.sh, with
# the window manager's name in $1 (mutter or kwin, or mutter-wayland for
# GNOME's Wayland session, after mutter/mutter.sh, where the program goes
# to XWayland) and the program in $2. Everything is checked through the
# window manager's own view of the windows, the X properties it sets:
# - the main window's frame centred on the desktop, within one pixel, and a
#   frame that offers moving, minimising and closing, not resizing or
#   maximising;
# - a right press that reaches the board and flags a cell;
# - the custom game dialog centred over the main window, modal for it, with
#   no title-bar button at all, above it and keeping the focus when the
#   disabled main window is clicked: the keys typed then fill it in, and
#   its OK answers what they typed;
# - the six settings written when the frame's close button closes the
#   window, and the next start landing exactly on the stored place.
# With TARNHOLLOW_SHOTS set, a screenshot of the dialog is left there.
wm=$1 binary=$2

case $wm in
    mutter-wayland) start_mutter_wayland ;;
    *) start_x "$wm" ;;
esac
export XDG_CONFIG_HOME=$E2E_TMP/config

hex() { printf '0x%x' "$1"; }
active_window() { xprop -root _NET_ACTIVE_WINDOW | sed -n 's/.*# //p'; }
allowed_actions() { xprop -id "$1" _NET_WM_ALLOWED_ACTIONS; }
# Waits until the window manager names window $1 the active one.
wait_active() {
    local active_id=$1
    within 30 eval '[ "$(active_window)" = "$(hex "$active_id")" ]' ||
        fail "$2: after 30 s the active window is $(active_window), not $(hex "$1")"
}
# Waits until window $1 holds the X input focus, where keys go.
wait_input_focus() {
    local focus_id=$1
    within 30 eval '[ "$(xdotool getwindowfocus -f 2>/dev/null)" = "$focus_id" ]' ||
        fail "$2: after 30 s the keys go to $(hex "$(xdotool getwindowfocus -f)"), not $(hex "$1")"
}
# Whether the window manager stacks window $1 above window $2.
stacked_above() {
    xprop -root _NET_CLIENT_LIST_STACKING | sed -n 's/.*# //p' | tr -d ' ' | tr ',' '\n' |
        awk -v upper="$(hex "$1")" -v lower="$(hex "$2")" \
            '$0==lower{l=NR} $0==upper{u=NR} END{exit !(l && u && u > l)}'
}
# Closes the main window by its frame's close button; waits for the end. A
# frame just drawn may let the first press go by (mutter's does): it is
# pressed again while the window shows.
close_main() {
    wait_active "$main" "the main window before its close"
    for _ in 1 2 3; do
        click_frame_close "$main"
        within 5 eval '! window_shown "[KH]-Tarnhollow"' && break
    done
    wait_exit
    [ "$(store_query "select count(*) from reg_value where key = '$settings'")" = 6 ] ||
        fail "the close did not store the six settings: $(store_query "select name from reg_value")"
}

# --- First start: placement and frame of the main window -------------------

start_app "$binary"
main=$(wait_window "[KH]-Tarnhollow")
wait_active "$main" "the main window at start"
wait_for 30 "$wm drew no title bar" eval '[ "$(frame_extents "$main" | cut -d" " -f3)" -gt 0 ]'
expect_centred_over "$main" "0 0 1024 768" "main window"
actions=$(allowed_actions "$main")
for action in MOVE MINIMIZE CLOSE; do
    grep -q "_NET_WM_ACTION_$action" <<<"$actions" || fail "the main window may not $action: $actions"
done
if grep -q -E '_NET_WM_ACTION_(RESIZE|MAXIMIZE)' <<<"$actions"; then
    fail "the main window may be resized or maximised: $actions"
fi

# --- A right press reaches the board ---------------------------------------

read -r ox oy < <(window_origin "$main")
read -r cx cy < <(cell_centre "$main" 5 5)
flag_drawn() {
    screenshot "$E2E_TMP/flag.png"
    share=$(black_share "$E2E_TMP/flag.png" $((ox + cx - 9)) $((oy + cy - 7)) 17 14) || exit 1
    number_is "$share" '>' 0.01
}
# A window that has just been shown may let the first press go by before it
# takes input; another then flags the cell (or, if the first arrived late,
# marks it with a question mark, black as well).
for _ in 1 2 3; do
    click_at "$main" "$cx" "$cy" 3
    within 10 flag_drawn && break
done
number_is "$share" '>' 0.01 || fail "the right press drew no flag (black share $share)"

# --- The custom game dialog ------------------------------------------------

main_frame=$(frame_geometry "$main")
menu_command "$main" 20 48
dialog=$(wait_window "Unranked")
wait_active "$dialog" "the dialog when shown"
expect_centred_over "$dialog" "$main_frame" "dialog"
within 30 eval 'xprop -id "$dialog" _NET_WM_STATE | grep -q _NET_WM_STATE_MODAL' ||
    fail "the dialog is not modal: $(xprop -id "$dialog" _NET_WM_STATE)"
actions=$(allowed_actions "$dialog")
grep -q _NET_WM_ACTION_MOVE <<<"$actions" || fail "the dialog may not be moved: $actions"
if grep -q -E '_NET_WM_ACTION_(RESIZE|MAXIMIZE|MINIMIZE|CLOSE)' <<<"$actions"; then
    fail "the dialog's frame offers more than moving: $actions"
fi
if [ -n "${TARNHOLLOW_SHOTS:-}" ]; then
    read -r fx fy fw fh < <(frame_geometry "$dialog")
    screenshot "$E2E_TMP/dialog.png"
    image_tool "$E2E_TMP/dialog.png" -crop "$((fw + 40))x$((fh + 40))+$((fx - 20))+$((fy - 20))" +repage \
        "$TARNHOLLOW_SHOTS/dialog-$wm.png"
fi
# Presses on the disabled main window, on its board, its menu bar and the
# board's right, clear of the dialog: the dialog stays above it and keeps
# the focus, for the window manager and for the keys.
for point in "$cx $cy" "20 9" "560 250"; do
    click_at "$main" $point 1
    # What the press made the window manager do it does at once.
    sleep 0.5
    wait_for 30 "a press at $point on the main window buried the dialog" stacked_above "$dialog" "$main"
    wait_active "$dialog" "after a press at $point on the main window"
    wait_input_focus "$dialog" "after a press at $point on the main window"
done
# Keys typed go to the dialog's first field, Rows: 0 rows there, and OK
# refuses them in a message of the program's title over the dialog, which
# Return closes.
programs_windows() { [ "$(find_windows "[KH]-Tarnhollow" | wc -l)" = "$1" ]; }
xdotool key ctrl+a 0
click_at "$dialog" 100 148
wait_for 30 "the keys typed did not reach the dialog: its OK showed no message" programs_windows 2
window_shown Unranked || fail "OK closed the dialog on 0 rows"
# Return goes to the message once it holds the focus.
message=$(find_windows "[KH]-Tarnhollow" | grep -vx "$main")
wait_input_focus "$message" "the message"
xdotool key Return
wait_for 30 "Return left the message open" programs_windows 1
# Cancel: the main window takes the focus and input again.
click_at "$dialog" 36 148
wait_window_gone Unranked "Cancel left the dialog open"

# --- The desktop's close stores the six settings; the next start lands there

read -r fx fy fw fh < <(frame_geometry "$main")
close_main
within_one "$(stored_number FLeft)" "$fx" "stored FLeft"
within_one "$(stored_number FTop)" "$fy" "stored FTop"

start_on_stored_place "$binary"
main=$E2E_APP_WINDOW
close_main
[ "$(stored_number FLeft),$(stored_number FTop)" = 100,50 ] ||
    fail "the stored place 100,50 became $(stored_number FLeft),$(stored_number FTop)"
echo "$wm end-to-end: passed"
