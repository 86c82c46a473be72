#!/usr/bin/env bash
# The program on KDE Plasma's Wayland session: KWin offers server-side
# frames, so the program stays on Wayland although XWayland is at hand, and
# KWin draws its Breeze frames. Checked through KWin's own view of the
# windows (its scripting interface) and the accessibility bus:
# - the main window centred on the screen, within one pixel, in a frame that
#   offers minimising and closing and no maximising;
# - a right press that reaches the board and flags a cell, read through the
#   accessibility bus (KWin 6 takes no screenshot without OpenGL);
# - the custom game dialog over the main window (placed by KWin: Wayland
#   lets no program choose a place), above it and keeping the focus when
#   the disabled main window is pressed;
# - the six settings written when the frame's close button closes the main
#   window.
# Breeze's frame on a Wayland dialog always offers minimising and closing,
# whatever the program asks, which leaves the narrow dialog's title cut
# short; closing it acts as Cancel. With TARNHOLLOW_SHOTS set, a screenshot
# of the dialog is left there.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/kwin/kwin.sh"
binary=$1
title="[KH]-Tarnhollow"
start_kwin_wayland

# Waits for KWin to list a window titled $1; prints its line.
wait_kwin_window() { wait_answer 60 "KWin lists no window titled '$1'" kwin_window "$1"; }
expect_field() { # line, key, value, what
    [ "$(field "$1" "$2")" = "$3" ] || fail "$4: $2 is $(field "$1" "$2"), not $3"
}

# The accessibility bus, where the board tells what a press did.
start_a11y_bus
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
start_app "$binary"
main=$(wait_kwin_window "$title")
[ -z "$(xdotool search --name '^\[KH\]-Tarnhollow$' 2>/dev/null || true)" ] ||
    fail "the program went to XWayland although KWin draws frames"
# Placed and made active by KWin, which may take a while on a busy machine.
placed_active() {
    main=$(kwin_window "$title")
    local dx=$(($(field "$main" x) - (1024 - $(field "$main" width)) / 2))
    local dy=$(($(field "$main" y) - (768 - $(field "$main" height)) / 2))
    [ "$(field "$main" active)" = true ] && [ "${dx#-}" -le 1 ] && [ "${dy#-}" -le 1 ]
}
within 30 placed_active || true
expect_field "$main" noBorder false "main window"
expect_field "$main" minimizable true "main window"
expect_field "$main" closeable true "main window"
expect_field "$main" maximizable false "main window"
expect_field "$main" active true "main window"
within_one "$(field "$main" x)" $(((1024 - $(field "$main" width)) / 2)) "main window left"
within_one "$(field "$main" y)" $(((768 - $(field "$main" height)) / 2)) "main window top"
cx=$(field "$main" cx) cy=$(field "$main" cy)
# The menu bar's height: the client area is 334 pixels below it.
menu=$(($(field "$main" y) + $(field "$main" height) - cy - 334))

# A right press on cell (5, 5) flags it, as the board tells screen readers.
x=$((cx + 9 + 20 * 5 + 9)) y=$((cy + menu + 49 + 17 * 5 + 8))
# Pressed once more where a busy machine let the first press go by; a late
# first press makes the second a question mark.
marked() {
    shown=$(/usr/bin/python3 "$(dirname "$0")/kwin/board_cell.py" 5 5)
    [ "$shown" = flag ] || [ "$shown" = "question mark" ]
}
for _ in 1 2 3; do
    click_screen $x $y 3
    within 10 marked && break
done
[ "$shown" = flag ] || [ "$shown" = "question mark" ] || fail "the right press left cell (5, 5) $shown"

# Game, Unranked.
click_screen $((cx + 20)) $((cy + 9))
sleep 0.5
click_screen $((cx + 45)) $((cy + 48))
dialog=$(wait_kwin_window Unranked)
within 30 eval 'dialog=$(kwin_window Unranked); [ "$(field "$dialog" active)" = true ]' || true
expect_field "$dialog" active true "the dialog when shown"
# KWin centres a dialog over its main window by its own rounding.
for axis in "x width" "y height"; do
    read -r pos size <<<"$axis"
    want=$(($(field "$main" "$pos") + ($(field "$main" "$size") - $(field "$dialog" "$size")) / 2))
    d=$(($(field "$dialog" "$pos") - want))
    [ "${d#-}" -le 2 ] || fail "the dialog's $pos is $(field "$dialog" "$pos"), not near $want"
done
if [ -n "${TARNHOLLOW_SHOTS:-}" ]; then
    screenshot "$E2E_TMP/dialog.png"
    image_tool "$E2E_TMP/dialog.png" -crop "$(($(field "$dialog" width) + 40))x$(($(field "$dialog" height) + 40))+$(($(field "$dialog" x) - 20))+$(($(field "$dialog" y) - 20))" \
        +repage "$TARNHOLLOW_SHOTS/dialog-kwin-wayland.png"
fi
# Presses on the disabled main window's board and menu bar, clear of the
# dialog, leave the dialog above it and with the focus (on Wayland the
# compositor's active window is the one keys go to).
for point in "$x $y" "$((cx + 20)) $((cy + 9))" "$((cx + 560)) $((cy + 250))"; do
    click_screen $point 1
    sleep 0.5
    dialog=$(kwin_window Unranked)
    main=$(kwin_window "$title")
    expect_field "$dialog" active true "after a press at $point on the main window, the dialog"
    (($(field "$dialog" stack) > $(field "$main" stack))) || fail "a press at $point buried the dialog"
done
# Cancel.
click_screen $(($(field "$dialog" cx) + 36)) $(($(field "$dialog" cy) + 148))
wait_for 30 "Cancel left the dialog open" eval '[ "$(kwin_window Unranked)" = none ]'

# The frame's close button, the rightmost of the title bar; pressed once
# more where a busy KWin let the first press go by.
main=$(kwin_window "$title")
for _ in 1 2; do
    click_screen $(($(field "$main" x) + $(field "$main" width) - 18)) $(($(field "$main" y) + (cy - $(field "$main" y)) / 2))
    for _ in $(seq 100); do
        kill -0 "$E2E_APP_PID" 2>/dev/null || break
        sleep 0.05
    done
    kill -0 "$E2E_APP_PID" 2>/dev/null || break
done
wait_exit
[ "$(store_query "select count(*) from reg_value where key = '$settings'")" = 6 ] ||
    fail "the close did not store the six settings: $(store_query "select name from reg_value")"
[ ! -s "$E2E_TMP/app.log" ] || fail "the program wrote: $(cat "$E2E_TMP/app.log")"
echo "kwin on Wayland end-to-end: passed"
